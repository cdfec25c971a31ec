#include "families/pic18/ConfigSideViews.h"

#include "core/model/HexDigits.h"
#include "core/ops/StatusLine.h"
#include "device/ops/ConfigGrid.h"
#include "families/pic18/CodeProtect.h"

#include <algorithm>
#include <string>

namespace corvex::families::pic18 {

namespace {

std::string hexByteText(std::int32_t value) {
    std::string text = "0x";
    appendHexByte(text, static_cast<std::uint8_t>(value));
    return text;
}

} // namespace

void showId(App& app, const std::vector<std::uint8_t>& bytes) {
    auto& id = app.buffers.ID_Buffer;
    std::string digits;
    for (std::size_t i = 0; i < 8; ++i) {
        id[i] = bytes[i];
        digits.push_back(hexDigitChar(bytes[i]));
    }
    auto& box = app.frmMain().Text_ID;
    box.MaxLength = 8;
    box.Text = "";
    box.Text = digits;
}

void takeConfiguration(App& app, const std::vector<std::uint8_t>& bytes, ConfigMarks rule) {
    auto& config = app.device.values.config;
    std::copy_n(bytes.begin(), 16, app.buffers.CFG_Bytes.begin());
    std::string marks;
    for (std::size_t k = 1; k <= 7; ++k) {
        config.CFG_Value[k] = bytes[2 * k - 1] << 8 | bytes[2 * k - 2];
        const bool atDefault = config.CFG_Value[k] == config.CFG_Default[k];
        marks += atDefault == (rule == ConfigMarks::AtDefault) ? 'o' : '-';
    }
    app.run.report.CFG_Verify_Marks = marks;
    Mod_HFGrid::HFGrid_Refresh(app);
}

bool configWritten(std::string_view marks, ConfigMarks rule) {
    return marks.find(rule == ConfigMarks::Written ? 'o' : '-') != std::string_view::npos;
}

void showDeviceId(App& app, const std::vector<std::uint8_t>& bytes) {
    auto& devid = app.run.identity.DevID_Bytes;
    devid[0] = bytes[0];
    devid[1] = bytes[1];
    app.frmMain().Label_DEV_rev.Caption = hexByteText(devid[0]);
    app.frmMain().Label_DEV_id.Caption = hexByteText(devid[1]);
}

void endConfigRead(App& app, const std::vector<std::uint8_t>& deviceIdBytes, bool saysState) {
    showDeviceId(app, deviceIdBytes);
    const std::int32_t word5 = app.device.values.config.CFG_Value[5];
    app.run.protect.CP_Status = readRuleState(word5, app.device.values.CP_MASK_CF5);
    if (saysState) {
        const std::string_view protection = protectionText(app.run.protect.CP_Status);
        Module1::msgCmt(app, protection.empty() ? "読み出し完了。" : protection);
    }
    app.host().DoEvents();
}

} // namespace corvex::families::pic18
