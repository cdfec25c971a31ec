#pragma once
// The configuration-block design's reads of its configuration space and the texts of a reply that
// did not come whole: it reads 16 words (33 bytes) and releases them with "@" at each new 16 bytes.

#include "families/midrange14/Profile.h"
#include "link/wire/ExchangeRun.h"

#include <string_view>

namespace corvex {
class App;
}

namespace corvex::families::midrange14::configblock {

// The sheet's 16 words of configuration space.
link::Outcome readConfigSpace(App& app, const Profile& sheet);

// What the status line says of a reply that did not come whole: it did not come in time (or
// the port failed), or its end mark is missing.
struct ReplyTexts {
    std::string_view timedOut;
    std::string_view noEndMark;
};

// False, with the text of why on the status line, for a reply that did not come whole.
bool cameWhole(App& app, const link::Outcome& reply, const ReplyTexts& texts);

} // namespace corvex::families::midrange14::configblock
