#include "ui/ops/CalibrationPanel.h"

#include "app/App.h"
#include "core/model/HexDigits.h"
#include "core/ops/StatusLine.h"

namespace corvex::ui {

namespace {

std::optional<std::uint8_t> hexByte(const std::string& text) {
    const std::optional<std::uint32_t> value = hexNumber(text, 2, true);
    return value ? std::optional(static_cast<std::uint8_t>(*value)) : std::nullopt;
}

std::nullopt_t refuse(App& app, std::string_view text) {
    Module1::msgCmt(app, "red" + std::string(text), "");
    app.host().MsgBox(std::string(text), forms::vbExclamation | forms::vbOKOnly, "ｲﾝﾌｫﾒｰｼｮﾝ");
    return std::nullopt;
}

std::optional<std::uint8_t> bandGapOf(const std::string& text) {
    if (text.size() != 1 || text[0] < '0' || text[0] > '3')
        return std::nullopt;
    return static_cast<std::uint8_t>(text[0] - '0');
}

} // namespace

std::optional<CalibrationEntry> calibrationEntry(App& app, bool bandGap) {
    auto& main = app.frmMain();
    if (main.Chk_12F_CalibData_Select.Value() == forms::vbChecked)
        return CalibrationEntry{};
    CalibrationEntry entry;
    const std::optional<std::uint8_t> calibration = hexByte(main.Text_Calib_Data.Text());
    if (!calibration)
        return refuse(app, "キャリブレーションデータは１６進数２桁で入力してください。");
    entry.calibration = *calibration;
    if (!bandGap)
        return entry;
    const std::optional<std::uint8_t> bg = bandGapOf(main.Text_BG.Text());
    if (!bg)
        return refuse(app, "ＢＧデータは０～３の数値で入力してください。");
    entry.bandGap = *bg;
    return entry;
}

std::optional<CalibrationEntry> typedCalibration(App& app, bool bandGap) {
    auto& main = app.frmMain();
    const std::optional<std::uint8_t> calibration = hexByte(main.Text_Calib_Data.Text());
    const std::optional<std::uint8_t> bg =
        bandGap ? bandGapOf(main.Text_BG.Text()) : std::optional<std::uint8_t>(0);
    if (!calibration || !bg)
        return std::nullopt;
    return CalibrationEntry{.calibration = *calibration, .bandGap = *bg};
}

} // namespace corvex::ui
