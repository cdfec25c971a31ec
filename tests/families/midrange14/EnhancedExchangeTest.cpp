// The enhanced midrange modules on the wire: byte-exact transcripts of the read operation over
// the three modules and their read frames (the chunks go out exactly as the whole reply does),
// and the device check of each module's devices, which drops what waits before and after its
// mode letter.
#include "families/midrange14/AreaReads.h"
#include "families/midrange14/ConfigSpace.h"

#include "EnhancedBench.h"
#include "run/MainCommandClosing.h"

#include <gtest/gtest.h>

namespace corvex::families::midrange14 {
namespace {

struct FrameCase {
    const char* device;
    const Profile* sheet;
    const char* idWord; // word 6 as the transcript shows it
};

class EnhancedReadFrames : public ::testing::TestWithParam<FrameCase> {};

// 16 program words, 2 EEPROM locations: the whole reply and the chunks alike.
TEST_P(EnhancedReadFrames, ReadOperationByteForByte) {
    const FrameCase& c = GetParam();
    test::EnhancedBench bench(c.device);
    ASSERT_EQ(&bench.profile(), c.sheet);
    auto& values = bench.app().device.values;
    values.PGM_SIZE_WORD = 16;
    values.EEPROM_BYTE = 2;
    bench.chip().set(0x000F, 0x0123);
    bench.chip().setEeprom(1, 0x5A);
    Read_All(bench.app(), *c.sheet);
    run::closeMainCommand(bench.app(), run::OperationCommand::Read);
    const std::string erased8 =
        "\"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF";
    EXPECT_EQ(bench.transcript(),
              "> \"nrsc\" 00 08\n"
              "< \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF " +
                  std::string(c.idWord) +
                  " \"?\" FF\n"
                  "> \"@\"\n< \"@\"\n"
                  "> \"nrsp\" 00 10\n"
                  "< " +
                  erased8 +
                  "\n> \"@\"\n"
                  "< \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF 01 \"#\"\n"
                  "> \"@\"\n< \"@\"\n"
                  "> \"nrsd\" 00 02\n"
                  "< 00 FF 00 \"Z@\"\n"
                  "> \"nrsc\" 00 0A\n"
                  "< \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF " +
                  c.idWord +
                  " \"?\" FF\n"
                  "> \"@\"\n< \"?\" FF \"*L@\"\n> \"@\"\n");
    EXPECT_EQ(bench.app().buffers.PGM_Buffer[30], 0x01);
    EXPECT_EQ(bench.app().buffers.PGM_Buffer[31], 0x23);
    EXPECT_EQ(bench.app().buffers.EE_Buffer[3], 0x5A);
    EXPECT_TRUE(bench.status().starts_with("読み出し完了。 ")) << bench.status();
}

INSTANTIATE_TEST_SUITE_P(Modules, EnhancedReadFrames,
                         ::testing::Values(FrameCase{"PIC16F1937", &PIC16F19xx, "\"#\" 85"},
                                           FrameCase{"PIC16F1827", &PIC1XF18XX, "\"'\" A5"},
                                           FrameCase{"PIC16F1939", &PIC16F1939, "\"#\" C5"}),
                         [](const ::testing::TestParamInfo<FrameCase>& info) {
                             return std::string(info.param.device);
                         });

struct IdCase {
    const char* device;
    std::uint16_t idWord;
    int answer; // the wrong-chip box's answer; 0: no box
    const char* result;
    const char* status;
    // The board answers the mode letter with a stray byte, which the check drops before its
    // letters go out.
    bool strayAfterModeLetter = false;
};

// The device field is the word's bits 13-5 in every module: the five revision bits, also the
// highest, never make another device.
constexpr IdCase kIdCases[] = {
    {"PIC16F1827", 0x27A5, 0, "OK", "書込みマイコンの種類の確認終了。 "},
    {"PIC16LF1827", 0x28A0, 0, "OK", "書込みマイコンの種類の確認終了。 "},
    {"PIC12F1822", 0x2704, 0, "OK", "書込みマイコンの種類の確認終了。 "},
    {"PIC16F1829", 0x27FF, 0, "OK", "書込みマイコンの種類の確認終了。 "},
    {"PIC16F1933", 0x2310, 0, "OK", "書込みマイコンの種類の確認終了。 "},
    {"PIC16F1939", 0x23DF, 0, "OK", "書込みマイコンの種類の確認終了。 "},
    {"PIC16LF1938", 0x24A1, 0, "OK", "書込みマイコンの種類の確認終了。 "},
    {"PIC16F1937", 0x2385, 0, "OK", "書込みマイコンの種類の確認終了。 ", true},
    {"PIC16F1939", 0x23C5, 0, "OK", "書込みマイコンの種類の確認終了。 ", true},
    {"PIC16F1827", 0x27A5, 0, "OK", "書込みマイコンの種類の確認終了。 ", true},
    // A PIC16F1826 where a PIC16F1827 is chosen; the LF part of the same device.
    {"PIC16F1827", 0x2785, forms::vbCancel, "NG",
     "指定しているマイコンとソケットにセットしているマイコンの種類が違います。 "},
    {"PIC16F1939", 0x24C3, forms::vbOK, "OK",
     "指定しているマイコンとソケットにセットしているマイコンの種類が違います。 "},
    {"PIC16F1937", 0x3FFF, forms::vbCancel, "NG",
     "指定しているマイコンとソケットにセットしているマイコンの種類が違います。 "},
    // Bits 13-5 all clear: no chip seated.
    {"PIC12F1822", 0x001F, 0, "NG",
     "マイコンがソケットに正しくセットされていません。 キットの組立て直後の場合は、製作にミスが"
     "ある可能性があります。メニューバー ⇒ ヘルプ ⇒ "
     "製作確認資料をご覧になり確認を行ってください。"},
};

class EnhancedDeviceCheck : public ::testing::TestWithParam<IdCase> {};

TEST_P(EnhancedDeviceCheck, DeviceFieldOfTheIdWord) {
    const IdCase& c = GetParam();
    test::EnhancedBench bench(c.device);
    bench.setConfig(6, c.idWord);
    if (c.strayAfterModeLetter)
        bench.board().inject(sim::Fault::garbage("n", {0x55}));
    if (c.answer != 0)
        bench.host().answerMsgBox(c.answer);
    EXPECT_EQ(Device_ID_Check(bench.app(), bench.profile()), c.result);
    EXPECT_EQ(bench.status(), c.status);
    EXPECT_EQ(bench.host().boxes.size(), c.answer != 0 ? 1u : 0u);
    EXPECT_EQ(bench.sent(), std::string("nrsc\0\x08@", 7));
}

INSTANTIATE_TEST_SUITE_P(IdWords, EnhancedDeviceCheck, ::testing::ValuesIn(kIdCases));

// Read_CFG shows the word from bit 4 up and the five revision bits: 0x23C5 is "23C", "005".
TEST(EnhancedDeviceLabels, DeviceAndRevision) {
    test::EnhancedBench bench("PIC16F1939");
    bench.setConfig(6, 0x23D5);
    EXPECT_EQ(Read_CFG(bench.app(), bench.profile()), "OK");
    EXPECT_EQ(bench.main().Lbl_ID_Dev.Caption(), "23D");
    EXPECT_EQ(bench.main().Lbl_ID_Rev.Caption(), "015");
}

} // namespace
} // namespace corvex::families::midrange14
