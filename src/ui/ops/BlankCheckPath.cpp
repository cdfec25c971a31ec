// The blank check of a device without a family module: the three area checks of the board,
// then the report of the key's group, the end line of the log.
#include "app/App.h"
#include "core/model/HexDigits.h"
#include "core/ops/BufferViews.h"
#include "core/ops/ControlLock.h"
#include "core/ops/StatusLine.h"
#include "device/model/DeviceTable.h"
#include "link/ops/BlankChecks.h"
#include "link/ops/CalibrationKeeping.h"
#include "run/OperationKeyGroups.h"
#include "run/OperationLog.h"
#include "ui/ops/OwnPaths.h"

namespace corvex::ui {

namespace {

constexpr std::string_view kErased = "デバイスは消去されています。";
constexpr std::string_view kNotErased = "redデバイスは消去されてません。";

struct Areas {
    std::string program = "--", eeprom = "--", configuration = "--", protection;
    // The calibration word's read, where the program-memory check leaves that word out.
    std::string calibration = "--";
    std::string summary() const { return program + eeprom + configuration; }
};

// One area's line of the detail box.
std::string areaLine(std::string_view label, const std::string& result) {
    return std::string(label) + "\t" +
           (result == "OK" ? "：　ブランク。　　　　　　　　　　　　　"
                           : "：　消去されていません。　　　　　　　　") +
           "\r\n";
}

// The oscillator of the chips the device table marks oscillatorLine (PIC16C54 to PIC16C57),
// from the configuration word's two low bits.
std::string_view oscillatorOf(App& app) {
    if (!deviceHas(app.device.Device_Name, DeviceTrait::OscillatorLine))
        return {};
    constexpr std::string_view kinds[] = {"：　ＬＰ", "：　ＸＴ", "：　ＨＳ", "：　ＲＣ"};
    return kinds[app.run.boardAnds.CFG_And_Lo & 3];
}

std::string oscillatorStatus(App& app) {
    const std::string_view kind = oscillatorOf(app);
    return kind.empty() ? std::string() : "オシレータタイプ　" + std::string(kind) + "\r\n";
}

std::string oscillatorBoxLine(App& app) {
    const std::string_view kind = oscillatorOf(app);
    return kind.empty() ? std::string() : "オシレータタイプ　　　　\t" + std::string(kind) + "\r\n";
}

std::string calibrationText(App& app) {
    return "キャリブレーションデータ格納アドレスのデータは 0x" +
           hex4Digits(static_cast<std::uint32_t>(app.device.values.PGM_SIZE_WORD - 1)) + "(0x" +
           hex4Digits(app.run.kept.Calib_Word_Hi * 256u + app.run.kept.Calib_Word_Lo) + ") です。";
}

std::string protectionText(const Areas& areas) {
    return areas.protection == "CP" ? "このデバイスはコードプロテクトされています。" : "";
}

// Blank: the status text; not blank: the red status text and the detail box.
void report(App& app, bool blank, const std::string& erasedText, const std::string& notErasedText,
            const std::string& box) {
    if (blank) {
        Module1::msgCmt(app, erasedText, "");
        return;
    }
    Module1::msgCmt(app, notErasedText, "");
    app.host().MsgBox(box, forms::vbExclamation | forms::vbOKOnly, "ブランクチェック");
}

void reportByKey(App& app, const Areas& areas) {
    const std::string summary = areas.summary();
    const std::string erased(kErased);
    const std::string notErased(kNotErased);
    const run::BlankReport group = run::operationTraitsOf(app.device.values.PGM_TYPE).blank;
    switch (group) {
    case run::BlankReport::Oscillator12:
        report(app, summary == "OK--OK", erased + "\r\n" + oscillatorStatus(app), notErased,
               "\r\n" + areaLine("プログラムメモリ　ｏｒ　ＩＤ", areas.program) +
                   areaLine("ＣＯＮＦＩＧワード", areas.configuration) + oscillatorBoxLine(app) +
                   protectionText(areas));
        return;
    case run::BlankReport::Calibration12:
    case run::BlankReport::Calibration14: {
        const bool twelveBit = group == run::BlankReport::Calibration12;
        // Only a word this check has read is shown: the bytes may hold an earlier chip's word.
        const std::string calibration =
            twelveBit || areas.calibration == "OK" ? "\r\n" + calibrationText(app) : "";
        report(app, summary == "OK--OK", erased + calibration, notErased + calibration,
               areaLine(twelveBit ? "プログラムメモリ　ｏｒ　ＩＤ" : "プログラムメモリ",
                        areas.program) +
                   areaLine(twelveBit ? "ＣＯＮＦＩＧ.ワード　　　　" : "ＣＯＮＦＩＧ　，　ＩＤ　",
                            areas.configuration) +
                   protectionText(areas));
        return;
    }
    case run::BlankReport::ThreeAreas:
        report(app, summary == "OKOKOK", erased, notErased,
               areaLine("プログラムメモリ", areas.program) +
                   areaLine("ＥＥＰＲＯＭデータメモリ", areas.eeprom) +
                   areaLine("ＣＯＮＦＩＧ　，　ＩＤ　", areas.configuration) +
                   protectionText(areas));
        return;
    case run::BlankReport::WithoutEeprom:
    case run::BlankReport::WithEeprom:
        report(app, summary == "OKOKOK" || summary == "OK--OK", erased + "\r\n", notErased + "\r\n",
               areaLine("プログラムメモリ", areas.program) +
                   (group == run::BlankReport::WithEeprom
                        ? areaLine("ＥＥＰＲＯＭデータメモリ", areas.eeprom)
                        : std::string()) +
                   areaLine("ＣＯＮＦＩＧ　，　ＩＤ", areas.configuration) + protectionText(areas));
        return;
    case run::BlankReport::None:
        return;
    }
}

} // namespace

void blankCheckPath(App& app) {
    Module1::Control_Disable(app);
    app.frmMain().MousePointer = forms::vbHourglass;
    Module1::msgCmt(app, "ブランクチェック中..........", "");
    Areas areas;
    Module1::PGM_Display(app);
    areas.program = Mod_MCU::Blank_PGM(app).value_or(areas.program);
    areas.eeprom = Mod_MCU::Blank_EE(app).value_or(areas.eeprom);
    const link::ConfigCheck configuration = Mod_MCU::Blank_CFG(app);
    areas.configuration = configuration.result.value_or(areas.configuration);
    areas.protection = configuration.protection;
    // The program-memory check of the "12C6" chips leaves the calibration word out: it is read
    // on its own for the report.
    if (run::operationTraitsOf(app.device.values.PGM_TYPE).blank == run::BlankReport::Calibration14)
        areas.calibration = Mod_MCU::Word_Read(app).value_or(areas.calibration);
    reportByKey(app, areas);
    run::writeEndLine(app, run::kBlankEndText);
}

} // namespace corvex::ui
