#pragma once
// The operation log, LOG_NEW0.txt in the work folder: one line per programming run and one at
// the end of every read, verify and blank check, each ending in a Tab and the date and time.
// The file is opened, written and closed for each line.

#include <cstdint>
#include <string>
#include <string_view>

namespace corvex {
class App;
}

namespace corvex::run {

// The texts of the end lines.
inline constexpr std::string_view kReadEndText = "リード 操作終了";
inline constexpr std::string_view kVerifyEndText = "ﾍﾞﾘﾌｧｲ 操作終了";
inline constexpr std::string_view kBlankEndText = "ﾌﾞﾗﾝｸﾁｪｯｸ操作終了";

// The result text of a programming run (Pgm_Result_Msg): the elapsed whole seconds and the
// time of day of its end, then the passes and the runs that did not pass.
std::string successResultMessage(std::int64_t seconds, std::string_view timeOfDay,
                                 std::int32_t passes, std::int32_t runs);
std::string failureResultMessage(std::string_view timeOfDay, std::int32_t passes,
                                 std::int32_t runs);

// The fields of a programming run's line; calibration is empty for the keys without a
// calibration word, where the line has no such field.
struct ProgrammingRecord {
    std::string_view result, device, id, calibration, hexPath;
    bool withCalibration = false;
};
std::string programmingLine(const ProgrammingRecord& record);
// The programming line of the selected device with result as its result text (frmMain's
// LOG_data_write writes Pgm_Result_Msg).
void writeProgrammingLine(App& app, std::string_view result);

// Appends text, a Tab and the date and time now. A log that cannot be written is said on the
// status line; the operation goes on.
void appendLogLine(App& app, std::string_view text);
// An end line: a Tab, the text, a Tab, the date and time.
void writeEndLine(App& app, std::string_view text);

} // namespace corvex::run
