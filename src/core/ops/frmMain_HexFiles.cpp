// The HEX file commands of the main window: open (with the device tag of the file), direct
// open, the five recent entries, reload, save, history clear and the two buffer fills.
//
// A file the reader would refuse is refused before the buffers are erased, so that what the
// buffers held (a chip just read, say) is not lost to a broken file; and the erased-value fill
// runs for the device the file is loaded for, after its device tag has chosen it. The device
// selection that the commands run (it erases the buffers) comes at that point too, not at
// their start, and a device tag's device is selected only after its reader has been asked
// whether it takes the file: a cancelled dialog, a missing file or a refused file changes
// neither the device nor the buffers (the open dialog's folder is remembered all the same).

#include "core/ops/HexFileMenus.h"

#include "app/App.h"
#include "core/model/DecimalText.h"
#include "core/model/FileExist.h"
#include "core/model/FilePaths.h"
#include "core/model/HexDigits.h"
#include "core/model/HexLoad.h"
#include "core/model/ListItems.h"
#include "core/ops/BufferClear.h"
#include "core/ops/BufferViews.h"
#include "core/ops/DeviceSelectCheck.h"
#include "core/ops/HexFiles.h"
#include "core/ops/PIC18_MODULE_Views.h"
#include "core/ops/SelectedDevice.h"
#include "core/ops/SettingsKeys.h"
#include "core/ops/StatusLine.h"
#include "device/model/DeviceTable.h"
#include "device/model/PgmTypeTraits.h"
#include "device/ops/ConfigGrid.h"
#include "device/ops/DeviceInfoRead.h"
#include "platform/FileIo.h"

#include <algorithm>
#include <array>

