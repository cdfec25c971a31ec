#pragma once
// The firmware update window: it reads the version of the programmer board's own firmware and
// replaces that firmware from an update file, over the main window's port with a port number
// and line speed of its own. It opens modally from the main window's help menu.
//
// The window puts the main window's port back as it found it when it closes (number, line
// settings and input form, the port closed), so the board check of the next operation finds
// the board where the rest of the program expects it. While a transfer runs, closing the window
// asks first; a confirmed close stops the transfer at the next packet and unloads the window
// once the transfer has ended.

#include "forms/ComboBox.h"
#include "forms/CommandButton.h"
#include "forms/CommonDialog.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/ProgressBar.h"
#include "forms/StatusBar.h"
#include "forms/TextBox.h"
#include "fwupdate/model/TransferPlan.h"
#include "platform/SerialPort.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvex {
class App;
}

namespace corvex::fwupdate {

class Dialog_Update final : public forms::Form {
public:
    explicit Dialog_Update(App& app);

    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Label Label1{*this, "Label1"};
    forms::ComboBox Combo_ComPort{*this, "Combo_ComPort"};
    forms::Label Label2{*this, "Label2"};
    forms::ComboBox Combo_speed{*this, "Combo_speed"};
    forms::Label Label4{*this, "Label4"};
    forms::ComboBox Combo_ACK_WAIT{*this, "Combo_ACK_WAIT"};
    forms::CommandButton CmdVersion{*this, "CmdVersion"};
    forms::TextBox Text_FirmwareVersion{*this, "Text_FirmwareVersion"};
    forms::CommandButton CmdOpen{*this, "CmdOpen"};
    forms::TextBox Text_File{*this, "Text_File"};
    forms::CommandButton CmdUpdate{*this, "CmdUpdate"};
    forms::ProgressBar ProgressBar1{*this, "ProgressBar1"};
    forms::Label Label3{*this, "Label3"};
    forms::CommandButton OKButton{*this, "OKButton"};
    forms::StatusBar StatusBar1{*this, "StatusBar1"};
    forms::CommonDialog CommonDialog100{*this, "CommonDialog100"};

    // Events.
    void Form_Load();
    void Form_QueryUnload(int& cancel, int unloadMode);
    void Form_Unload(int& cancel);
    void Combo_ComPort_Click();
    void Combo_speed_Click();
    void CmdVersion_Click();
    void CmdOpen_Click();
    void CmdUpdate_Click();
    void OKButton_Click();

    // The status line: the first panel of StatusBar1.
    void msgCmt(const std::string& message);
    // Drives ProgressBar1: "OFF" (any case) or a value at or above max empties it; "ON" moves
    // it to value when value is a multiple of max / 100 (rounded), with max / 100 at least 1.
    void msgProgressBar(const std::string& mode, int min, int max, int value);
    // Prepares the main window's port from the port and speed boxes and leaves it closed. False
    // when the port box holds no port number (an empty box has said so in a message).
    bool Com_Initialize();
    // The transfer of a checked update file, step by step (TransferPlan.h).
    void File_Load(const std::vector<Step>& plan);

    // The update file chosen with OPEN; empty until one is.
    std::string UpdateFilePath;
    // The pause in ms after each output of the transfer (the ACK_WAIT list's entry).
    std::int32_t Ack_Wait = 0;
    // False after a transfer that failed, so the next UPDATE shows the retry note.
    bool Update_OK_Flag = true;
    // Whether a transfer began since the window was loaded: the board then runs other firmware
    // (or only its loader), and the main window asks it again who it is.
    bool boardRewritten() const { return transferBegun_; }

protected:
    void design() override;

private:
    // The main window's port as the window found it.
    struct PortAsFound {
        int commPort = 1;
        std::string settings;
        platform::ComInputMode inputMode = platform::ComInputMode::Text;
    };

    void connectEvents();
    // The version query; at load a port box without a port number skips it silently.
    void versionQuery(bool atLoad);
    // "通信ポートをオープンできませんでした。" on the status line and in a box.
    void reportPortNotOpened();
    // Reads and checks the chosen file; the steps to send, or nothing after saying why not.
    std::optional<std::vector<Step>> checkedPlan();

    App& app_;
    PortAsFound portAsFound_;
    bool transferring_ = false;
    bool transferBegun_ = false;
    bool stopRequested_ = false;
    bool closeAfterTransfer_ = false;
};

} // namespace corvex::fwupdate
