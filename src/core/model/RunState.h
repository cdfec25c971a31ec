#pragma once
// What the operations keep from one run to the next and hand between windows: the run
// counters of the operation log, the code-protect state of the last configuration check, the
// result text of the last programming run, the extended window's programming flags and the
// answer of the last question window. One member of App.
//
// The operations add their values here as they are built; a value that only passes from a
// procedure to its caller is a return value instead.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace corvex {

struct RunState {
    // Programming runs since start-up: all, passed, failed (the operation log's counters).
    std::int32_t Pgm_Count = 0;
    std::int32_t Pass_Count = 0;
    std::int32_t Error_Count = 0;
    // The code-protect state found by the last configuration blank check, read or verification
    // ("CP" or "--" for the 14-bit devices; "--", "P-", "-D" or "PD" for PIC18 devices;
    // "PROTECT", "NO_PROTECT" or "--" for the 12-bit flash devices).
    std::string CP_Status;
    // The result text of the last programming run, as the operation log writes it.
    std::string Pgm_Result_Msg;
    // Start of the current programming run on the monotonic clock, in seconds.
    double Time_Op_Start = 0;
    // An operation command runs: a second one is refused until it has ended.
    bool Operation_Busy = false;

    // Step results of the operation commands and the family procedures ("OK", "NG", "ER",
    // "--", "YB"/"NB" ...): a single board step, the steps of each area, the 14-bit chip
    // erase's list, and the per-area results of the last program or verify run.
    std::string Op_Result;
    std::string PGM_Step_Result, EE_Step_Result, CFG_Step_Result;
    std::string Result_List;
    std::string PGM_Result, EE_Result, CFG_Result;
    // Set only while the extended window's program-memory button runs.
    bool Ext_PGM_Flag = false;
    bool Ext_CFG_Flag = false;
    // After a program-memory verification: the reply index of the last word compared (the
    // program operation takes the calibration word from the reply counted from it), and the
    // calibration word read back from a "12F6" chip, four hexadecimal digits.
    std::int32_t Rx_Position = 0;
    std::string Calib_Read_Text;
    // The answer of the last small question window (1 OK, 2 Cancel).
    std::int16_t Dialog_Answer = 0;
    // What the last configuration verification read, for the verify report: the
    // configuration word(s) and the ID digits when they differ ("OK" when nothing differs;
    // "NG" for a PIC18), and the "12F6" configuration word read when nothing differs.
    std::string Verify_CFG_Text;
    std::string Verify_ID_Text;
    std::string CFG_Read_Text;

    // What the board-resident blank checks and reads found, per area: the AND of the high and
    // of the low bytes of what the board returned, for the callers' erased-chip judgement.
    std::int32_t PGM_And_Hi = 0, PGM_And_Lo = 0;
    std::int32_t EE_And_Hi = 0, EE_And_Lo = 0;
    std::int32_t CFG_And_Hi = 0, CFG_And_Lo = 0;
    std::int32_t ID_And_Hi = 0, ID_And_Lo = 0;
    // The chip's calibration word, high and low byte, kept across an erase.
    std::uint8_t Calib_Word_Hi = 0, Calib_Word_Lo = 0;
    // The 12-bit flash parts' backup copy of their OSCCAL word, kept across an erase.
    std::uint8_t BackupOSC_Word_Hi = 0, BackupOSC_Word_Lo = 0;

    // The area results of the 12-bit flash runs ("BLANK", "WRITTEN", "CALIB", "ERROR"; the
    // program and configuration ones in PGM_Step_Result and CFG_Step_Result), the run's
    // status-line text, the configuration word sent at the head of the program stream and the
    // last program word as the last verification read it back ("0x" and four digits).
    std::string ID_Step_Result, OSCCAL_Step_Result, BackupOSC_Step_Result;
    std::string Status12_Msg;
    std::uint16_t Stream_CFG_Word = 0;
    std::string Verify_Calib_Text;
    // The chip's configuration block of 8 words as last read (17 bytes with the end mark), to
    // be written back after an erase, and its bandgap bits (bits 13-12 of the configuration
    // word, 0 to 3).
    std::vector<std::uint8_t> CFG_Work;
    std::uint8_t BG_Bits = 0;
    // The calibration words after the configuration word as the last configuration-space
    // blank check of a 14-bit flash chip read them.
    std::vector<std::uint16_t> Calib_Words_Read;

    // The configuration block the configuration programming sends: ID and configuration words
    // from CFG_Image, the reserved words and the device ID as read from the chip.
    std::array<std::uint8_t, 28> CFG_Block{};

    // The percentage the PIC18 percentage progress display computed last; kept from one run to
    // the next (0 at start-up).
    std::int32_t Progress_Last_Percent = 0;
    // The device ID the last PIC18 device check read, as its texts show it:
    // "[DEVID1:0x07C0 , DEVID2:0x03]".
    std::string Devid_Text;
    // The two PIC18 device-ID bytes of the last configuration read (revision byte first).
    std::array<std::int32_t, 3> DevID_Bytes{};
    // After a PIC18 configuration read, one mark per configuration word 1 to 7: "o" where the
    // word differs from its erased value, "-" where it equals it.
    std::string CFG_Verify_Marks;
};

} // namespace corvex
