// The read of a device without a family module: program memory, EEPROM and configuration
// through the board, the configuration words and grid from what was read, whether the chip is
// erased or protected, the checksum and the end line of the log.
#include "app/App.h"
#include "core/ops/ControlLock.h"
#include "core/ops/SelectedDeviceChecksum.h"
#include "core/ops/StatusLine.h"
#include "device/model/PgmTypeTraits.h"
#include "device/ops/ConfigGrid.h"
#include "link/ops/MainPort.h"
#include "link/ops/MemoryRead.h"
#include "link/ops/SocketCheck.h"
#include "run/OperationKeyGroups.h"
#include "run/OperationLog.h"
#include "run/ReadVerdict.h"
#include "ui/ops/OwnPaths.h"

namespace corvex::ui {

namespace {

// One read step after its status text and a yield; false when it failed.
bool readStep(App& app, std::string_view text, link::StepResult (*step)(App&)) {
    Module1::msgCmt(app, text, "");
    link::DoEvents(app);
    return step(app) != "NG";
}

// The configuration words as read, cut to 14 bits (12- and 14-bit keys).
void takeConfigurationWords(App& app) {
    const auto& image = app.buffers.CFG_Image;
    auto& values = app.device.values;
    for (std::size_t n = 1; n <= 7; ++n) {
        if (values.CONFIG_Present[n] == 0 || 13 + 2 * n >= image.size())
            continue;
        values.config.CFG_Value[n] = (image[12 + 2 * n] & 0x3F) * 256 + image[13 + 2 * n];
    }
}

// The AND of an erased chip's words: 12 bits, 14 bits, or 16 for the parity memory, whose
// cells hold their check bits as well, and for the PIC18, whose bytes erase to 0xFF.
std::int32_t erasedAnd(const App& app, run::ReadErased group) {
    if (group == run::ReadErased::Words12)
        return 0x0FFF;
    const pgmtype::Key key = pgmtype::keyOf(app.device.values.PGM_TYPE);
    return key == pgmtype::Key::EPROM2 || key == pgmtype::Key::k18F_00 ? 0xFFFF : 0x3FFF;
}

void reportErasedOrProtected(App& app) {
    const run::ReadErased group = run::operationTraitsOf(app.device.values.PGM_TYPE).read;
    if (group == run::ReadErased::None)
        return;
    RunState& run = app.run;
    run.boardAnds.PGM_And_Hi &= run.boardAnds.CFG_And_Hi;
    run.boardAnds.PGM_And_Lo &= run.boardAnds.CFG_And_Lo;
    // Only the data bytes of the EEPROM: the high byte of a 14-bit location is no data.
    if (group == run::ReadErased::WithEeprom)
        run.boardAnds.PGM_And_Lo &= run.boardAnds.EE_And_Lo;
    if (group == run::ReadErased::Words12) {
        run.boardAnds.PGM_And_Hi &= run.boardAnds.ID_And_Hi;
        run.boardAnds.PGM_And_Lo &= run.boardAnds.ID_And_Lo;
    }
    run::showReadVerdict(
        app, run.boardAnds.PGM_And_Hi * 256 + run.boardAnds.PGM_And_Lo == erasedAnd(app, group),
        app.device.values.config.CP_Set_Flag);
}

} // namespace

void readPath(App& app) {
    auto& main = app.frmMain();
    Module1::Control_Disable(app);
    main.MousePointer = forms::vbHourglass;
    main.Lbl_ID_Rev.Caption = "";
    main.Lbl_ID_Dev.Caption = "";
    app.run.steps.CFG_Step_Result = Mod_MCU::Socket_Check(app);
    if (app.run.steps.CFG_Step_Result == "NG")
        return;
    if (!readStep(app, "プログラムメモリ読み出し中..........", Mod_MCU::Read_PGM) ||
        !readStep(app, "ＥＥＰＲＯＭデータメモリ読み出し中..........", Mod_MCU::Read_EE) ||
        !readStep(app, "コンフィギュレーションワード読み出し中..........", Mod_MCU::Read_CFG))
        return;
    if (!pgmtype::isPic18F(app.device.values.PGM_TYPE))
        takeConfigurationWords(app);
    Mod_HFGrid::HFGrid_Refresh(app);
    reportErasedOrProtected(app);
    main.LblCheckSUM.Caption = Mod_MCU::CheckSUM_Calc(app);
    run::writeEndLine(app, run::kReadEndText);
    app.device.values.config.CFG_Read_Flag = false;
}

} // namespace corvex::ui
