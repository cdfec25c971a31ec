// The dispatch table of the operation commands: a row per module (and per variant of a module
// that the device table names) with each command's cell. Columns: blank check, verify, program,
// read (main window); chip erase, EEPROM erase, program-memory erase, EEPROM program,
// program-memory program, program-memory read, EEPROM read (extended window).
#include "ui/ops/OperationDispatch.h"

namespace corvex::ui {

namespace {

using families::FamilyModule;
using Kind = CellStep::Kind;

constexpr CellStep call(families::Procedure FamilyModule::*slot, std::string_view module = {}) {
    return {.kind = Kind::Call, .slot = slot, .module = module};
}
// A call whose result a failure reads.
constexpr CellStep read(families::Procedure FamilyModule::*slot, std::string StepResults::*result,
                        CellStep::Failure failure, std::string_view module = {}) {
    return {
        .kind = Kind::Call, .slot = slot, .module = module, .result = result, .failure = failure};
}
// An erase step whose result must be "OK" for the cell to go on.
constexpr CellStep judged(families::Procedure FamilyModule::*slot,
                          std::string StepResults::*result) {
    return read(slot, result, CellStep::Failure::Stops);
}
// The erases of a chip erase cell all go out, whatever the earlier ones answer (should a chip
// refuse its EEPROM erases). Those that take the code protection decide the cell: the first
// of them that fails leaves the cell's last text, the failure of another stays shown below it.
// The two reads of a program-memory read decide it alike: a failure of either keeps the end
// text off.
constexpr CellStep deciding(families::Procedure FamilyModule::*slot,
                            std::string StepResults::*result = &StepResults::PGM_Step_Result,
                            std::string_view module = {}) {
    return read(slot, result, CellStep::Failure::Decides, module);
}
// An erase step whose area the deciding erase after it takes too: its failure is shown only
// when that erase fails as well.
constexpr CellStep covered(families::Procedure FamilyModule::*slot,
                           std::string StepResults::*result) {
    return read(slot, result, CellStep::Failure::Covered);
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
// The configuration erase takes the code protection. No area erase takes the ID locations:
// the chip erase after them does, and the code protection, the data EEPROM and program
// memory with them.
constexpr CellStep kChipEraseByAreas[] = {
    status("消去中。１０秒ほどお待ちください。"),
    covered(&FamilyModule::Erase_EE, &StepResults::EE_Step_Result),
    deciding(&FamilyModule::Erase_CFG),
    covered(&FamilyModule::Erase_Block, &StepResults::PGM_Step_Result),
    deciding(&FamilyModule::Chip_Erase),
    status("終了しました。"),
};
// The same on a device without data EEPROM: it has no EEPROM erase to send.
constexpr CellStep kChipEraseByAreasWithoutEeprom[] = {
    status("消去中。１０秒ほどお待ちください。"),
    deciding(&FamilyModule::Erase_CFG),
    covered(&FamilyModule::Erase_Block, &StepResults::PGM_Step_Result),
    deciding(&FamilyModule::Chip_Erase),
    status("終了しました。"),
};
// The chip erase takes the data EEPROM with the code protection.
constexpr CellStep kChipEraseAfterEepromErase[] = {
    covered(&FamilyModule::Erase_EE, &StepResults::EE_Step_Result),
    covered(&FamilyModule::Erase_EE, &StepResults::EE_Step_Result),
    deciding(&FamilyModule::Chip_Erase),
};
// EEPROM and program-memory erase.
constexpr CellStep kEraseEE[] = {call(&FamilyModule::Erase_EE)};
// All three go out whatever the earlier ones answer; the last decides, and an earlier
// failure is shown only when it fails too.
constexpr CellStep kEraseEEThrice[] = {
    covered(&FamilyModule::Erase_EE, &StepResults::EE_Step_Result),
    covered(&FamilyModule::Erase_EE, &StepResults::EE_Step_Result),
    deciding(&FamilyModule::Erase_EE, &StepResults::EE_Step_Result),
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
// Program-memory read. Both reads decide it: when either fails, the status line keeps the
// failed read's own text (the configuration read's end text does not cover a failed program
// read). The 14-bit modules end with their own text, shown only when both reads came whole: a
// full-width space before 読み出し (F) or a half-width one (H); the PIC18 modules end with the
// configuration read's text. After it the grid no longer shows the words as read.
constexpr CellStep kForgetConfigRead{.kind = Kind::ForgetConfigRead};
constexpr CellStep kReadEndFull =
    status("Ｆｌａｓｈプログラムメモリ＆コンフィグレーションワード　読み出し終了");
constexpr CellStep kReadEndHalf =
    status("Ｆｌａｓｈプログラムメモリ＆コンフィグレーションワード 読み出し終了");
constexpr CellStep kReadPGMJudged = deciding(&FamilyModule::Read_PGM);
constexpr CellStep kReadCFGJudged =
    deciding(&FamilyModule::Read_CFG, &StepResults::CFG_Step_Result);
constexpr CellStep kReadPGMCFGFull[] = {kReadPGMJudged, kReadCFGJudged, kReadEndFull,
                                        kForgetConfigRead};
constexpr CellStep kReadPGMCFGHalf[] = {kReadPGMJudged, kReadCFGJudged, kReadEndHalf,
                                        kForgetConfigRead};
constexpr CellStep kReadPGMCFG[] = {kReadPGMJudged, kReadCFGJudged, kForgetConfigRead};
constexpr CellStep kReadPGMCFGOf2550[] = {
    kReadPGMJudged, deciding(&FamilyModule::Read_CFG, &StepResults::CFG_Step_Result, "PIC18F2550"),
    kForgetConfigRead};
constexpr CellStep kReadEE[] = {call(&FamilyModule::Read_EE)};
// The reads of the PIC12F683, after which the window releases the port.
constexpr CellStep kReadPGMCFGHalfReleasing[] = {
    kReadPGMJudged, kReadCFGJudged, kReadEndHalf, {.kind = Kind::ReleasePort}, kForgetConfigRead};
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

constexpr std::array<Cell, run::kOperationCommands> cells(ExtendedCells e, MainCells m = {}) {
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

// A row per module; a device takes the row of its module and variant in the device table.
const DispatchRow kRows[] = {
    {"PIC1XF18XX", "",
     cells({kChipEraseKeepingCalibration, kEraseEE, kErasePGM, kWriteEEAll, kWritePGMCFGReleasing,
            kReadPGMCFGFull, kReadEE},
           {.blank = kBlankOf19xx})},
    {"PIC16F19xx", "", cells(kFlash14Full)},
    {"PIC16F1939", "", cells(kFlash14Full)},
    {"PIC10F200", "", cells(kEraseAndReadAll)},
    // The PIC12F510: its chip erase is sent twice.
    {"PIC10F200", "chipEraseTwice",
     cells({kChipEraseTwice, kNone, kErasePGM, kNone, kNone, kReadAll, kNone})},
    {"PIC16F54", "", cells(kEraseAndReadAll)},
    {"PIC16F57", "",
     cells({kChipEraseKeepingCalibration, kNone, kErasePGM, kNone, kNone, kNone, kNone})},
    {"PIC16F88X", "", cells(kFlash14Full)},
    {"PIC16F91X", "", cells(kFlash14Full)},
    {"PIC16F7X7", "", cells(kEraseAndReadAll)},
    {"PIC16F6XX", "", cells(kFlash14Half)},
    {"PIC1XF63X", "", cells(kFlash14Half)},
    {"PIC12F609", "",
     cells({kChipEraseKeepingCalibration, kNone, kErasePGM, kNone, kNone, kReadPGMCFGHalf, kNone})},
    {"PIC16F785", "", cells(kFlash14Full)},
    {"PIC16F716", "",
     cells({kChipEraseKeepingCalibration, kNone, kErasePGM, kNone, kWritePGMCFG, kReadPGMCFGFull,
            kNone})},
    {"PIC12C5XXX", "", cells({kNone, kNone, kNone, kNone, kNone, kNone, kNone})},
    {"PIC12F683", "",
     cells({kChipErase, kEraseEE, kErasePGM, kWriteEEAll, kNone, kReadPGMCFGHalfReleasing,
            kReadEEReleasing})},
    {"PIC16F877", "", cells(kFirmwareModule)},
    {"PIC16F877A", "", cells(kFirmwareModule)},
    {"QXBRD877", "", cells(kFirmwareModule)},
    {"QXBRD877A", "", cells(kFirmwareModule)},
    {"QXBRD887", "", cells(kFlash14Full)},
    {"PIC18F252", "", cells(kPic18Old)},
    {"PIC18F452", "", cells(kPic18Old)},
    {"PIC18F8720", "", cells(kPic18Old)},
    {"PIC18F1320", "", cells(kPic18)},
    // The PIC18F1230: its verify is PIC18F2320's.
    {"PIC18F1320", "verifyOf2320", cells(kPic18, {.verify = kVerifyOf2320})},
    {"PIC18F2320", "", cells(kPic18)},
    {"PIC18F2420", "", cells(kPic18)},
    {"PIC18F2431", "",
     cells({kChipErase, kEraseEE, kEraseBlock, kWriteVerifyEEOf2320, kEraseWriteVerify, kReadPGMCFG,
            kReadEE})},
    {"PIC18F2450", "",
     cells({kChipErase, kNone, kEraseBlock, kNone, kEraseWriteVerify, kReadPGMCFG, kNone})},
    {"PIC18F2455", "", cells(kPic18)},
    {"PIC18F2515", "",
     cells({kChipEraseByAreasWithoutEeprom, kNone, kEraseBlock, kNone, kEraseWriteVerify,
            kReadPGMCFGOf2550, kNone})},
    {"PIC18F4585", "",
     cells({kChipEraseByAreas, kEraseEE, kEraseBlock, kWriteVerifyEE, kEraseWriteVerify,
            kReadPGMCFG, kReadEE})},
    {"PIC18F2550", "", cells(kPic18)},
    {"PIC18F8722", "", cells(kPic18)},
    {"PIC18F14K50", "",
     cells({kChipEraseAfterEepromErase, kEraseEEThrice, kEraseBlock, kWriteVerifyEE,
            kEraseWriteVerify, kReadPGMCFG, kReadEE})},
};

} // namespace

std::span<const DispatchRow> dispatchRows() {
    return kRows;
}

} // namespace corvex::ui
