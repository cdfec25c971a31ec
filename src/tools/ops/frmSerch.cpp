// The handlers of the overwrite search window and its two listings.
#include "tools/windows/frmSerch.h"

#include "app/App.h"
#include "core/model/FileExist.h"
#include "core/model/FilePaths.h"
#include "core/ops/SettingsKeys.h"
#include "device/model/PgmTypeTraits.h"
#include "platform/FileIo.h"
#include "tools/model/DisasmListing.h"
#include "tools/model/SearchTexts.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace corvex::tools {

namespace {

// The device name without its first three characters ("PIC").
std::string deviceStrOf(App& app) {
    const std::string name = app.frmMain().Combo_device.Text();
    // A name of at most three characters gives an empty text.
    return name.size() > 3 ? name.substr(3) : std::string();
}

bool beginsWithAny(std::string_view text, std::initializer_list<std::string_view> heads) {
    // True when text starts with any of the heads; an empty list gives false.
    return std::any_of(heads.begin(), heads.end(),
                       [text](std::string_view head) { return text.starts_with(head); });
}

} // namespace

frmSerch::frmSerch(App& app) : Form(app.host(), "frmSerch"), app_(app) {
    design();
    connectEvents();
}

void frmSerch::Form_Load() {
    Device_Str = deviceStrOf(app_);
    // The core comes from the device's algorithm key: a 12-bit device keeps the search off,
    // and no other core is taken for a 14-bit one.
    switch (pgmtype::traitsOf(app_.device.values.PGM_TYPE).core) {
    case pgmtype::Core::Midrange14:
        Core_Str = "14";
        break;
    case pgmtype::Core::Baseline12:
        Core_Str = "12";
        break;
    default:
        Core_Str = "";
        break;
    }
    // Only a 12-bit core disables the button. With an unknown core the button stays enabled, and
    // CmdSerch_Click then answers with the Only14Bit text.
    CmdSerch.Enabled = Core_Str != "12";
    // The flag only matters for Core12_serch's include file; Core14_serch passes false.
    Family_16C5X_Flag = beginsWithAny(Device_Str, {"16C54", "16C55", "16C56", "16C57"});
}

void frmSerch::Form_Unload(int&) {
    // With searching_ cleared, the listing's callback returns false at the next word, and a
    // running listing stops.
    searching_ = false;
}

void frmSerch::Form_Resize() {
    // The result box fills the window, less 100 units across and 380 below its top; a window too
    // small for that leaves the box's size unchanged.
    const int width = ScaleWidth() - 100;
    const int height = ScaleHeight() - RichResult.Top() - 380;
    if (width <= 0 || height <= 0)
        return;
    RichResult.Width = width;
    RichResult.Height = height;
}

void frmSerch::CmdSerch_Click() {
    // The listing decodes the words of the device selected now: a device of another core
    // would be listed as words it does not have.
    if (pgmtype::traitsOf(app_.device.values.PGM_TYPE).core != pgmtype::Core::Midrange14) {
        Lbl_flag_cnt.Caption = std::string(texts::Only14Bit);
        return;
    }
    MousePointer = 11;
    CmdSerch.Enabled = false;
    Lbl_flag_cnt.Caption = "";
    RichResult.Text = std::string(texts::Searching);
    Core14_serch();
    // The window may have been closed during the listing; the pointer and button are then left
    // alone.
    if (!Loaded())
        return;
    MousePointer = 0;
    CmdSerch.Enabled = true;
}

void frmSerch::Core14_serch() {
    Device_Str = deviceStrOf(app_);
    writeListing(Core14Listing, includeFileOf(Device_Str, false));
}

void frmSerch::Core12_serch() {
    Device_Str = deviceStrOf(app_);
    writeListing(Core12Listing, includeFileOf(Device_Str, Family_16C5X_Flag));
}

void frmSerch::writeListing(const ListingCore& core, const std::string& includeFile) {
    const std::array<std::string, 4> boxes{SerchCode1.Text(), SerchCode2.Text(), SerchCode3.Text(),
                                           SerchCode4.Text()};
    // The boxes get back the codes as readSearchCodes read them, so the user sees what was
    // searched for.
    Search_Codes = readSearchCodes(boxes);
    SerchCode1.Text = Search_Codes[0].text;
    SerchCode2.Text = Search_Codes[1].text;
    SerchCode3.Text = Search_Codes[2].text;
    SerchCode4.Text = Search_Codes[3].text;
    // Reset before the listing, so a stopped listing leaves the count at zero.
    Changeable_Count = 0;

    const auto& cfg = app_.buffers.CFG_Image;
    const std::int32_t words = app_.device.values.PGM_SIZE_WORD;
    const ListingInput input{.program = app_.buffers.PGM_Buffer,
                             .PGM_SIZE_WORD = words,
                             .configWord = cfg[14] << 8 | cfg[15],
                             .idText = app_.frmMain().Text_ID.Text(),
                             .Device_Str = Device_Str,
                             .includeFile = includeFile,
                             .codes = Search_Codes};
    // Between words the window events run; closing the window ends the listing.
    searching_ = true;
    const Listing listing = disassemblyListing(core, input, [&](std::int32_t byteIndex) {
        // An empty progress text keeps the label's previous text.
        if (const std::string progress = progressText(byteIndex, words); !progress.empty())
            Lbl_flag_cnt.Caption = progress;
        host().DoEvents();
        return searching_ && Loaded();
    });
    searching_ = false;
    // A listing stopped early is neither counted nor shown.
    if (!listing.complete || !Loaded())
        return;
    Changeable_Count = listing.Changeable_Count;
    Lbl_flag_cnt.Caption = countText(Changeable_Count);

    // The listing goes through a file in the work folder, and RichResult loads it from that file.
    const std::string folder = app_.frmMain().workFolder();
    const std::string path = folder + std::string(texts::ListingFile);
    // Hidden while its contents are replaced, and shown again on either path.
    RichResult.Visible = false;
    if (folder.empty() || !platform::replaceFile(path, listing.text) ||
        !RichResult.LoadFile(path)) {
        // The listing is still shown, so that it can be saved elsewhere.
        RichResult.Text = listing.text;
        host().MsgBox(std::string(texts::ListingNotWritten), forms::vbExclamation);
    }
    RichResult.Visible = true;
}

void frmSerch::CmdSaveAsm_Click() {
    // Saving is refused while a listing runs, since RichResult then holds the searching text.
    if (searching_)
        return;
    CommonDialog2.InitDir = settings::readText(app_, "SAVE_DIR_asm", "");
    CommonDialog2.Filter = std::string(texts::ListingFilter);
    CommonDialog2.DefaultExt = "asm";
    CommonDialog2.Flags = forms::cdlOFNHideReadOnly;
    CommonDialog2.FileName = "";
    if (!CommonDialog2.ShowSave())
        return;
    const std::string path = CommonDialog2.FileName();
    // An existing file is replaced only after OK; Cancel leaves it untouched.
    if (Vb_common::File_Exist(path) &&
        host().MsgBox(std::string(texts::OverwriteQuestion), forms::vbOKCancel | forms::vbQuestion,
                      std::string(texts::OverwriteTitle)) == forms::vbCancel)
        return;
    if (!platform::replaceFile(path, RichResult.Text())) {
        host().MsgBox(std::string(texts::ListingNotSaved), forms::vbExclamation);
        return;
    }
    // The folder is remembered only after the file was written.
    settings::save(app_, &Settings6::SAVE_DIR_asm, folderOf(path));
}

void frmSerch::CmdEnd_Click() {
    Unload();
}

} // namespace corvex::tools
