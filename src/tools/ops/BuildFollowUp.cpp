/*
 * Hands a finished build to the main window's commands and opens text files. The reload raises
 * Reload_Flag only for the length of the main window's open command, and openTextFile starts the
 * user's editor through the shell or falls back to the desktop opener.
 */
#include "tools/ops/BuildFollowUp.h"

#include "app/App.h"
#include "tools/model/ToolCommand.h"
#include "tools/model/ToolTexts.h"

#include <cstdlib>

namespace corvex::tools {

namespace {

// The editor the user named, "" when none.
std::string userEditor() {
    for (const char* name : {"VISUAL", "EDITOR"})
        if (const char* value = std::getenv(name); value && !splitAtBlanks(value).empty())
            return value;
    return {};
}

} // namespace

void reloadHexFile(App& app) {
    app.files.Reload_Flag = true;
    app.frmMain().mnuFileOpen_Click();
    app.files.Reload_Flag = false;
}

void clearPcBuffers(App& app) {
    app.frmMain().mnuPcBufferMemoryClear_Click();
}

void programBuiltFile(App& app) {
    app.frmMain().Command_program_Click();
}

void openTextFile(App& app, const std::string& path, bool editor) {
    const std::string command = editor ? userEditor() : std::string();
    // Either call gives an empty text on success and a reason otherwise; any reason is shown with
    // the path.
    const std::string why = command.empty() ? app.shell().open(path)
                                            : app.shell().start(editorArguments(command, path));
    if (!why.empty())
        app.host().MsgBox(std::string(texts::FileNotOpened) + "\r\n" + path + "\r\n" + why,
                          forms::vbExclamation);
}

} // namespace corvex::tools
