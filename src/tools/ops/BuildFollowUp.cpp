#include "tools/ops/BuildFollowUp.h"

#include "app/App.h"
#include "core/ops/BufferClear.h"
#include "core/ops/BufferViews.h"
#include "core/ops/DeviceSelectCheck.h"
#include "core/ops/HexFiles.h"
#include "core/ops/StatusLine.h"
#include "device/model/PgmTypeTraits.h"
#include "tools/model/SourceNames.h"
#include "tools/model/ToolCommand.h"
#include "tools/model/ToolTexts.h"

#include <cstdlib>

namespace corvex::tools {

namespace {

bool pic18(App& app) {
    return pgmtype::isPic18(app.device.values.PGM_TYPE);
}

void showBuffers(App& app) {
    Module1::PGM_Display(app);
    if (pic18(app)) {
        Module1::EEPROM_Display_Adr(app);
    } else {
        Module1::CFG_ID_Display(app);
        Module1::EEPROM_Display(app);
    }
}

// The editor the user named, "" when none.
std::string userEditor() {
    for (const char* name : {"VISUAL", "EDITOR"})
        if (const char* value = std::getenv(name); value && !splitAtBlanks(value).empty())
            return value;
    return {};
}

} // namespace

void reloadHexFile(App& app) {
    if (Module1::Device_Select_Check(app) != "OK")
        return;
    if (!Vb_common::File_Exist(app.buffers.Hex_File_Path)) {
        Module1::msgCmt(app, "ファイルをオープンできませんでした。");
        return;
    }
    Module1::PGM_BufferClear(app);
    Module1::EE_BufferClear(app);
    Module1::CFG_BufferClear(app);
    if (pic18(app))
        Module1::HexFile_Read18(app);
    else
        Module1::HexFile_Read(app);
}

void clearPcBuffers(App& app) {
    if (app.device.Device_Name.empty())
        return;
    Module1::PGM_BufferClear(app);
    Module1::EE_BufferClear(app);
    Module1::CFG_BufferClear(app);
    showBuffers(app);
}

void programBuiltFile(App& app) {
    Module1::msgCmt(app, texts::ProgramNotAvailable);
}

void openTextFile(App& app, const std::string& path, bool editor) {
    const std::string command = editor ? userEditor() : std::string();
    if (command.empty())
        app.shell().open(path);
    else
        app.shell().start(editorArguments(command, path));
}

} // namespace corvex::tools
