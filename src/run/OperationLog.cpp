#include "run/OperationLog.h"

#include "app/App.h"
#include "core/model/GeneralDate.h"
#include "core/ops/StatusLine.h"
#include "platform/AppendFile.h"
#include "run/OperationKeyGroups.h"

namespace corvex::run {

namespace {

std::string counts(std::int32_t passes, std::int32_t runs) {
    return "  Pass = " + std::to_string(passes) + "    Fail = " + std::to_string(runs - passes);
}

} // namespace

std::string successResultMessage(std::int64_t seconds, std::string_view timeOfDay,
                                 std::int32_t passes, std::int32_t runs) {
    return "プログラミング成功。　　" + std::to_string(seconds) + "sec　終了時刻：" +
           std::string(timeOfDay) + counts(passes, runs);
}

std::string failureResultMessage(std::string_view timeOfDay, std::int32_t passes,
                                 std::int32_t runs) {
    return "プログラミング失敗。　終了時刻：" + std::string(timeOfDay) + counts(passes, runs);
}

std::string programmingLine(const ProgrammingRecord& record) {
    std::string line = std::string(record.result) + "  " + std::string(record.device) +
                       "  ID:" + std::string(record.id);
    if (record.withCalibration)
        line += "  " + std::string(record.calibration);
    return line + "  " + std::string(record.hexPath);
}

void appendLogLine(App& app, std::string_view text) {
    const std::string folder = app.frmMain().workFolder();
    platform::AppendFile log(folder.empty() ? std::string() : folder + "LOG_NEW0.txt");
    const std::string line = std::string(text) + "\t" + generalDate(app.clock().localNow());
    if (!log.isOpen() || !log.writeLine(line))
        Module1::msgCmt_Add(app, "ログファイル(LOG_NEW0.txt)に書き込めませんでした。");
}

void writeEndLine(App& app, std::string_view text) {
    appendLogLine(app, "\t" + std::string(text));
}

void writeProgrammingLine(App& app, std::string_view result) {
    const auto& main = app.frmMain();
    const std::string calibration = main.Lbl_Calib_ReadWrite_Data.Text();
    const std::string id = main.Text_ID.Text();
    appendLogLine(
        app, programmingLine({
                 .result = result,
                 .device = app.device.Device_Name,
                 .id = id,
                 .calibration = calibration,
                 .hexPath = app.files.Hex_Path_Text,
                 .withCalibration = operationTraitsOf(app.device.values.PGM_TYPE).keepsCalibration,
             }));
}

} // namespace corvex::run

namespace corvex::ui {

void frmMain::LOG_data_write() {
    run::writeProgrammingLine(app_, app_.run.counters.Pgm_Result_Msg);
}

} // namespace corvex::ui
