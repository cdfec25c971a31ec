#pragma once
// The question a programming run asks before it overwrites a chip that it has blank-checked:
// the chip's state, then whether to overwrite. Only an explicit OK consents; closing the
// question is no. Dialog_Answer keeps the answer (1 OK, 2 no).

#include <string_view>

namespace corvex {
class App;
}

namespace corvex::baseline12 {

bool askOverwrite(App& app, std::string_view state, std::string_view question);

} // namespace corvex::baseline12
