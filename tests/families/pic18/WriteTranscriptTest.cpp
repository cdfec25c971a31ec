// Byte-exact transcripts of the writers and verifiers of the PIC18 engine, on a device made
// small (16 program words, 4 EEPROM bytes).

#include "families/pic18/Verify.h"
#include "families/pic18/Write.h"

#include "support/Pic18Bench.h"

#include <gtest/gtest.h>

using namespace corvex;

namespace {

class Pic18WriteTranscript : public testing::Test {
protected:
    Pic18WriteTranscript() {
        App& app = bench.app();
        app.device.values.PGM_SIZE_WORD = 16;
        app.device.values.EEPROM_BYTE = 4;
        app.buffers.LastAddressOfUserCodeForPIC18_Word = 16;
        app.buffers.LastAddressOfUserDataForPIC18_Byte = 2;
        app.buffers.PGM_Buffer[0] = 0x12; // word 0: 0x1234
        app.buffers.PGM_Buffer[1] = 0x34;
        app.buffers.EE_Buffer[0] = 0x5A;
        app.buffers.EE_Buffer[1] = 0xA5;
        app.buffers.ID_Buffer = {1, 2, 3, 4, 5, 6, 7, 8};
    }

    std::string transcript() { return bench.transcript(); }

    test::Pic18Bench bench{"PIC18F1320"};
};

const std::string kErased8 = "FF FF FF FF FF FF FF FF";
const std::string kErased16 = kErased8 + " " + kErased8;

// 0x000000, the block count - 1 (two bytes), the write buffer in 8-byte units; then a block of
// 8 bytes in chip order on each request, and the board's "@".
TEST_F(Pic18WriteTranscript, ProgramMemory) {
    EXPECT_EQ(families::pic18::Write_PGM(bench.app(), families::pic18::kPIC18F1320), "OK");
    EXPECT_EQ(transcript(), "> \"nXwes\" 00 00 00 00 03 01\n"
                            "< \"R\"\n> \"4\" 12 FF FF FF FF FF FF\n"
                            "< \"R\"\n> " +
                                kErased8 +
                                "\n"
                                "< \"R\"\n> " +
                                kErased8 +
                                "\n"
                                "< \"R\"\n> " +
                                kErased8 +
                                "\n"
                                "< \"@\"\n");
}

// The bytes in use (2 of 4), one on each request.
TEST_F(Pic18WriteTranscript, Eeprom) {
    families::pic18::Write_EE(bench.app(), families::pic18::kPIC18F1320);
    EXPECT_EQ(transcript(), "> \"nXwed\" 00 00 01 00 00 02\n"
                            "< \"R\"\n> \"Z\"\n"
                            "< \"R\"\n> A5\n"
                            "< \"@\"\n");
}

// 11 in both fields; the ID bytes, then each configuration word low byte first.
TEST_F(Pic18WriteTranscript, IdAndConfiguration) {
    families::pic18::Write_CFG(bench.app(), families::pic18::kPIC18F1320);
    EXPECT_EQ(transcript(), "> \"nXwec\" 00 00 0B 00 00 0B\n"
                            "< \"R\"\n> 01 02\n< \"R\"\n> 03 04\n< \"R\"\n> 05 06\n"
                            "< \"R\"\n> 07 08\n< \"R\"\n> 00 CF\n< \"R\"\n> 0F 1F\n"
                            "< \"R\"\n> 00 80\n< \"R\"\n> 85 00\n< \"R\"\n> 03 C0\n"
                            "< \"R\"\n> 03 E0\n< \"R\"\n> 03 \"@\"\n"
                            "< \"@\"\n");
}

// One word more is asked for than taken; what the board sends after the last chunk taken is
// left for the next opening to drop.
TEST_F(Pic18WriteTranscript, VerifyProgramMemory) {
    // Word 0 is not written.
    EXPECT_EQ(families::pic18::Verify_PGM(bench.app(), families::pic18::kPIC18F1320), "NG");
    EXPECT_EQ(transcript(), "> \"nXrsp\" 00 00 01 00 00 22\n"
                            "< " +
                                kErased16 +
                                "\n> \"@\"\n"
                                "< " +
                                kErased16 +
                                "\n> \"@\"\n"
                                "< FF FF \"@\"\n");
}

TEST_F(Pic18WriteTranscript, VerifyEeprom) {
    families::pic18::Verify_EE(bench.app(), families::pic18::kPIC18F1320);
    EXPECT_EQ(transcript(), "> \"nXrsd\" 00 00 01 00 00 02\n"
                            "< FF FF \"@\"\n");
}

// The ID and the configuration bytes, each with its own opening.
TEST_F(Pic18WriteTranscript, VerifyIdAndConfiguration) {
    families::pic18::Verify_CFG(bench.app(), families::pic18::kPIC18F1320);
    EXPECT_EQ(transcript(), "> \"nXrsc \" 00 01 00 00 10\n"
                            "< " +
                                kErased16 +
                                "\n> \"@\"\n< \"@\"\n"
                                "> \"nXrsc0\" 00 01 00 00 10\n"
                                "< 00 CF 0F 1F 00 80 85 00 03 C0 03 E0 03 \"@\" FF FF\n"
                                "> \"@\"\n< \"@\"\n");
}

} // namespace
