// Program memory and data EEPROM verification of the 14-bit flash template against chips set
// up in the emulated socket: the exchanges byte for byte, the difference lines and their
// limit, and the end mark.
#include "families/midrange14/Verification.h"

#include "FamilyBench.h"
#include "support/Occurrences.h"

#include <gtest/gtest.h>

namespace corvex::families::midrange14 {
namespace {

// A PIC16F684 cut down to words program words and two EEPROM locations; the chip's words and
// PGM_Buffer hold the same values, the EEPROM 0xFF and 0x5A in both.
class AreaVerify : public ::testing::Test {
protected:
    void SetUp() override { cutDown(8); }

    void cutDown(std::int32_t words) {
        auto& v = bench.app().device.values;
        v.PGM_SIZE_WORD = words;
        v.EEPROM_BYTE = 2;
        for (std::uint32_t w = 0; w < static_cast<std::uint32_t>(words); ++w)
            setWord(w, static_cast<std::uint16_t>(0x3400 + w));
        bench.chip().setEeprom(1, 0x5A);
        bench.app().buffers.EE_Buffer[1] = 0xFF;
        bench.app().buffers.EE_Buffer[3] = 0x5A;
        bench.main().RichTxtPgmMem.Text = "";
        bench.main().rText_EepromMem.Text = "";
    }
    void setWord(std::uint32_t w, std::uint16_t value) {
        bench.chip().set(w, value);
        auto& buffer = bench.app().buffers.PGM_Buffer;
        buffer[2 * w] = static_cast<std::uint8_t>(value >> 8);
        buffer[2 * w + 1] = static_cast<std::uint8_t>(value);
    }
    std::string programView() { return bench.main().RichTxtPgmMem.Text(); }
    std::string eepromView() { return bench.main().rText_EepromMem.Text(); }

    test::FamilyBench bench{"PIC16F684", PIC16F6XX};
};

TEST_F(AreaVerify, MatchingChipByteForByte) {
    EXPECT_EQ(Verify_PGM(bench.app(), bench.profile()), "OK");
    EXPECT_EQ(bench.transcript(),
              "> \"nrsp\" 00 08\n"
              "< \"4\" 00 \"4\" 01 \"4\" 02 \"4\" 03 \"4\" 04 \"4\" 05 \"4\" 06 "
              "\"4\" 07\n"
              "> \"@\"\n< \"@\"\n");
    EXPECT_EQ(bench.app().run.stream.Rx_Position, 14);
    bench.clearTranscript();
    EXPECT_EQ(Verify_EE(bench.app(), bench.profile(), "OK"), "OK");
    EXPECT_EQ(bench.transcript(), "> \"nrsd\" 00 02\n< 00 FF 00 \"Z@\"\n");
    EXPECT_EQ(programView() + eepromView(), "");
}

TEST_F(AreaVerify, OneDifferingWord) {
    cutDown(0x130);
    bench.chip().set(0x0123, 0x2805);
    bench.app().buffers.PGM_Buffer[0x246] = 0x3F;
    bench.app().buffers.PGM_Buffer[0x247] = 0xFF;
    EXPECT_EQ(Verify_PGM(bench.app(), bench.profile()), "NG");
    EXPECT_EQ(programView(), "Error　 アドレス:0x0123 , 正:0x3FFF , 誤:0x2805\r\n");
    EXPECT_EQ(bench.app().run.stream.Rx_Position, 2 * (0x130 - 1));
}

// 101 lines, then the note with two line ends; the words after the 101st are not compared.
TEST_F(AreaVerify, ListingStopsAfter101Lines) {
    cutDown(200);
    for (std::uint32_t w = 0; w < 150; ++w)
        bench.chip().set(w, 0x0000);
    EXPECT_EQ(Verify_PGM(bench.app(), bench.profile()), "NG");
    const std::string view = programView();
    EXPECT_EQ(test::occurrences(view, "Error　"), 101u);
    EXPECT_TRUE(view.ends_with("誤:0x0000\r\nこれ以降もエラーがある可能性があります。\r\n\r\n"));
    EXPECT_NE(view.find("アドレス:0x0064 "), std::string::npos);
    EXPECT_EQ(view.find("アドレス:0x0065 "), std::string::npos);
    EXPECT_EQ(bench.status(), "プログラムメモリ ベリファイエラー。 ");
    EXPECT_EQ(bench.app().run.stream.Rx_Position, 2 * 99);
}

// Every word matches, but the byte after them is not "@"; a board that stops sending.
TEST_F(AreaVerify, ProgramReplyWithoutEndMark) {
    bench.board().inject(sim::Fault::wrongEndMark("rsp", {0x00}));
    EXPECT_EQ(Verify_PGM(bench.app(), bench.profile()), "NG");
    EXPECT_EQ(programView(), "");
    bench.board().inject(sim::Fault::truncate("rsp", 5));
    EXPECT_EQ(Verify_PGM(bench.app(), bench.profile()), "NG");
    EXPECT_EQ(bench.status(), "プログラムメモリ ベリファイ失敗。　　読み出しデータ不足。 ");
}

TEST_F(AreaVerify, EepromDataBytesOnly) {
    struct Case {
        std::uint8_t chipData;
        std::string_view earlier;
        std::optional<sim::Fault> fault;
        std::string_view result;
        std::string_view view;
        std::string_view status;
    };
    const std::string noEndMark =
        "ＥＥＰＲＯＭデータメモリの ベリファイエラー。  終了コードを受信できませんでした。 ";
    for (const Case& c : {
             Case{0x5A, "OK", {}, "OK", "", "ベリファイ中..........データメモリー "},
             Case{0xFF,
                  "OK",
                  {},
                  "NG",
                  "Error　 アドレス:0x0001 , 正:0x5A , 誤:0xFF\r\n",
                  "ベリファイ中..........データメモリー "},
             // An "NG" of an earlier step stays.
             Case{0x5A, "NG", {}, "NG", "", "ベリファイ中..........データメモリー "},
             Case{0x5A, "OK", sim::Fault::wrongEndMark("rsd", {0x00}), "NG", "", noEndMark},
             Case{0x5A, "OK", sim::Fault::truncate("rsd", 3), "NG", "",
                  "ＥＥＰＲＯＭデータメモリの ベリファイエラー。  読み出しデータ不足。 "},
         }) {
        bench.chip().setEeprom(1, c.chipData);
        bench.main().rText_EepromMem.Text = "";
        if (c.fault)
            bench.board().inject(*c.fault);
        EXPECT_EQ(Verify_EE(bench.app(), bench.profile(), c.earlier), c.result) << c.view;
        EXPECT_EQ(eepromView(), c.view);
        EXPECT_EQ(bench.status(), c.status);
    }
}

// The high byte the board sends for a location is not compared.
TEST_F(AreaVerify, EepromHighByteIgnored) {
    bench.app().buffers.EE_Buffer[2] = 0x12;
    EXPECT_EQ(Verify_EE(bench.app(), bench.profile(), "OK"), "OK");
}

TEST(AreaVerifyWithoutEeprom, NothingSent) {
    test::FamilyBench bench("PIC12F609", PIC12F609);
    EXPECT_EQ(Verify_EE(bench.app(), bench.profile(), "OK"), "--");
    EXPECT_EQ(bench.transcript(), "");
    EXPECT_EQ(bench.status(), "このデバイスは、ＥＥＰＲＯＭデータメモリを内蔵していません。 ");
}

} // namespace
} // namespace corvex::families::midrange14
