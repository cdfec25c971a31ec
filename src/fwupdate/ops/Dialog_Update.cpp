#include "fwupdate/windows/Dialog_Update.h"

#include "app/App.h"
#include "core/ops/SettingsKeys.h"
#include "fwupdate/ops/UpdateTexts.h"

#include <charconv>
#include <cmath>

namespace corvex::fwupdate {

namespace {

// Line2 lies this far right of and below Line1: the white half of the etched rule.
constexpr int kRuleOffset = 20;
constexpr int kComPorts = 20;
constexpr int kAckWaits = 21;
constexpr int kDefaultAckWait = 2;

// The port number of the port box: a whole number from 1 up, nothing else.
std::optional<int> portNumber(const std::string& text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < 1)
        return std::nullopt;
    return number;
}

// The port settings for the text of the speed box; nothing for a text it does not know.
std::optional<std::string_view> lineSettings(const std::string& speed) {
    if (speed == " 9600")
        return "9600,n,8,1";
    if (speed == "19200")
        return "19200,n,8,1";
    if (speed == "57600")
        return "57600,n,8,1";
    return std::nullopt;
}

std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

} // namespace

Dialog_Update::Dialog_Update(App& app) : Form(app.host(), "Dialog_Update"), app_(app) {
    design();
    connectEvents();
}

void Dialog_Update::Form_Load() {
    Line2.X1 = Line1.X1() + kRuleOffset;
    Line2.Y1 = Line1.Y1() + kRuleOffset;
    Line2.X2 = Line1.X2() + kRuleOffset;
    Line2.Y2 = Line1.Y2() + kRuleOffset;
    Update_OK_Flag = true;
    transferBegun_ = false;

    const platform::SerialPort& port = app_.link.MSCom;
    portAsFound_ = {port.CommPort(), port.Settings(), port.InputMode()};

    Combo_ComPort.Clear();
    for (int n = 1; n <= kComPorts; ++n)
        Combo_ComPort.AddItem(std::to_string(n));
    // Read from the store as it stands: the window's default "?" changes nothing the other
    // windows see.
    Combo_ComPort.Text = app_.settings().read("ComNo", "?");

    Combo_speed.Clear();
    Combo_speed.AddItem("57600");
    Combo_speed.Text = "57600";

    UpdateFilePath.clear();
    Label3.Caption = std::string(texts::Help);

    versionQuery(true);

    Combo_ACK_WAIT.Clear();
    for (int ms = 0; ms < kAckWaits; ++ms)
        Combo_ACK_WAIT.AddItem(ms < 10 ? " " + std::to_string(ms) : std::to_string(ms));
    Combo_ACK_WAIT.ListIndex = kDefaultAckWait;
}

void Dialog_Update::Form_QueryUnload(int& cancel, int) {
    if (!transferring_)
        return;
    cancel = 1;
    if (stopRequested_)
        return;
    const int answer =
        host().MsgBox(std::string(texts::StopQuestion),
                      forms::vbYesNo + forms::vbExclamation + forms::vbDefaultButton2,
                      std::string(texts::BoxTitle));
    if (answer == forms::vbYes) {
        stopRequested_ = true;
        closeAfterTransfer_ = true;
    }
}

void Dialog_Update::Form_Unload(int&) {
    platform::SerialPort& port = app_.link.MSCom;
    if (port.PortOpen())
        port.setPortOpen(false);
    port.setCommPort(portAsFound_.commPort);
    port.setSettings(portAsFound_.settings);
    port.setInputMode(portAsFound_.inputMode);
}

void Dialog_Update::Combo_ComPort_Click() {
    settings::save(app_, &Settings6::Com, Combo_ComPort.Text());
}

void Dialog_Update::Combo_speed_Click() {
    settings::save(app_, &Settings6::Speed, Combo_speed.Text());
}

void Dialog_Update::OKButton_Click() {
    Unload();
}

void Dialog_Update::msgCmt(const std::string& message) {
    StatusBar1.Panels(1).Text = message;
}

void Dialog_Update::msgProgressBar(const std::string& mode, int min, int max, int value) {
    const std::string form = upper(mode);
    if (form == "OFF" || value >= max) {
        ProgressBar1.Value = min;
        host().DoEvents();
        return;
    }
    if (form != "ON" || max / 100 == 0)
        return;
    const auto step = static_cast<int>(std::nearbyint(max / 100.0));
    if (value % step != 0)
        return;
    ProgressBar1.Min = min;
    ProgressBar1.Max = max;
    ProgressBar1.Value = value;
    ProgressBar1.Visible = true;
}

bool Dialog_Update::Com_Initialize() {
    if (Combo_ComPort.Text().empty()) {
        host().MsgBox(std::string(texts::SetPort), forms::vbInformation);
        return false;
    }
    platform::SerialPort& port = app_.link.MSCom;
    if (port.PortOpen())
        port.setPortOpen(false);
    port.discardInput();
    if (const auto settings = lineSettings(Combo_speed.Text()))
        port.setSettings(*settings);
    const auto number = portNumber(Combo_ComPort.Text());
    if (!number)
        return false;
    port.setCommPort(*number);
    return true;
}

void Dialog_Update::reportPortNotOpened() {
    msgCmt(std::string(texts::PortNotOpened));
    host().MsgBox(std::string(texts::PortNotOpened), forms::vbInformation);
}

} // namespace corvex::fwupdate
