#include "families/midrange14/ConfigSpace.h"

#include "FamilyBench.h"

#include <gtest/gtest.h>

#include <array>

using namespace std::string_literals;

namespace corvex::families::midrange14 {
namespace {

constexpr std::string_view kNoChipStatus =
    "マイコンがソケットに正しくセットされていません。 キットの組立て直後の場合は、製作にミスが"
    "ある可能性があります。メニューバー ⇒ ヘルプ ⇒ 製作確認資料をご覧になり確認を行ってください。";
constexpr std::string_view kMismatch =
    "指定しているマイコンとソケットにセットしているマイコンの種類が違います。";
// The status line of a message without extra text: the message and a blank.
constexpr std::string_view kMismatchStatus =
    "指定しているマイコンとソケットにセットしているマイコンの種類が違います。 ";

TEST(DeviceIdCheck, MatchingChip) {
    test::FamilyBench bench("PIC16F684", PIC16F6XX);
    EXPECT_EQ(Device_ID_Check(bench.app(), PIC16F6XX), "OK");
    EXPECT_EQ(bench.status(), "書込みマイコンの種類の確認終了。 ");
    EXPECT_EQ(bench.transcript(),
              "> \"nrsc\" 00 08\n"
              "< \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF 10 85 \"?\" FF\n"
              "> \"@\"\n"
              "< \"@\"\n");
}

// The sheet decides the mode letter and the device field: a sheet that always opens with "n",
// whose field is bits 13-4 of the ID word (a PIC16F684's 0x1085 is then 264, not 132, and so is
// its device ID's in the device table), and the template's, which follows the power-up order.
TEST(DeviceIdCheck, SheetDecidesModeLetterAndDeviceField) {
    Profile sheet = PIC16F6XX;
    sheet.opening.identityMode = ModeLetter::AlwaysVpp;
    sheet.identity.fieldShift = 4;
    test::FamilyBench bench("PIC16F684", sheet);
    bench.app().device.values.POWER_MODE = "VDD";
    EXPECT_EQ(Device_ID_Check(bench.app(), sheet), "OK");
    EXPECT_EQ(bench.transcript().substr(0, 14), "> \"nrsc\" 00 08");
    bench.clearTranscript();
    EXPECT_EQ(Device_ID_Check(bench.app(), PIC16F6XX), "OK") << "bits 13-5: 132";
    EXPECT_EQ(bench.transcript().substr(0, 14), "> \"Nrsc\" 00 08");
}

TEST(DeviceIdCheck, EachModuleKnowsItsDevices) {
    struct Case {
        const char* device;
        const Profile* profile;
    };
    for (const Case& c : {Case{"PIC16F690", &PIC16F6XX}, Case{"PIC16F688", &PIC16F6XX},
                          Case{"PIC12F635", &PIC1XF63X}, Case{"PIC16F639", &PIC1XF63X},
                          Case{"PIC12F609", &PIC12F609}, Case{"PIC16HV616", &PIC12F609}}) {
        test::FamilyBench bench(c.device, *c.profile);
        EXPECT_EQ(Device_ID_Check(bench.app(), *c.profile), "OK") << c.device;
        EXPECT_TRUE(bench.host().boxes.empty()) << c.device;
    }
}

// Only bits 13-5 of the ID word count: the revision and bits 15-14 of the high byte do not.
TEST(DeviceIdCheck, FieldIgnoresRevisionAndTopBits) {
    EXPECT_EQ(PIC16F6XX.identity.fieldOf(0x10, 0x83), 132u);
    EXPECT_EQ(PIC16F6XX.identity.fieldOf(0xD0, 0x83), PIC16F6XX.identity.fieldOf(0x10, 0x83));
    EXPECT_EQ(PIC16F6XX.identity.fieldOf(0x3F, 0xFF), 511u);
    EXPECT_EQ(PIC16F6XX.identity.fieldOf(0x00, 0x1F), 0u);
}

struct IdCase {
    std::uint16_t idWord;
    int answer; // the mismatch box's answer; 0: no box
    const char* result;
    std::string_view status;
};

class DeviceIdWords : public ::testing::TestWithParam<IdCase> {};

TEST_P(DeviceIdWords, ResultStatusAndBox) {
    const IdCase& c = GetParam();
    test::FamilyBench bench("PIC16F684", PIC16F6XX);
    bench.chip().set(0x2006, c.idWord);
    if (c.answer != 0)
        bench.host().answerMsgBox(c.answer);
    EXPECT_EQ(Device_ID_Check(bench.app(), PIC16F6XX), c.result);
    EXPECT_EQ(bench.status(), c.status);
    const auto& boxes = bench.host().boxes;
    if (c.answer == 0) {
        EXPECT_TRUE(boxes.empty());
        return;
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "書込みマイコンの種類の確認");
    EXPECT_EQ(boxes[0].style, 273);
    EXPECT_EQ(boxes[0].prompt, std::string(kMismatch) +
                                   "\r\n\r\n　継続する時は、　　『ＯＫ』　　 を押してください。\r\n"
                                   "　中止する時は、『キャンセル』　を押してください。");
}

INSTANTIATE_TEST_SUITE_P(PIC16F684, DeviceIdWords,
                         ::testing::Values(IdCase{0x1083, 0, "OK",
                                                  "書込みマイコンの種類の確認終了。 "},
                                           IdCase{0x0000, 0, "NG", kNoChipStatus},
                                           IdCase{0x001F, 0, "NG", kNoChipStatus},
                                           IdCase{0x3FFF, forms::vbCancel, "NG", kMismatchStatus},
                                           IdCase{0x1400, forms::vbOK, "OK", kMismatchStatus}));

TEST(DeviceIdCheck, NoChipIsRed) {
    test::FamilyBench bench("PIC16F684", PIC16F6XX);
    bench.chip().set(0x2006, 0x0000);
    Device_ID_Check(bench.app(), PIC16F6XX);
    EXPECT_EQ(bench.main().LabelCmt.ForeColor(), forms::vbRed);
}

TEST(DeviceIdCheck, ShortReplySendsNoAcknowledgement) {
    test::FamilyBench bench("PIC16F684", PIC16F6XX);
    bench.board().inject(sim::Fault::truncate("rsc", 15));
    EXPECT_EQ(Device_ID_Check(bench.app(), PIC16F6XX), "NG");
    EXPECT_EQ(bench.status(), "書込みマイコンの種類の確認失敗。　　読み出しデータ不足。 ");
    EXPECT_EQ(bench.sent(), "nrsc\x00\x08"s);
}

// Also a board that stops after the data: the wait for its end mark has a bound.
TEST(DeviceIdCheck, WrongOrMissingEndMark) {
    for (const sim::Fault& fault :
         {sim::Fault::wrongEndMark("rsc", {0x23}), sim::Fault::noEndMark("rsc"),
          sim::Fault::truncate("rsc", 16)}) {
        test::FamilyBench bench("PIC16F684", PIC16F6XX);
        bench.board().inject(fault);
        EXPECT_EQ(Device_ID_Check(bench.app(), PIC16F6XX), "NG");
        EXPECT_EQ(bench.status(),
                  "モジュールチェック失敗。　　終了コードを受信できませんでした。 ");
    }
}

TEST(DeviceIdCheck, PowerModeLetter) {
    for (const auto& [mode, letter] : {std::pair{"VPP", 'n'}, std::pair{"VDD", 'N'},
                                       std::pair{"", 'N'}, std::pair{"vpp", 'N'}}) {
        test::FamilyBench bench("PIC16F684", PIC16F6XX);
        bench.app().device.values.POWER_MODE = mode;
        Device_ID_Check(bench.app(), PIC16F6XX);
        EXPECT_EQ(bench.sent().substr(0, 4), std::string(1, letter) + "rsc") << mode;
    }
}

} // namespace
} // namespace corvex::families::midrange14
