#include "core/ops/HexFiles.h"

#include "core/ops/BufferViews.h"
#include "core/ops/SelectedDevice.h"
#include "core/ops/SelectedDeviceChecksum.h"
#include "core/ops/StatusLine.h"
#include "device/ops/ConfigGrid.h"

namespace corvex::Module1 {

namespace {

constexpr std::string_view Loading = "ファイルロード中..........";

// Every load starts the operation log's run counters anew.
void startLoad(App& app) {
    msgCmt(app, Loading);
    app.run.counters.Pass_Count = 0;
    app.run.counters.Pgm_Count = 0;
    app.run.counters.Error_Count = 0;
}

// The reader's status line, and under it the notice of bytes the device does not have or of
// a file without its end record. The notice is said in a box as well: the status label shows
// three lines, which the PIC18 reader's own report fills.
void report(App& app, const HexLoadOutcome& outcome) {
    msgCmt(app, outcome.message, outcome.extra);
    if (outcome.notice.empty())
        return;
    msgCmt_Add(app, outcome.notice);
    app.host().MsgBox(outcome.notice, forms::vbExclamation | forms::vbOKOnly);
}

HexSaveOutcome save(App& app, const std::string& text) {
    HexSaveOutcome outcome = saveHexText(app.buffers.Hex_File_Path, text);
    if (!outcome.ok)
        msgCmt(app, outcome.message, outcome.extra);
    return outcome;
}

} // namespace

HexLoadOutcome HexFile_Read(App& app) {
    return HexFile_Read(app, parseHexFile(app.buffers.Hex_File_Path));
}

HexLoadOutcome HexFile_Read(App& app, const ParsedHexFile& file) {
    startLoad(app);
    HexLoadOutcome outcome =
        loadParsedHex1214(app.buffers, bufferDevice(app), configWords(app), file);
    if (outcome.ok) {
        PGM_Display(app);
        CFG_ID_Display(app);
        EEPROM_Display(app);
        Mod_HFGrid::HFGrid_Refresh(app);
        // The trace of the ID words loaded, on the version window.
        auto& about = app.frmAbout();
        about.Load();
        about.Label_ID_Word.Caption = outcome.idWordLabel;
    }
    report(app, outcome);
    return outcome;
}

HexLoadOutcome HexFile_Read18(App& app) {
    return HexFile_Read18(app, parseHexFile(app.buffers.Hex_File_Path));
}

HexLoadOutcome HexFile_Read18(App& app, const ParsedHexFile& file) {
    startLoad(app);
    HexLoadOutcome outcome =
        loadParsedHex18(app.buffers, bufferDevice(app), configWords(app), file);
    if (outcome.ok) {
        PGM_Display(app);
        EEPROM_Display_Adr(app);
        Mod_HFGrid::HFGrid_Refresh(app);
        app.frmMain().Text_ID.Text = outcome.idDigits;
        // The checksum follows the file on every path that loads it (the direct open and the
        // command line update no configuration word, which would set it).
        app.frmMain().LblCheckSUM.Caption = Mod_MCU::CheckSUM_Calc(app);
    }
    report(app, outcome);
    return outcome;
}

HexSaveOutcome HexFile_Write(App& app) {
    return save(app, hexText1214(app.buffers, bufferDevice(app)));
}

HexSaveOutcome HexFile_Write18(App& app) {
    auto& main = app.frmMain();
    main.MousePointer = forms::vbHourglass;
    app.host().DoEvents();
    const HexSaveOutcome outcome =
        save(app, hexText18(app.buffers, bufferDevice(app), app.device.values.config.CFG_Value));
    main.MousePointer = forms::vbDefault;
    return outcome;
}

} // namespace corvex::Module1
