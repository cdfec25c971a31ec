#include "ui/windows/frmMain.h"

#include "app/App.h"
#include "core/model/ProgramVersion.h"
#include "core/ops/SettingsKeys.h"
#include "core/ops/StoredPlace.h"
#include "forms/Host.h"
#include "link/ops/Mod_MCU.h"

#include <filesystem>
#include <system_error>

namespace corvex::ui {

namespace {

// Deletes name in folder when it is a file; a missing or locked file is left as it is.
void deleteWorkingFile(const std::string& folder, const char* name) {
    if (folder.empty())
        return;
    const std::filesystem::path path = std::filesystem::path(folder) / name;
    std::error_code error;
    if (std::filesystem::is_directory(std::filesystem::symlink_status(path, error)))
        return;
    std::filesystem::remove(path, error);
}

} // namespace

frmMain::frmMain(App& app) : Form(app.host(), "frmMain"), app_(app) {
    design();
    connectEvents();
}

std::string frmMain::versionCaption(int major, int minor, int revision) {
    return "tavlin6.exe : Ver " + std::to_string(major) + "." + std::to_string(minor) + "." +
           std::to_string(revision);
}

std::string frmMain::workFolder() const {
    const std::string& documents = app_.folders().documents;
    return documents.empty() ? std::string() : documents + "/TAVLIN4_TEMP/";
}

void frmMain::Form_Load() {
    Left = storedTwips(app_, &Settings6::MainLeft, "MainLeft", false);
    Top = storedTwips(app_, &Settings6::MainTop, "MainTop", false);
    Height = storedTwips(app_, &Settings6::MainHeight, "MainHeight", true);
    host().DoEvents();
    Label_back.Width = Width - 120;
    host().DoEvents();
    Lbl_PcVersion.Caption =
        versionCaption(ProgramVersion::Major, ProgramVersion::Minor, ProgramVersion::Revision);
    Text1.each([](int, forms::TextBox& t) { t.Visible = false; });
    Label12.each([](int, forms::Label& l) { l.Visible = false; });
    Command4.Visible = false;
    Text2.Visible = false;
    Text3.Visible = false;
    Width = designWidth;
    // The source tools' assembler or compiler, in use from the start.
    settings::read(app_, "AsmFilePathWithFileName");
}

void frmMain::Form_Unload(int&) {
    const std::string folder = workFolder();
    for (const char* name : {"temp.txt", "pgmmemory_temp.txt", "eepmemory_temp.txt"})
        deleteWorkingFile(folder, name);
    app_.frmSerialPgmSetting().Unload();
    Mod_MCU::Com_Release(app_);
    if (WindowState != forms::vbMinimized) {
        settings::save(app_, &Settings6::MainLeft, static_cast<float>(Left()));
        settings::save(app_, &Settings6::MainTop, static_cast<float>(Top()));
        settings::save(app_, &Settings6::MainHeight, static_cast<float>(Height()));
    }
    for (const char* name : {"dis_asm.asm", "eepmemory_temp.asm"})
        deleteWorkingFile(folder, name);
}

} // namespace corvex::ui