namespace corvex {

namespace {

constexpr std::string_view CannotOpen = "ファイルをオープンできませんでした。";
constexpr std::string_view CannotLoad = "HEXファイルをロードできませんでした。";
constexpr std::string_view RecentSeparator = "    "; // between folder and device name

constexpr std::size_t RecentEntries = 5;

// The recent entries' menu items and settings keys, entry 1 first.
struct RecentItems {
    std::array<forms::MenuItem*, RecentEntries> file;
    std::array<forms::MenuItem*, RecentEntries> device;
};

RecentItems recentItems(ui::frmMain& main) {
    return {
        {&main.nmuFile1, &main.nmuFile2, &main.nmuFile3, &main.nmuFile4, &main.nmuFile5},
        {&main.nmuDevice1, &main.nmuDevice2, &main.nmuDevice3, &main.nmuDevice4, &main.nmuDevice5}};
}

std::string fileKey(std::size_t entry) {
    return "OPEN_DIR" + std::to_string(entry + 1);
}
std::string deviceKey(std::size_t entry) {
    return "OPEN_Device" + std::to_string(entry + 1);
}

// Stores the ten captions and shows each entry that has a caption.
void storeRecentList(App& app) {
    const RecentItems items = recentItems(app.frmMain());
    for (std::size_t k = 0; k < RecentEntries; ++k)
        app.settings().write(fileKey(k), items.file[k]->Caption());
    for (std::size_t k = 0; k < RecentEntries; ++k)
        app.settings().write(deviceKey(k), items.device[k]->Caption());
    for (forms::MenuItem* item : items.file)
        item->Visible = !item->Caption().empty();
}

// A new entry goes first and pushes the oldest out; an entry already listed stays where it is.
// The folder keeps its letter case: on Linux another case is another folder.
void updateRecentList(App& app, const std::string& folder) {
    auto& main = app.frmMain();
    const std::string entry = folder + std::string(RecentSeparator) + main.Combo_device.Text();
    const RecentItems items = recentItems(main);
    const bool listed =
        std::any_of(items.file.begin(), items.file.end(),
                    [&](forms::MenuItem* item) { return item->Caption() == entry; });
    if (!listed) {
        for (std::size_t k = RecentEntries - 1; k > 0; --k) {
            items.file[k]->Caption = items.file[k - 1]->Caption();
            items.device[k]->Caption = items.device[k - 1]->Caption();
        }
        items.file[0]->Caption = entry;
        items.device[0]->Caption = std::to_string(main.Combo_device.ListIndex());
    }
    storeRecentList(app);
}

void storeOpenFolder(App& app, const std::string& path) {
    settings::save(app, &Settings6::OPEN_DIR0, folderOf(path));
}

// The device tag of a HEX file: the rest of the last list item holding ";PIC", from the
// character after its semicolon. Empty when the file has none, cannot be read or is too large
// to be a HEX file (the load then refuses it).
std::string deviceTag(const std::string& path) {
    if (hexFileSizeRefusal(path))
        return {};
    const platform::FileContents file = platform::readFile(path);
    std::string tag;
    for (const ListItem& item : listItems(file.bytes))
        if (const auto at = item.text.find(";PIC"); at != std::string_view::npos)
            tag = std::string(item.text.substr(at + 1));
    return tag;
}

// The position in the device list of the device the file's tag names; nothing when the file
// has no tag, or after saying that the list does not have the name (the device stays).
std::optional<int> taggedDevice(App& app, const std::string& path) {
    const std::string tag = deviceTag(path);
    if (tag.empty())
        return std::nullopt;
    const auto& list = app.frmMain().Combo_device.items();
    const auto found = std::find(list.begin(), list.end(), tag);
    if (found == list.end()) {
        app.host().MsgBox("HEXファイル内に、サポート外のデバイス名(　" + tag +
                              "　)が設定されています。　　　　　　　　\r\n"
                              "現在のデバイス設定のままHEXファイルをロードします。",
                          forms::vbInformation | forms::vbOKOnly);
        return std::nullopt;
    }
    return static_cast<int>(found - list.begin());
}

void selectTaggedDevice(App& app, int position) {
    auto& main = app.frmMain();
    app.files.Hex_Device_Select = true;
    main.Combo_device.ListIndex = position;
    app.files.Hex_Device_Select = false;
    main.Combo_device_Click();
}

// Why a load failed, for the caller's status line; nothing after a load.
using Refusal = std::optional<std::string>;

// The reader of the selected device's family, on the file as the check read it.
Refusal readHexFile(App& app, const ParsedHexFile& file) {
    app.frmMain().MousePointer = forms::vbHourglass;
    const HexLoadOutcome outcome = pgmtype::isPic18F(app.device.values.PGM_TYPE)
                                       ? Module1::HexFile_Read18(app, file)
                                       : Module1::HexFile_Read(app, file);
    return outcome.ok ? Refusal() : Refusal(outcome.extra);
}

// Hex_File_Path read and parsed once, and why the reader would refuse it (nothing when it
// takes it).
struct CheckedFile {
    ParsedHexFile file;
    Refusal reason;
};

// Says why a file is refused, as the reader would: Hex_Load_Msg "NG" and the status line.
Refusal refuse(App& app, std::string reason) {
    app.buffers.Hex_Load_Msg = "NG";
    Module1::msgCmt(app, "ファイルをロードできませんでした。", reason);
    return reason;
}

// Why the reader of the device at position in the device list would refuse the file, asked
// before that device is selected: a device whose description cannot be read gives its reason.
Refusal refusalFor(App& app, int position, const ParsedHexFile& file) {
    const std::string name = app.frmMain().Combo_device.List(position);
    const auto description = readProgramFolderDevice(app, name);
    if (!description)
        return description.error.reason;
    return hexFileRefusal(bufferDevice(description.value->values, name), file);
}

// Refuses a file the reader of the selected device would not take, before anything is
// erased: the buffers keep what they hold.
CheckedFile checkedFile(App& app, ParsedHexFile file) {
    CheckedFile checked{std::move(file), std::nullopt};
    if (auto reason = hexFileRefusal(bufferDevice(app), checked.file))
        checked.reason = refuse(app, std::move(*reason));
    return checked;
}

CheckedFile checkedFile(App& app) {
    return checkedFile(app, parseHexFile(app.buffers.Hex_File_Path));
}

// The device selection of a load, which erases the buffers; the load draws their views.
void selectForLoad(App& app) {
    app.files.Load_Follows = true;
    app.frmMain().Combo_device_Click();
    app.files.Load_Follows = false;
}

void showLoadedPath(App& app) {
    app.frmMain().Caption = app.startUp.Title_Text + app.buffers.Hex_File_Path;
    app.files.Hex_Path_Text = app.buffers.Hex_File_Path;
}

// The loads of the direct open and the command line, once the file is known to open. The
// device selection, which erases the buffers, runs only for a file that loads. True when the
// file loaded (and its views are drawn).
bool loadDirect(App& app) {
    auto& main = app.frmMain();
    const CheckedFile checked = checkedFile(app);
    if (checked.reason)
        return false;
    selectForLoad(app);
    showLoadedPath(app);
    const Refusal refused = readHexFile(app, checked.file);
    main.MousePointer = forms::vbDefault;
    return !refused;
}

void hideCellEditors(ui::frmMain& main) {
    main.CmbInit.Visible = false;
    main.TxtInit.Visible = false;
}

// The two buffer fills share their steps; the erased-value fill and the zero fill differ only
// in these values.
struct FillProfile {
    void (*program)(App&);
    void (*eeprom)(App&);
    void (*config)(App&);
    bool tabFirst;                   // tab 0 is selected before the family test
    bool (*pic18)(std::string_view); // the family test
    std::int32_t otherConfig;        // configuration words 1 to 7 of the other families
    std::string_view id18, id;       // Text_ID and ID_Text
    std::uint8_t idByte;             // the eight PIC18 ID bytes
    std::string_view idWord;         // Text_ID1 to Text_ID4 of the listed devices
    bool listsZeroFillDevices;       // the devices of the zero fill's four boxes too
};

constexpr FillProfile ErasedFill{Module1::PGM_BufferClear,
                                 Module1::EE_BufferClear,
                                 Module1::CFG_BufferClear,
                                 true,
                                 pgmtype::isPic18,
                                 0x3FFF,
                                 "FFFFFFFF",
                                 "FFFF",
                                 0xFF,
                                 "3FFF",
                                 false};
constexpr FillProfile ZeroFill{Module1::PGM_Buffer_0,
                               Module1::EE_Buffer_0,
                               Module1::CFG_Buffer_0,
                               false,
                               pgmtype::isPic18F,
                               0,
                               "00000000",
                               "0000",
                               0x00,
                               "0000",
                               true};

// The EEPROM view in the layout of the fill's family test.
void showEepromView(App& app, bool pic18) {
    if (pic18)
        PIC18_MODULE::EEPROM_Display(app);
    else
        Module1::EEPROM_Display(app);
}

void fillAll(App& app, const FillProfile& fill) {
    auto& main = app.frmMain();
    hideCellEditors(main);
    if (Module1::Device_Select_Check(app) != "OK")
        return;
    // Before a load the views wait for the file: drawn now, they would be drawn again at once.
    const bool viewsNow = !app.files.Load_Follows;
    fill.program(app);
    if (viewsNow)
        Module1::PGM_Display(app);
    fill.config(app);
    Module1::CFG_ID_Display(app);
    if (fill.tabFirst)
        main.SSTab_Config.Tab = 0;
    const auto& values = app.device.values;
    auto& config = app.device.values.config;
    const bool pic18 = fill.pic18(values.PGM_TYPE);
    if (!pic18)
        std::fill(config.CFG_Value.begin() + 1, config.CFG_Value.begin() + 8, fill.otherConfig);
    else if (!fill.tabFirst)
        config.CFG_Value[1] = 0;
    Mod_HFGrid::HFGrid_Refresh(app);
    main.SSTab_Config.Tab = 0;
    if (values.EEPROM_BYTE != 0) {
        fill.eeprom(app);
        if (viewsNow)
            showEepromView(app, pic18);
    }
    const std::string_view id = pic18 ? fill.id18 : fill.id;
    main.Text_ID.Text = std::string(id);
    app.buffers.ID_Text = id;
    if (pic18) {
        std::fill_n(app.buffers.ID_Buffer.begin(), 8, fill.idByte);
        main.Label_DEV_id.Caption = "--";
        main.Label_DEV_rev.Caption = "--";
    }
    const std::string name = main.Combo_device.Text();
    const bool fourBoxes =
        deviceHas(name, DeviceTrait::FourBoxFill) ||
        (fill.listsZeroFillDevices && deviceHas(name, DeviceTrait::FourBoxZeroFill));
    if (fourBoxes)
        for (forms::TextBox* box : {&main.Text_ID1, &main.Text_ID2, &main.Text_ID3, &main.Text_ID4})
            box->Text = std::string(fill.idWord);
}

// The settings of the shared file dialog for each command. Every use sets them all, so none
// shows what an earlier use left.
struct DialogSettings {
    std::string_view title;
    std::string_view filter;
    std::string_view defaultExt;
    std::string_view fileName;
};

constexpr DialogSettings OpenDialog{"", "Hexファイル|*.HEX|全てのファイル|*.*|", "HEX", "*.HEX"};
constexpr DialogSettings DirectOpenDialog{"", "Hex File|*.HEX|All Files|*.*|", "hex", ""};
constexpr DialogSettings ReloadDialog{
    "HEXファイルが未指定なので、ロードするHEXファイルを指定してください。",
    "HEXファイル|*.HEX|全てのファイル|*.*|", "HEX", "*.HEX"};
constexpr DialogSettings SaveDialog{"", "Hexファイル|*.hex|全てのファイル|*.*|", "Hex", ""};

// Shows the shared dialog starting in folder: the chosen path, nothing when it is cancelled.
std::optional<std::string> askFile(ui::frmMain& main, const DialogSettings& settings,
                                   const std::string& folder, forms::FileDialogKind kind) {
    auto& dialog = main.CommonDialog1;
    dialog.DialogTitle = std::string(settings.title);
    dialog.InitDir = folder;
    dialog.Filter = std::string(settings.filter);
    dialog.DefaultExt = std::string(settings.defaultExt);
    dialog.FileName = std::string(settings.fileName);
    dialog.Flags = forms::cdlOFNHideReadOnly;
    const bool chosen = kind == forms::FileDialogKind::Open ? dialog.ShowOpen() : dialog.ShowSave();
    if (!chosen)
        return std::nullopt;
    return dialog.FileName();
}

void recentEntry(App& app, std::size_t entry) {
    auto& main = app.frmMain();
    const std::string caption = recentItems(main).file[entry]->Caption();
    const auto separator = caption.rfind(RecentSeparator);
    const std::string folder =
        separator == std::string::npos ? caption : caption.substr(0, separator);
    const auto position = decimalToInt16(settings::readText(app, deviceKey(entry), "0"));
    if (position && *position >= 0 && *position < main.Combo_device.ListCount())
        main.Combo_device.ListIndex = *position;
    main.mnuFileDirectOpen(folder);
}

// The open command: a file chosen in the dialog, or Hex_File_Path again during a reload.
Refusal openHexFile(App& app) {
    auto& main = app.frmMain();
    hideCellEditors(main);
    main.Lbl_ID_Rev.Caption = "";
    main.Lbl_ID_Dev.Caption = "";
    if (Module1::Device_Select_Check(app) != "OK")
        return std::nullopt;
    const bool chosen = !app.files.Reload_Flag;
    if (chosen) {
        const auto file = askFile(main, OpenDialog, settings::readText(app, "OPEN_DIR0", ""),
                                  forms::FileDialogKind::Open);
        if (!file) {
            main.MousePointer = forms::vbDefault;
            return std::nullopt;
        }
        app.buffers.Hex_File_Path = *file;
    }
    const std::string& path = app.buffers.Hex_File_Path;
    if (!Vb_common::File_Exist(path)) {
        Module1::msgCmt(app, CannotOpen);
        return std::nullopt;
    }
    if (chosen)
        storeOpenFolder(app, path);
    // A file no reader takes (unreadable, too large, malformed, without a record), or that the
    // reader of the device its tag names would refuse, is refused before the tag selects that
    // device, which erases the buffers.
    ParsedHexFile file = parseHexFile(path);
    if (auto reason = anyDeviceRefusal(file))
        return refuse(app, std::move(*reason));
    const std::optional<int> tagged =
        decimalToInt16(settings::readText(app, "CCSC_option", "0")) == 1 ? taggedDevice(app, path)
                                                                         : std::nullopt;
    if (tagged) {
        if (auto reason = refusalFor(app, *tagged, file))
            return refuse(app, std::move(*reason));
        selectTaggedDevice(app, *tagged);
    }
    const CheckedFile checked = checkedFile(app, std::move(file));
    if (checked.reason)
        return checked.reason;
    // The device selection erases the buffers: it runs only for a file that loads, so that a
    // cancelled or refused open loses nothing.
    if (!tagged)
        selectForLoad(app);
    showLoadedPath(app);
    Refusal reason = readHexFile(app, checked.file);
    Mod_HFGrid::CFG_Word_Update(app, main.SSTab_Config.Tab() + 1);
    if (pgmtype::isPic18F(app.device.values.PGM_TYPE)) {
        std::string digits;
        for (std::size_t k = 0; k < 8; ++k)
            digits += hexDigitChar(app.buffers.ID_Buffer[k]);
        main.Text_ID.Text = digits;
        app.buffers.ID_Text = digits;
    }
    main.MousePointer = forms::vbDefault;
    if (chosen && !reason)
        updateRecentList(app, folderOf(path));
    return reason;
}

} // namespace

namespace HexFileMenus {

bool openCommandLineFile(App& app, const std::string& path) {
    auto& main = app.frmMain();
    hideCellEditors(main);
    app.buffers.Hex_File_Path = path;
    main.CommonDialog1.FileName = path;
    return loadDirect(app);
}

void showErasedViews(App& app) {
    Module1::PGM_Display(app);
    if (app.device.values.EEPROM_BYTE != 0)
        showEepromView(app, ErasedFill.pic18(app.device.values.PGM_TYPE));
}

} // namespace HexFileMenus

namespace ui {

void frmMain::mnuFileOpen_Click() {
    openHexFile(app_);
}

void frmMain::mnuFileDirectOpen(const std::string& Folder) {
    hideCellEditors(*this);
    if (Module1::Device_Select_Check(app_) != "OK")
        return;
    const auto chosen = askFile(*this, DirectOpenDialog, Folder, forms::FileDialogKind::Open);
    if (!chosen)
        return;
    app_.buffers.Hex_File_Path = *chosen;
    if (!Vb_common::File_Exist(*chosen)) {
        Module1::msgCmt(app_, CannotOpen);
        return;
    }
    if (!app_.files.Reload_Flag)
        storeOpenFolder(app_, *chosen);
    loadDirect(app_);
}

void frmMain::mnuRELOAD_Click() {
    Lbl_ID_Rev.Caption = "";
    Lbl_ID_Dev.Caption = "";
    if (app_.buffers.Hex_File_Path.empty()) {
        const auto file = askFile(*this, ReloadDialog, settings::readText(app_, "OPEN_DIR0", ""),
                                  forms::FileDialogKind::Open);
        if (!file || !Vb_common::File_Exist(*file)) {
            Module1::msgCmt(app_, CannotLoad);
            return;
        }
        app_.buffers.Hex_File_Path = *file;
    }
    Module1::msgCmt(app_, "ファイルロード中..........");
    if (!app_.files.Reload_Flag)
        storeOpenFolder(app_, app_.buffers.Hex_File_Path);
    Caption = app_.startUp.Title_Text + app_.buffers.Hex_File_Path;
    app_.files.Reload_Flag = true;
    const Refusal reason = openHexFile(app_);
    app_.files.Reload_Flag = false;
    if (reason)
        Module1::msgCmt(app_, CannotLoad, *reason);
}

void frmMain::nmuFile1_Click() {
    recentEntry(app_, 0);
}
void frmMain::nmuFile2_Click() {
    recentEntry(app_, 1);
}
void frmMain::nmuFile3_Click() {
    recentEntry(app_, 2);
}
void frmMain::nmuFile4_Click() {
    recentEntry(app_, 3);
}
void frmMain::nmuFile5_Click() {
    recentEntry(app_, 4);
}

void frmMain::nmuHistryClear_Click() {
    const RecentItems items = recentItems(*this);
    for (std::size_t k = 0; k < RecentEntries; ++k) {
        items.file[k]->Caption = "";
        items.device[k]->Caption = "";
    }
    for (std::size_t k = 0; k < RecentEntries; ++k)
        app_.settings().write(fileKey(k), "");
    for (std::size_t k = 0; k < RecentEntries; ++k)
        app_.settings().write(deviceKey(k), "0");
    for (forms::MenuItem* item : items.file)
        item->Visible = false;
}

void frmMain::mnuFileSave_Click() {
    if (Module1::Device_Select_Check(app_) != "OK")
        return;
    const auto file = askFile(*this, SaveDialog, settings::readText(app_, "SAVE_DIR", ""),
                              forms::FileDialogKind::Save);
    if (!file)
        return;
    const std::string& path = *file;
    if (Vb_common::File_Exist(path) &&
        host().MsgBox("ファイルが存在します。上書きしますか？",
                      forms::vbOKCancel | forms::vbQuestion, "上書き保存") != forms::vbOK) {
        Module1::msgCmt(app_, "ファイル保存をキャンセルしました。 ");
        return;
    }
    settings::save(app_, &Settings6::SAVE_DIR, folderOf(path));
    // The saved file becomes the current file only when it has been written.
    const std::string current = app_.buffers.Hex_File_Path;
    app_.buffers.Hex_File_Path = path;
    const bool saved = pgmtype::isPic18F(app_.device.values.PGM_TYPE)
                           ? Module1::HexFile_Write18(app_).ok
                           : Module1::HexFile_Write(app_).ok;
    if (!saved) {
        app_.buffers.Hex_File_Path = current;
        return;
    }
    Caption = app_.startUp.Title_Text + path;
    Module1::msgCmt(app_, "ファイル保存完了。 " + path);
}

void frmMain::Cmd_open_Click() {
    mnuFileOpen_Click();
}

void frmMain::Cmd_save_Click() {
    hideCellEditors(*this);
    mnuFileSave_Click();
}

void frmMain::mnuPcBufferMemoryClear_Click() {
    fillAll(app_, ErasedFill);
}

void frmMain::mnuPcBufferMemory_0_Click() {
    fillAll(app_, ZeroFill);
}

} // namespace ui

} // namespace corvex
