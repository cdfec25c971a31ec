#pragma once
// What the operations keep from one run to the next and hand between windows, grouped by the
// part of the program that owns it: the operation log's counters, the command in progress and
// its flags, the step results of the procedures, the lines the reports show, the chip's
// identity and code-protect state, what the board's blank checks found, what is kept across an
// erase and what the programming streams carry. One member of App.
//
// The operations add their values here as they are built; a value that only passes from a
// procedure to its caller is a return value instead.

#include "core/model/KeptCalibration.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvex {

// The operation log's counters and the last programming run's result.
struct RunCounters {
    // Programming runs since start-up: all, passed, failed.
    std::int32_t Pgm_Count = 0;
    std::int32_t Pass_Count = 0;
    std::int32_t Error_Count = 0;
    // The result text of the last programming run, as the operation log writes it.
    std::string Pgm_Result_Msg;
    // Start of the current programming run on the monotonic clock, in seconds.
    double Time_Op_Start = 0;
};

// The command in progress and what the windows hand to it.
struct RunControl {
    // An operation command runs: a second one is refused until it has ended.
    bool Operation_Busy = false;
    // Set only while the extended window's program-memory or configuration button runs.
    bool Ext_PGM_Flag = false;
    bool Ext_CFG_Flag = false;
    // The answer of the last small question window (1 OK, 2 Cancel).
    std::int16_t Dialog_Answer = 0;
    // The percentage the PIC18 percentage progress display computed last; kept from one run to
    // the next (0 at start-up).
    std::int32_t Progress_Last_Percent = 0;
};

// Step results of the operation commands and the family procedures ("OK", "NG", "ER", "--",
// "YB"/"NB" ...): a single board step, the steps of each area, the 14-bit chip erase's list,
// the per-area results of the last program or verify run, and the 12-bit flash runs' area
// results ("BLANK", "WRITTEN", "CALIB", "ERROR").
struct StepResults {
    std::string Op_Result;
    std::string PGM_Step_Result, EE_Step_Result, CFG_Step_Result;
    std::string Result_List;
    std::string PGM_Result, EE_Result, CFG_Result;
    std::string ID_Step_Result, OSCCAL_Step_Result, BackupOSC_Step_Result;
};

// What the reports and status lines show of the last verification, read or run.
struct ReportLines {
    // What the last configuration verification read: the configuration word(s) and the ID
    // digits when they differ ("OK" when nothing differs; "NG" for a PIC18), and the "12F6"
    // configuration word read when nothing differs.
    std::string Verify_CFG_Text;
    std::string Verify_ID_Text;
    std::string CFG_Read_Text;
    // The calibration word read back from a "12F6" chip, four hexadecimal digits.
    std::string Calib_Read_Text;
    // The last program word as the last 12-bit verification read it back ("0x" and four
    // digits), and the 12-bit flash run's status-line text.
    std::string Verify_Calib_Text;
    std::string Status12_Msg;
    // After a PIC18 configuration read, one mark per configuration word 1 to 7: "o" where the
    // word differs from its erased value, "-" where it equals it.
    std::string CFG_Verify_Marks;
};

// The chip's identity as the last device check or configuration read found it.
struct ChipIdentityState {
    // The device ID the last PIC18 device check read, as its texts show it:
    // "[DEVID1:0x07C0 , DEVID2:0x03]".
    std::string Devid_Text;
    // The two PIC18 device-ID bytes of the last configuration read (revision byte first).
    std::array<std::int32_t, 3> DevID_Bytes{};
};

// The code-protect state found by the last configuration blank check, read or verification
// ("CP" or "--" for the 14-bit devices; "--", "P-", "-D" or "PD" for PIC18 devices;
// "PROTECT", "NO_PROTECT" or "--" for the 12-bit flash devices).
struct CodeProtectState {
    std::string CP_Status;
};

// What the board-resident blank checks and reads found, per area: the AND of the high and of
// the low bytes of what the board returned, for the callers' erased-chip judgement.
struct BoardAnds {
    std::int32_t PGM_And_Hi = 0, PGM_And_Lo = 0;
    std::int32_t EE_And_Hi = 0, EE_And_Lo = 0;
    std::int32_t CFG_And_Hi = 0, CFG_And_Lo = 0;
    std::int32_t ID_And_Hi = 0, ID_And_Lo = 0;
};

// What is read from the chip to be kept across an erase.
struct KeptAcrossErase {
    // The chip's calibration word, high and low byte.
    std::uint8_t Calib_Word_Hi = 0, Calib_Word_Lo = 0;
    // The 12-bit flash parts' backup copy of their OSCCAL word.
    std::uint8_t BackupOSC_Word_Hi = 0, BackupOSC_Word_Lo = 0;
    // The chip's configuration block of 8 words as last read (17 bytes with the end mark), to
    // be written back after an erase, and its bandgap bits (bits 13-12 of the configuration
    // word, 0 to 3).
    std::vector<std::uint8_t> CFG_Work;
    std::uint8_t BG_Bits = 0;
    // The calibration words after the configuration word as the last configuration-space
    // blank check of a 14-bit flash chip read them.
    std::vector<std::uint16_t> Calib_Words_Read;
    // The values of the kept file's entry for the chip of this run (its intact values, or the
    // kept ones chosen for it): removed from the file once the chip holds them again (the run
    // has written and verified them, or an erase has written them back and read them back).
    // nullopt: the run answers for no entry.
    std::optional<CalibrationValues> Kept_Calibration_Entry;
};

// What the programming streams carry from one step to the next.
struct StreamState {
    // After a program-memory verification: the reply index of the last word compared (the
    // program operation takes the calibration word from the reply counted from it).
    std::int32_t Rx_Position = 0;
    // The configuration word sent at the head of the 12-bit program stream.
    std::uint16_t Stream_CFG_Word = 0;
    // The configuration block the configuration programming sends: ID and configuration words
    // from CFG_Image, the reserved words and the device ID as read from the chip.
    std::array<std::uint8_t, 28> CFG_Block{};
};

struct RunState {
    RunCounters counters;
    RunControl control;
    StepResults steps;
    ReportLines report;
    ChipIdentityState identity;
    CodeProtectState protect;
    BoardAnds boardAnds;
    KeptAcrossErase kept;
    StreamState stream;
};

} // namespace corvex
