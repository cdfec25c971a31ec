// The dispatch table of the operation commands: device names, their module and each command's
// cell. Columns: blank check, verify, program, read (main window); chip erase, EEPROM erase,
// program-memory erase, EEPROM program, program-memory program, program-memory read, EEPROM
// read (extended window).
#include "ui/ops/OperationDispatch.h"

namespace corvex::ui {

namespace {

using families::FamilyModule;
using Kind = CellStep::Kind;

constexpr CellStep call(families::Procedure FamilyModule::*slot, std::string_view module = {}) {
    return {.kind = Kind::Call, .slot = slot, .module = module};
}
// An erase step whose result must be "OK" for the cell to go on.
constexpr CellStep judged(families::Procedure FamilyModule::*slot,
                          std::string StepResults::*result) {
    return {
        .kind = Kind::Call, .slot = slot, .result = result, .failure = CellStep::Failure::Stops};
}
// The erases of a chip erase cell all go out, whatever the earlier ones answer (a protected
// chip refuses its EEPROM erases). The one that takes the code protection decides the cell;
// the failure of another stays shown below the cell's last text.
constexpr CellStep deciding(families::Procedure FamilyModule::*slot) {
    return {.kind = Kind::Call,
            .slot = slot,
            .result = &StepResults::PGM_Step_Result,
            .failure = CellStep::Failure::Decides};
}
constexpr CellStep shown(families::Procedure FamilyModule::*slot,
                         std::string StepResults::*result) {
    return {
        .kind = Kind::Call, .slot = slot, .result = result, .failure = CellStep::Failure::Shown};
}
constexpr CellStep status(std::string_view text) {
    return {.kind = Kind::Status, .text = text};
}
constexpr CellStep kCalibrationSelect{.kind = Kind::CalibrationSelect};

// Main window.
constexpr CellStep kBlankAll[] = {call(&FamilyModule::Blank_All)};
constexpr CellStep kBlankOf19xx[] = {call(&FamilyModule::Blank_All, "PIC16F19xx")};
constexpr CellStep kVerifyAll[] = {call(&FamilyModule::Verify_All)};
constexpr CellStep kVerifyOf2320[] = {call(&FamilyModule::Verify_All, "PIC18F2320")};
constexpr CellStep kProgramAll[] = {call(&FamilyModule::Program_All)};
constexpr CellStep kReadAll[] = {call(&FamilyModule::Read_All)};

// Extended window: chip erase.
constexpr CellStep kChipErase[] = {call(&FamilyModule::Chip_Erase)};
constexpr CellStep kChipEraseKeepingCalibration[] = {kCalibrationSelect,
                                                     call(&FamilyModule::Chip_Erase)};
constexpr CellStep kChipEraseTwice[] = {kCalibrationSelect, call(&FamilyModule::Chip_Erase),
                                        call(&FamilyModule::Chip_Erase)};
// The configuration erase takes the code protection.
constexpr CellStep kChipEraseByAreas[] = {
    status("消去中。１０秒ほどお待ちください。"),
    shown(&FamilyModule::Erase_EE, &StepResults::EE_Step_Result),
    deciding(&FamilyModule::Erase_CFG),
    shown(&FamilyModule::Erase_Block, &StepResults::PGM_Step_Result),
    status("終了しました。"),
};
// The same on a device without data EEPROM: it has no EEPROM erase to send.
constexpr CellStep kChipEraseByAreasWithoutEeprom[] = {
    status("消去中。１０秒ほどお待ちください。"),
    deciding(&FamilyModule::Erase_CFG),
    shown(&FamilyModule::Erase_Block, &StepResults::PGM_Step_Result),
    status("終了しました。"),
};
constexpr CellStep kChipEraseAfterEepromErase[] = {
    shown(&FamilyModule::Erase_EE, &StepResults::EE_Step_Result),
    shown(&FamilyModule::Erase_EE, &StepResults::EE_Step_Result),
    deciding(&FamilyModule::Chip_Erase),
};
// EEPROM and program-memory erase.
constexpr CellStep kEraseEE[] = {call(&FamilyModule::Erase_EE)};
constexpr CellStep kEraseEEThrice[] = {
    judged(&FamilyModule::Erase_EE, &StepResults::EE_Step_Result),
    judged(&FamilyModule::Erase_EE, &StepResults::EE_Step_Result),
    judged(&FamilyModule::Erase_EE, &StepResults::EE_Step_Result),
};
constexpr CellStep kErasePGM[] = {call(&FamilyModule::Erase_PGM)};
constexpr CellStep kEraseBlock[] = {call(&FamilyModule::Erase_Block)};
// EEPROM program.
constexpr CellStep kWriteEEAll[] = {call(&FamilyModule::Write_EE_All)};
constexpr CellStep kWriteVerifyEE[] = {call(&FamilyModule::Write_EE),
                                       call(&FamilyModule::Verify_EE)};
constexpr CellStep kWriteVerifyEEOf2320[] = {call(&FamilyModule::Write_EE),
                                             call(&FamilyModule::Verify_EE, "PIC18F2320")};
// Program-memory program.
constexpr CellStep kWritePGMCFG[] = {call(&FamilyModule::Write_PGM_CFG)};
constexpr CellStep kWritePGMCFGReleasing[] = {call(&FamilyModule::Write_PGM_CFG),
                                              {.kind = Kind::ReleasePort}};
constexpr CellStep kEraseWriteVerify[] = {
    judged(&FamilyModule::Erase_Block, &StepResults::PGM_Step_Result),
    {.kind = Kind::PauseAndYield},
    call(&FamilyModule::Write_PGM),
    call(&FamilyModule::Verify_PGM),
};
// Program-memory read, with the end text of the 14-bit modules: a full-width space before
// 読み出し (F) or a half-width one (H). After it the grid no longer shows the words as read.
constexpr CellStep kForgetConfigRead{.kind = Kind::ForgetConfigRead};
constexpr CellStep kReadPGMCFGFull[] = {
    call(&FamilyModule::Read_PGM), call(&FamilyModule::Read_CFG),
    status("Ｆｌａｓｈプログラムメモリ＆コンフィグレーションワード　読み出し終了"),
    kForgetConfigRead};
constexpr CellStep kReadPGMCFGHalf[] = {
    call(&FamilyModule::Read_PGM), call(&FamilyModule::Read_CFG),
    status("Ｆｌａｓｈプログラムメモリ＆コンフィグレーションワード 読み出し終了"),
    kForgetConfigRead};
constexpr CellStep kReadPGMCFG[] = {call(&FamilyModule::Read_PGM), call(&FamilyModule::Read_CFG),
                                    kForgetConfigRead};
constexpr CellStep kReadPGMCFGOf2550[] = {
    call(&FamilyModule::Read_PGM), call(&FamilyModule::Read_CFG, "PIC18F2550"), kForgetConfigRead};
constexpr CellStep kReadEE[] = {call(&FamilyModule::Read_EE)};
// The reads of the PIC12F683, after which the window releases the port; the configuration
// words stay shown as read until the next read run.
constexpr CellStep kReadPGMCFGReleasing[] = {
    call(&FamilyModule::Read_PGM), call(&FamilyModule::Read_CFG), {.kind = Kind::ReleasePort}};
constexpr CellStep kReadEEReleasing[] = {call(&FamilyModule::Read_EE), {.kind = Kind::ReleasePort}};

constexpr Cell kNone{};

// The main-window columns of almost every row.
struct MainCells {
    Cell blank = kBlankAll, verify = kVerifyAll, program = kProgramAll, read = kReadAll;
};
// The extended-window columns.
struct ExtendedCells {
    Cell chipErase, eraseEE, erasePGM, programEE, programPGM, readPGM, readEE;
};

constexpr std::array<Cell, kOperationCommands> cells(ExtendedCells e, MainCells m = {}) {
    return {m.blank,    m.verify,    m.program,    m.read,    e.chipErase, e.eraseEE,
            e.erasePGM, e.programEE, e.programPGM, e.readPGM, e.readEE};
}

// The extended columns shared by several rows.
constexpr ExtendedCells kFlash14Full{kChipEraseKeepingCalibration,
                                     kEraseEE,
                                     kErasePGM,
                                     kWriteEEAll,
                                     kWritePGMCFG,
                                     kReadPGMCFGFull,
                                     kReadEE};
constexpr ExtendedCells kFlash14Half{kChipEraseKeepingCalibration,
                                     kEraseEE,
                                     kErasePGM,
                                     kWriteEEAll,
                                     kWritePGMCFG,
                                     kReadPGMCFGHalf,
                                     kReadEE};
constexpr ExtendedCells kFirmwareModule{kChipErase,   kEraseEE,        kErasePGM, kWriteEEAll,
                                        kWritePGMCFG, kReadPGMCFGHalf, kReadEE};
constexpr ExtendedCells kEraseAndReadAll{
    kChipEraseKeepingCalibration, kNone, kErasePGM, kNone, kNone, kReadAll, kNone};
constexpr ExtendedCells kPic18Old{kChipErase,  kEraseEE,    kEraseBlock, kWriteVerifyEE,
                                  kProgramAll, kReadPGMCFG, kReadEE};
constexpr ExtendedCells kPic18{kChipErase,        kEraseEE,    kEraseBlock, kWriteVerifyEE,
                               kEraseWriteVerify, kReadPGMCFG, kReadEE};

constexpr std::string_view k18xx[] = {"PIC12F1822", "PIC12LF1822", "PIC16F1823", "PIC16LF1823",
                                      "PIC16F1824", "PIC16LF1824", "PIC16F1825", "PIC16LF1825",
                                      "PIC16F1826", "PIC16LF1826", "PIC16F1827", "PIC16LF1827",
                                      "PIC16F1828", "PIC16LF1828", "PIC16F1829", "PIC16LF1829"};
constexpr std::string_view k19xx[] = {"PIC16F1933", "PIC16LF1933", "PIC16F1934", "PIC16LF1934",
                                      "PIC16F1936", "PIC16LF1936", "PIC16F1937", "PIC16LF1937"};
constexpr std::string_view k1939[] = {"PIC16F1938", "PIC16LF1938", "PIC16F1939", "PIC16LF1939"};
constexpr std::string_view k10F200[] = {"PIC10F200", "PIC10F202", "PIC10F204", "PIC10F206",
                                        "PIC10F220", "PIC10F222", "PIC12F508", "PIC12F509"};
constexpr std::string_view k12F510[] = {"PIC12F510"};
constexpr std::string_view k16F54[] = {"PIC16F54"};
constexpr std::string_view k16F57[] = {"PIC16F57"};
constexpr std::string_view k88x[] = {"PIC16F882", "PIC16F883", "PIC16F884", "PIC16F886",
                                     "PIC16F887"};
constexpr std::string_view k91x[] = {"PIC16F913", "PIC16F914", "PIC16F916", "PIC16F917",
                                     "PIC16F946"};
constexpr std::string_view k7x7[] = {"PIC16F737", "PIC16F747", "PIC16F767", "PIC16F777"};
constexpr std::string_view k6xx[] = {"PIC16F631", "PIC16F677", "PIC16F684", "PIC16F685",
                                     "PIC16F687", "PIC16F688", "PIC16F689", "PIC16F690"};
constexpr std::string_view k63x[] = {"PIC12F635", "PIC16F636", "PIC16F639"};
constexpr std::string_view k609[] = {"PIC12F609",  "PIC12F615",  "PIC16F610",  "PIC16F616",
                                     "PIC12HV609", "PIC12HV615", "PIC16HV610", "PIC16HV616"};
constexpr std::string_view k785[] = {"PIC16F785", "PIC16HV785"};
constexpr std::string_view k716[] = {"PIC16F716"};
// The device list has the PIC12CE518 and PIC12CE519 (a PIC12C508A and a PIC12C509A with a data
// EEPROM that only the chip's own code reaches), not the PIC12C518 and PIC12C519 named with
// them: they are programmed as the others.
constexpr std::string_view k12C5xx[] = {"PIC12C508", "PIC12C508A", "PIC12C509",  "PIC12C509A",
                                        "PIC12C518", "PIC12C519",  "PIC12CE518", "PIC12CE519"};
constexpr std::string_view k683[] = {"PIC12F683"};
constexpr std::string_view k877[] = {"PIC16F873", "PIC16F874", "PIC16F876", "PIC16F877"};
constexpr std::string_view k877A[] = {"PIC16F873A", "PIC16F874A", "PIC16F876A", "PIC16F877A"};
constexpr std::string_view kBrd877[] = {"QX-BRD877"};
constexpr std::string_view kBrd877A[] = {"QX-BRD877A"};
constexpr std::string_view kBrd887[] = {"QX-BRD887"};
constexpr std::string_view k252[] = {"PIC18F252", "PIC18F258", "PIC18F242", "PIC18F248"};
constexpr std::string_view k452[] = {"PIC18F452"};
constexpr std::string_view k8720[] = {"PIC18F8720"};
constexpr std::string_view k1320[] = {"PIC18F1220", "PIC18F1320"};
constexpr std::string_view k1230[] = {"PIC18F1230"};
constexpr std::string_view k2320[] = {"PIC18F2220", "PIC18F2320"};
constexpr std::string_view k2420[] = {"PIC18F2420"};
constexpr std::string_view k2431[] = {"PIC18F2431"};
constexpr std::string_view k2450[] = {"PIC18F2450"};
constexpr std::string_view k2455[] = {"PIC18F2455"};
constexpr std::string_view k2515[] = {"PIC18F2515"};
constexpr std::string_view k4585[] = {"PIC18F4585"};
constexpr std::string_view k2550[] = {"PIC18F2550", "PIC18F2620", "PIC18F4520", "PIC18F4525",
                                      "PIC18F4550", "PIC18F2553", "PIC18F2523", "PIC18F2580",
                                      "PIC18F2480", "PIC18F2221", "PIC18F2321"};
constexpr std::string_view k8722[] = {"PIC18F8722"};
constexpr std::string_view k14K50[] = {"PIC18F13K50", "PIC18F14K50", "PIC18LF13K50",
                                       "PIC18LF14K50"};

const DispatchRow kRows[] = {
    {k18xx, "PIC1XF18XX",
     cells({kChipEraseKeepingCalibration, kEraseEE, kErasePGM, kWriteEEAll, kWritePGMCFGReleasing,
            kReadPGMCFGFull, kReadEE},
           {.blank = kBlankOf19xx})},
    {k19xx, "PIC16F19xx", cells(kFlash14Full)},
    {k1939, "PIC16F1939", cells(kFlash14Full)},
    {k10F200, "PIC10F200", cells(kEraseAndReadAll)},
    {k12F510, "PIC10F200",
     cells({kChipEraseTwice, kNone, kErasePGM, kNone, kNone, kReadAll, kNone})},
    {k16F54, "PIC16F54", cells(kEraseAndReadAll)},
    {k16F57, "PIC16F57",
     cells({kChipEraseKeepingCalibration, kNone, kErasePGM, kNone, kNone, kNone, kNone})},
    {k88x, "PIC16F88X", cells(kFlash14Full)},
    {k91x, "PIC16F91X", cells(kFlash14Full)},
    {k7x7, "PIC16F7X7", cells(kEraseAndReadAll)},
    {k6xx, "PIC16F6XX", cells(kFlash14Half)},
    {k63x, "PIC1XF63X", cells(kFlash14Half)},
    {k609, "PIC12F609",
     cells({kChipEraseKeepingCalibration, kNone, kErasePGM, kNone, kNone, kReadPGMCFGHalf, kNone})},
    {k785, "PIC16F785", cells(kFlash14Full)},
    {k716, "PIC16F716",
     cells({kChipEraseKeepingCalibration, kNone, kErasePGM, kNone, kWritePGMCFG, kReadPGMCFGFull,
            kNone})},
    {k12C5xx, "PIC12C5XXX", cells({kNone, kNone, kNone, kNone, kNone, kNone, kNone})},
    {k683, "PIC12F683",
     cells({kChipErase, kEraseEE, kErasePGM, kWriteEEAll, kNone, kReadPGMCFGReleasing,
            kReadEEReleasing})},
    {k877, "PIC16F877", cells(kFirmwareModule)},
    {k877A, "PIC16F877A", cells(kFirmwareModule)},
    {kBrd877, "QXBRD877", cells(kFirmwareModule)},
    {kBrd877A, "QXBRD877A", cells(kFirmwareModule)},
    {kBrd887, "QXBRD887", cells(kFlash14Full)},
    {k252, "PIC18F252", cells(kPic18Old)},
    {k452, "PIC18F452", cells(kPic18Old)},
    {k8720, "PIC18F8720", cells(kPic18Old)},
    {k1320, "PIC18F1320", cells(kPic18)},
    {k1230, "PIC18F1320", cells(kPic18, {.verify = kVerifyOf2320})},
    {k2320, "PIC18F2320", cells(kPic18)},
    {k2420, "PIC18F2420", cells(kPic18)},
    {k2431, "PIC18F2431",
     cells({kChipErase, kEraseEE, kEraseBlock, kWriteVerifyEEOf2320, kEraseWriteVerify, kReadPGMCFG,
            kReadEE})},
    {k2450, "PIC18F2450",
     cells({kChipErase, kNone, kEraseBlock, kNone, kEraseWriteVerify, kReadPGMCFG, kNone})},
    {k2455, "PIC18F2455", cells(kPic18)},
    {k2515, "PIC18F2515",
     cells({kChipEraseByAreasWithoutEeprom, kNone, kEraseBlock, kNone, kEraseWriteVerify,
            kReadPGMCFGOf2550, kNone})},
    {k4585, "PIC18F4585",
     cells({kChipEraseByAreas, kEraseEE, kEraseBlock, kWriteVerifyEE, kEraseWriteVerify,
            kReadPGMCFG, kReadEE})},
    {k2550, "PIC18F2550", cells(kPic18)},
    {k8722, "PIC18F8722", cells(kPic18)},
    {k14K50, "PIC18F14K50",
     cells({kChipEraseAfterEepromErase, kEraseEEThrice, kEraseBlock, kWriteVerifyEE,
            kEraseWriteVerify, kReadPGMCFG, kReadEE})},
};

} // namespace

std::span<const DispatchRow> dispatchRows() {
    return kRows;
}

} // namespace corvex::ui
