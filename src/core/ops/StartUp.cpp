#include "core/ops/StartUp.h"

#include "app/App.h"
#include "core/model/CommandLine.h"
#include "core/model/FileExist.h"
#include "core/model/FilePaths.h"
#include "core/model/HexDigits.h"
#include "core/model/ProgramVersion.h"
#include "core/model/WorkingFiles.h"
#include "core/ops/BlankSkipSetting.h"
#include "core/ops/FolderMake.h"
#include "core/ops/HexFileMenus.h"
#include "core/ops/SelectedDeviceChecksum.h"
#include "core/ops/SettingsKeys.h"
#include "core/ops/StatusLine.h"
#include "core/ops/VersionDisplay.h"
#include "device/ops/ConfigGrid.h"
#include "device/ops/DeviceListLoad.h"
#include "device/ops/LastDevice.h"
#include "device/ops/PowerUpQuestion.h"
#include "link/ops/Mod_MCU.h"
#include "link/ops/SupportPage.h"

#include <array>
#include <filesystem>

namespace corvex::Module1 {

namespace {

constexpr std::size_t RecentEntries = 5;

std::string repeated(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// Steps 1 and 2: the window shown locked with the hourglass and the waiting note.
void showLocked(App& app) {
    auto& main = app.frmMain();
    main.Show();
    main.MousePointer = forms::vbHourglass;
    main.RichTxtPgmMem.Text = "\r\n\r\n" + repeated("　", 10) + "しばらくお待ちください.....";
    main.Enabled = false;
    app.host().DoEvents();
    app.link.Rx_Monitor_Flag = false;
    Mod_MCU::Rx_Monitor(app.link.Rx_Monitor_Flag);
}

constexpr std::string_view CannotOpenCommandLineFile = "HEXファイルをオープンできませんでした。";

// Steps 4 to 6: the HEX file and the options of the command line, echoed in the view. A
// relative path is taken from the folder the program was started in. Returns the file named
// that cannot be opened (its path, or the word when it names no ".HEX"), empty when there is
// none.
std::string readCommandLine(App& app, const std::vector<std::string>& args) {
    auto& startUp = app.startUp;
    auto& view = app.frmMain().RichTxtPgmMem;
    const auto words = Vb_common::Command_Split(commandLineText(args));
    std::string unopened;
    if (words.size() > 1) {
        view.Text = view.Text() + "\r\ni:" + words[1];
        CommandLine line = parseCommandLine(words[1]);
        if (!line.hexPath.empty())
            line.hexPath = std::filesystem::absolute(line.hexPath).lexically_normal().string();
        if (Vb_common::File_Exist(line.hexPath)) {
            startUp.Cmd_Hex_Path = line.hexPath;
            startUp.Cmd_Option1 = line.option1;
            startUp.Cmd_Option2 = line.option2;
        } else {
            msgCmt(app, CannotOpenCommandLineFile, "");
            unopened = line.hexPath.empty() ? words[1] : line.hexPath;
        }
    }
    if (!startUp.Cmd_Hex_Path.empty())
        view.Text = view.Text() + "\r\n\r\n1:" + startUp.Cmd_Hex_Path +
                    "\r\n2:" + startUp.Cmd_Option1 + "\r\n3:" + startUp.Cmd_Option2;
    startUp.Cmd_Words = startUp.Cmd_Hex_Path;
    return unopened;
}

// Steps 9 to 12: the work folder exists and every working file in it can be written; false
// after saying why not.
bool workFolderUsable(App& app, const std::string& folder) {
    if (folder.empty() || !Vb_common::Folder_Make(app, folder, false)) {
        app.host().MsgBox("テンポラリフォルダーの作成に失敗しました。\r" + folder + "　を、\r" +
                              "予め作成し再度ソフトウエアを起動してください。",
                          forms::vbCritical | forms::vbOKOnly, "ﾃﾝﾌﾟﾌｫﾙﾀﾞ作成失敗");
        return false;
    }
    if (unwritableWorkingFiles(folder).empty())
        return true;
    app.host().MsgBox("一時作業ファイルにアクセスすることができませんでした。" +
                          repeated("　", 11) + "\r\n\r\nフォルダー " + folder +
                          "　内の、\r\nファイルを削除後に、tavlin6.exeを再起動してください。\r\n"
                          "　\r\n　",
                      forms::vbCritical | forms::vbOKOnly, std::string(ProgramVersion::Title));
    return false;
}

// Step 15: the recent entries from the settings; an entry shows when it has a caption.
void restoreRecentList(App& app) {
    auto& main = app.frmMain();
    const std::array<forms::MenuItem*, RecentEntries> files{
        &main.nmuFile1, &main.nmuFile2, &main.nmuFile3, &main.nmuFile4, &main.nmuFile5};
    const std::array<forms::MenuItem*, RecentEntries> devices{
        &main.nmuDevice1, &main.nmuDevice2, &main.nmuDevice3, &main.nmuDevice4, &main.nmuDevice5};
    for (std::size_t k = 0; k < RecentEntries; ++k) {
        const std::string n = std::to_string(k + 1);
        files[k]->Caption = settings::readText(app, "OPEN_DIR" + n, "");
        devices[k]->Caption = settings::readText(app, "OPEN_Device" + n, "");
    }
    for (forms::MenuItem* item : files)
        item->Visible = !item->Caption().empty();
}

// Step 18: the board on the stored port. A first run asks for the port instead and searches
// nothing: the first operation's board check finds the board and checks its firmware.
void findBoard(App& app) {
    auto& main = app.frmMain();
    app.settings6.ComNo = 0;
    settings::read(app, "ComNo");
    if (app.settings6.ComNo == 0) {
        app.frmOption().Show(forms::vbModal);
        return;
    }
    const int comNo = app.settings6.ComNo;
    app.link.MSCom.setCommPort(comNo);
    main.Label_FirmwareVersion.Caption = "COM" + std::to_string(comNo) + " ライター未接続";
    Mod_MCU::Board_Search(app);
    Mod_MCU::Com_Release(app);
}

// Steps 20 to 22: checksum, blank-skip and communication-mode marks.
void restoreMarks(App& app) {
    auto& main = app.frmMain();
    main.LblCheckSUM.Caption = Mod_MCU::CheckSUM_Calc(app);
    settings::read(app, "SkipMode");
    main.mnuBlankSkip.Checked = app.settings6.SkipMode;
    BlankSkip_Setting(app);
    settings::read(app, "mnuComMode1");
    main.mnuComMode1.Checked = app.settings6.mnuComMode1;
}

// Step 27: the caption, and the command-line file loaded for the device chosen in the device
// chooser (or named by the first option). True when the file loaded.
bool loadCommandLineFile(App& app) {
    auto& main = app.frmMain();
    auto& startUp = app.startUp;
    if (startUp.Cmd_Words.empty()) {
        main.Caption = startUp.Title_Text + settings::readText(app, "OPEN_DIR0", "");
        return false;
    }
    const std::string folder = folderOf(startUp.Cmd_Words);
    main.Caption = startUp.Title_Text + folder;
    app.frmDeviceSelect().Show(forms::vbModal);
    if (startUp.Cmd_Words.empty())
        return false;
    main.Combo_device.Text = startUp.Selected_Device;
    settings::save(app, &Settings6::OPEN_DIR0, folder);
    return HexFileMenus::openCommandLineFile(app, startUp.Cmd_Words);
}

// Steps 28 to 30: the window unlocked, and the ID words on the version window's trace label.
void unlock(App& app) {
    auto& main = app.frmMain();
    main.Enabled = true;
    main.MousePointer = forms::vbDefault;
    app.host().DoEvents();
    app.host().DoEvents();
    main.Label_back.Width = main.Width() - 120;
    app.host().DoEvents();
    std::string trace = "NEW :";
    for (std::size_t k = 0; k < 8; ++k) {
        if (k > 0 && k % 2 == 0)
            trace += ":";
        appendHexByte(trace, app.buffers.CFG_Image[k]);
    }
    app.frmAbout().Label_ID_Word.Caption = trace;
}

} // namespace

StartUpEnd Main(App& app, const std::vector<std::string>& args) {
    auto& main = app.frmMain();
    showLocked(app);
    const std::string unopened = readCommandLine(app, args);
    Vb_common::Version_Display(app);
    const std::string workFolder = main.workFolder();
    if (!workFolderUsable(app, workFolder))
        return StartUpEnd::Ended;

    app.host().DoEvents();
    auto& about = app.frmAbout();
    about.lblDisclaimer.Caption = "ｻﾎﾟｰﾄﾍﾟｰｼﾞ : " + std::string(link::kSupportPage);
    app.host().DoEvents();
    app.startUp.Title_Text = "CorvexﾗｲﾀV4 " + about.lblVersion.Caption() + "  ";
    main.Caption = app.startUp.Title_Text + app.startUp.Cmd_Words;
    app.host().DoEvents();
    restoreRecentList(app);
    app.host().DoEvents();
    app.host().DoEvents();
    settings::read(app, "mnuBoardInfomation");
    main.mnuBoardInfomation.Checked = app.settings6.mnuBoardInfomation;

    app.device.Ini_Error = 0;
    Mod_HFGrid::Device_List_Load(app, workFolder);
    if (app.device.Ini_Error == 1) {
        // Without a device list nothing can be done but leave: the window is usable, and the
        // message box has said which file is missing where.
        unlock(app);
        return StartUpEnd::Running;
    }
    Mod_HFGrid::HFGrid_Reset(app);
    main.Label_Ver.Caption = "device6.ini : Ver " + app.device.Ini_Version;
    app.host().DoEvents();
    main.Show();
    app.host().DoEvents();
    app.host().DoEvents();

    findBoard(app);
    // The last device and then the command-line file's device are selected; the power-up
    // question is asked once, for the device whose chip is the one to be worked on. With a
    // file to load, the selections leave the buffers' views to the load, which draws them
    // once; a file that does not load after all (the chooser closed, the file refused) leaves
    // the erased buffers' views to draw here.
    const bool fileNamed = !app.startUp.Cmd_Words.empty();
    holdPowerUpQuestion(app);
    app.files.Load_Follows = fileNamed;
    restoreLastDevice(app);
    restoreMarks(app);
    createMissingLogFiles(workFolder);
    rotateLogFiles(workFolder);
    settings::read(app, "AsmFilePathWithFileName");
    const bool loaded = loadCommandLineFile(app);
    app.files.Load_Follows = false;
    if (fileNamed && !loaded && !app.device.Device_Name.empty())
        HexFileMenus::showErasedViews(app);
    // The board search and the device selection have written the status line since the
    // command line was read: a file that could not be opened is said again, with its name, as
    // the window becomes usable, so that the start does not look as if nothing had been asked.
    if (!unopened.empty())
        msgCmt(app, CannotOpenCommandLineFile, unopened);
    releasePowerUpQuestion(app);
    unlock(app);
    return StartUpEnd::Running;
}

} // namespace corvex::Module1
