#include "ui/ops/CalibrationPanel.h"

#include "app/App.h"
#include "core/model/HexDigits.h"
#include "core/ops/StatusLine.h"

namespace corvex::ui {

namespace {

std::optional<std::uint8_t> hexByte(const std::string& text) {
    if (text.empty() || text.size() > 2)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        const std::optional<int> digit = hexDigitValue(c, true);
        if (!digit)
            return std::nullopt;
        value = value * 16 + *digit;
    }
    return static_cast<std::uint8_t>(value);
}

std::nullopt_t refuse(App& app, std::string_view text) {
    Module1::msgCmt(app, "red" + std::string(text), "");
    app.host().MsgBox(std::string(text), forms::vbExclamation | forms::vbOKOnly, "ｲﾝﾌｫﾒｰｼｮﾝ");
    return std::nullopt;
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
    const std::string bg = main.Text_BG.Text();
    if (bg.size() != 1 || bg[0] < '0' || bg[0] > '3')
        return refuse(app, "ＢＧデータは０～３の数値で入力してください。");
    entry.bandGap = static_cast<std::uint8_t>(bg[0] - '0');
    return entry;
}

} // namespace corvex::ui
