#pragma once
// What a step of the board's own algorithms returns: its result ("OK", "NG", "ER", "--"), or
// nothing where the step decides nothing (a key the board does not serve, for which only the
// mode letter goes out, and the cases each step names). The caller's own result then stands:
// `result = Mod_MCU::Read_PGM(app).value_or(result)`.

#include <optional>
#include <string>

namespace corvex::link {

using StepResult = std::optional<std::string>;

// A check of the ID and configuration words: the code-protect state it found ("--" or "CP";
// "" where it did not get that far) and its result.
struct ConfigCheck {
    std::string protection;
    StepResult result;
};

} // namespace corvex::link
