#pragma once
// The verification of the PIC18 engine: the chip read back and compared with the PC buffers,
// program memory and EEPROM with one line per difference in their views, the ID and
// configuration bytes with a mark per word; and the whole verification behind the verify
// button.

#include "app/App.h"
#include "families/pic18/Profile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvex::families::pic18 {

// Words 0 to LastAddressOfUserCodeForPIC18_Word - 1, every one of them; "OK" or "NG". At most
// 101 difference lines.
std::string Verify_PGM(App& app, const Profile& profile);
// Bytes 0 to count - 1 of the data EEPROM against EE_Buffer, a line in the EEPROM view for
// each that differs: "OK" or "NG".
std::string verifyEeprom(App& app, const Profile& profile, std::size_t count);
// verifyEeprom of bytes 0 to LastAddressOfUserDataForPIC18_Byte - 1.
std::string Verify_EE(App& app, const Profile& profile);
// What the configuration verification found: its result ("OK" or "NG") and, for the report,
// the ID ("OK", " ERROR" for a reply without its end mark, or "0x" and the low digit of each
// ID byte read) and the configuration words ("OK" or "NG").
struct ConfigVerify {
    std::string result;
    std::string ID_Verify_Result{};
    std::string CFG_Verify_Result{};
};
// The ID bytes (their low four bits) and configuration words 1 to 7 (the bits of CFG_Mask
// but those the sheet leaves out);
// leaves run.report.CFG_Verify_Marks ("o" matches, "x" differs) and, when both replies came
// whole, run.protect.CP_Status.
ConfigVerify Verify_CFG(App& app, const Profile& profile);
// The first step of a verification after the device check: the run's verify results cleared,
// the code-protect state taken afresh, the ID and configuration verified (CFG_Result). nullopt
// when the chip is code-protected (a protected data EEPROM alone only where the sheet says
// so), after its status text and box; programProtected is the status text for program memory
// protected alone.
std::optional<ConfigVerify> verifyConfigFirst(App& app, const Profile& profile,
                                              std::string_view programProtected);
// The end of a verification that got past the device check and the code-protect stop: the
// three results joined in run.steps.Result_List, the verdict on the status line with the
// report box (report) when an area differs, a pause and the log line.
void verifyEnds(App& app, const std::string& report);
// The verify button's operation: device check, configuration, then program memory and the
// EEPROM (when the profile's chips have one) unless the chip is code-protected; the status
// line, the report box on a difference, the log line; the controls locked meanwhile (the frame
// that started it releases the port).
void Verify_All(App& app, const Profile& profile);

// Whether configuration word `read` holds what `expected` holds in the bits of mask.
bool configWordMatches(std::int32_t expected, std::int32_t read, std::int32_t mask);

// The report box's text of a verification with a difference: a line for each area the
// profile's chips have, then the marks and the ID.
std::string verifyReport(const Profile& profile, std::string_view pgm, std::string_view ee,
                         std::string_view cfg, std::string_view marks, std::string_view id);

} // namespace corvex::families::pic18
