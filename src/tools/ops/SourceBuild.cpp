#include "tools/ops/SourceBuild.h"

#include "app/App.h"
#include "core/ops/ProcessWait.h"
#include "core/ops/SettingsKeys.h"
#include "core/ops/StatusLine.h"
#include "tools/model/SourceNames.h"
#include "tools/model/ToolCommand.h"
#include "tools/model/ToolKind.h"
#include "tools/model/ToolTexts.h"
#include "tools/ops/BuildFollowUp.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace corvex::tools {

namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The source to build: the one next to Hex_File_Path, or the one the user chooses when no HEX
// file is named (which then names it). Nothing when there is none to build.
std::optional<std::string> sourceToBuild(App& app, ToolKind kind) {
    auto& main = app.frmMain();
    std::string& hexPath = app.buffers.Hex_File_Path;
    if (!hexPath.empty()) {
        const auto candidates = sourceCandidates(hexPath, kind);
        const auto found = std::ranges::find_if(candidates, Vb_common::File_Exist);
        if (found == candidates.end())
            return std::nullopt;
        return *found;
    }
    settings::read(app, "OPEN_DIR0");
    const bool assembler = kind == ToolKind::Assembler;
    auto& dialog = main.CommonDialog1;
    dialog.CancelError = true;
    dialog.DialogTitle = std::string(assembler ? texts::AskAsmSourceTitle : texts::AskCSourceTitle);
    dialog.Filter = std::string(assembler ? texts::AskAsmSourceFilter : texts::AskCSourceFilter);
    dialog.DefaultExt = assembler ? "ASM" : "C";
    dialog.FileName = "";
    dialog.InitDir = app.settings6.OPEN_DIR0;
    dialog.Flags = forms::cdlOFNHideReadOnly;
    if (!dialog.ShowOpen() || !Vb_common::File_Exist(dialog.FileName()))
        return std::nullopt;
    const std::string source = dialog.FileName();
    hexPath = hexPathFor(source);
    settings::save(app, &Settings6::OPEN_DIR0, folderOf(source));
    return source;
}

// Shows the error file of a failed build when the settings name one and it exists.
void openErrorFile(App& app, const std::string& source) {
    const std::string extension = trimmed(app.settings().read("AsmAfter", ""));
    if (extension.empty())
        return;
    const std::string errorFile = withExtension(source, extension);
    if (Vb_common::File_Exist(errorFile))
        openTextFile(app, errorFile, app.settings().read("EditerA", "True") == "True");
}

// Removes the old HEX file in every letter case of its extension: where the tools come from
// those names are one file, and a stale one must not pass for the build's output. hexPath
// itself goes even from a folder that cannot be listed.
void removeOldHexFile(const std::string& hexPath) {
    std::error_code ignored;
    std::filesystem::remove(hexPath, ignored);
    for (const auto& file : hexFileSpellings(hexPath))
        std::filesystem::remove(file, ignored);
}

// The HEX file the tool wrote: hexPath itself, or its name with the extension in the tool's
// letter case (gpasm writes LED.hex for a loaded LED.HEX). hexPath when there is none.
std::string writtenHexFile(const std::string& hexPath) {
    const auto written = hexFileSpellings(hexPath);
    if (written.empty() || std::ranges::find(written, hexPath) != written.end())
        return hexPath;
    return written.front();
}

void showInformation(App& app, const std::vector<std::string>& arguments,
                     const std::string& source) {
    auto& settingsWindow = app.frmMPASMWIN();
    settingsWindow.Load();
    if (settingsWindow.Chk_asm_option_Display.Value() != forms::vbChecked)
        return;
    const std::string extension = trimmed(app.settings().read("AsmAfter", ""));
    auto& window = app.frmMsg();
    // Loaded first: a window closed with its button loads its design again, which would blank
    // a text written before.
    window.Load();
    window.Label1.Caption = texts::buildInformation(
        commandLineText(arguments), extension.empty() ? "" : withExtension(source, extension),
        folderOf(source));
    window.Show(forms::vbModeless, &app.frmMain());
}

} // namespace

bool buildAndReload(App& app) {
    auto& main = app.frmMain();
    main.Lbl_ID_Rev.Caption = "";
    main.Lbl_ID_Dev.Caption = "";
    Module1::msgCmt(app, texts::Building);
    const std::string tool = app.settings6.AsmFilePathWithFileName;
    const ToolKind kind = toolKindOf(tool);

    const auto source = sourceToBuild(app, kind);
    // The caption names the HEX file the build is for, whatever comes of the build.
    if (!app.buffers.Hex_File_Path.empty())
        main.Caption = app.startUp.Title_Text + app.buffers.Hex_File_Path;
    if (!source) {
        Module1::msgCmt(app, texts::SourceNotOpened);
        return false;
    }
    if (!isToolFile(tool)) {
        Module1::msgCmt(app, "");
        main.host().MsgBox(std::string(texts::NoTool), forms::vbInformation);
        return false;
    }

    removeOldHexFile(app.buffers.Hex_File_Path);
    const auto arguments =
        buildArguments(tool, app.settings().read("AsmOption", ""), fileNameOf(*source));
    showInformation(app, arguments, *source);

    platform::ProcessStart started = app.processes().start(arguments, folderOf(*source));
    if (!started.process) {
        Module1::msgCmt(app, texts::ToolNotStarted, started.error);
        return false;
    }
    const auto wait = Vb_common::Process_Wait(app, *started.process, ToolWaitSeconds);
    if (wait.timedOut) {
        started.process->kill();
        Module1::msgCmt(app, texts::ToolTimedOut);
        return false;
    }
    app.host().DoEvents();
    app.clock().sleep(ToolSettleMs);
    app.buffers.Hex_File_Path = writtenHexFile(app.buffers.Hex_File_Path);

    if (!judgedByHexFile(kind)) {
        Module1::msgCmt(app, "");
        clearPcBuffers(app);
        if (main.host().MsgBox(texts::PiccQuestion, forms::vbInformation | forms::vbYesNo) ==
            forms::vbYes) {
            reloadHexFile(app);
            return false;
        }
        openErrorFile(app, *source);
        Module1::msgCmt(app, texts::CompileError);
        return false;
    }
    if (Vb_common::File_Exist(app.buffers.Hex_File_Path)) {
        reloadHexFile(app);
        return true;
    }
    clearPcBuffers(app);
    openErrorFile(app, *source);
    Module1::msgCmt(app, kind == ToolKind::Assembler ? texts::AssemblyError : texts::CompileError);
    return false;
}

} // namespace corvex::tools
