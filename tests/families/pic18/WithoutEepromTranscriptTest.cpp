// Byte-exact transcripts of the whole-chip operations of the module without data EEPROM
// (PIC18F2450), on the device made small (16 program words): the conversation goes from the
// program memory straight to the ID and configuration area, with no "X" "r" "s" "d".

#include "families/pic18/Modules.h"

#include "run/MainCommandClosing.h"
#include "support/Pic18Bench.h"
#include "support/Pic18Transcripts.h"

#include <gtest/gtest.h>

using namespace corvex;

namespace {

class Pic18WithoutEepromTranscript : public testing::Test {
protected:
    Pic18WithoutEepromTranscript() {
        App& app = bench.app();
        app.device.values.PGM_SIZE_WORD = 16;
        app.buffers.LastAddressOfUserCodeForPIC18_Word = 8;
        bench.chip().set(0x000000, 0x12);
        bench.chip().set(0x000001, 0x34);
    }

    std::string transcript() { return bench.transcript(); }

    test::Pic18Bench bench{"PIC18F2450"};
};

using test::kErased16;
// The device ID 0x2420 with revision 3, low byte first.
const std::string kDeviceCheck = "> \"nXrsc?\" FF FF 00 00 02\n"
                                 "< \"#$@\"\n";
// The 16 configuration bytes of an erased PIC18F2450.
const std::string kConfig16 = "00 05 1F 1F 00 82 85 00 03 \"@\" 03 \"`\" 03 \"@\" FF FF";

// Program memory in two chunks; the mode letter of the configuration side's opening follows
// the last chunk's "@" and drops the board's end mark.
TEST_F(Pic18WithoutEepromTranscript, ReadAll) {
    families::pic18::kModulePIC18F2450.Read_All(bench.app());
    run::closeMainCommand(bench.app(), run::OperationCommand::Read, run::ControlsBack::BothWindows);
    EXPECT_EQ(transcript(), kDeviceCheck +
                                "> \"nXrsp\" 00 00 01 00 00 \" \"\n"
                                "< 12 \"4\" FF FF FF FF FF FF FF FF FF FF FF FF FF FF\n"
                                "> \"@\"\n"
                                "< " +
                                kErased16 +
                                "\n"
                                "> \"@n\"\n"
                                "< \"@\"\n" +
                                test::configSideRead("", kConfig16, "\"#$\""));
    EXPECT_EQ(bench.status(),
              "リード..........リード終了。　 コードメモリ、にデーターが書かれています。");
}

// The ID and configuration, then program memory: 8 words asked for with one more, the 16
// bytes of the 8 taken; the rest is left to the next opening.
TEST_F(Pic18WithoutEepromTranscript, VerifyAll) {
    App& app = bench.app();
    app.buffers.PGM_Buffer[0] = 0x34;
    app.buffers.PGM_Buffer[1] = 0x12;
    families::pic18::kModulePIC18F2450.Verify_All(app);
    run::closeMainCommand(app, run::OperationCommand::Verify, run::ControlsBack::BothWindows);
    EXPECT_EQ(transcript(), kDeviceCheck +
                                "> \"nXrsc \" 00 01 00 00 10\n"
                                "< " +
                                kErased16 +
                                "\n"
                                "> \"@\"\n"
                                "< \"@\"\n"
                                "> \"nXrsc0\" 00 01 00 00 10\n"
                                "< " +
                                kConfig16 +
                                "\n"
                                "> \"@\"\n"
                                "< \"@\"\n"
                                "> \"nXrsp\" 00 00 01 00 00 12\n"
                                "< 12 \"4\" FF FF FF FF FF FF FF FF FF FF FF FF FF FF\n"
                                "> \"@\"\n"
                                "< FF FF \"@\"\n");
    EXPECT_EQ(app.run.steps.PGM_Result + app.run.steps.EE_Result, "OKOK");
    EXPECT_EQ(bench.status(), "ベリファイは正常終了しました。 ");
}

} // namespace
