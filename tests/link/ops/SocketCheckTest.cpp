// The socket check against the emulated board: its read for each algorithm key, the ID table,
// the question on a chip of another type, and its failures.
#include "link/ops/SocketCheck.h"
#include "link/ops/SocketIdTable.h"
#include "support/ChipBench.h"

#include <gtest/gtest.h>

using namespace corvex;
using test::ChipBench;

namespace {

const std::string kRead = std::string("\x00\x08@", 3);

std::string check(ChipBench& bench) {
    return Mod_MCU::Socket_Check(bench.app());
}

struct KeyCase {
    const char* device;
    std::string letters; // after the mode letter
};

class SocketCheckTranscript : public testing::TestWithParam<KeyCase> {};

TEST_P(SocketCheckTranscript, ReadsTheIdWithTheKeysLettersAndPasses) {
    const KeyCase& c = GetParam();
    ChipBench bench(c.device);
    EXPECT_EQ(check(bench), "OK");
    EXPECT_EQ(bench.sent(), bench.mode() + c.letters);
    EXPECT_TRUE(bench.host().boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, SocketCheckTranscript,
                         testing::Values(KeyCase{"PIC16F628A", "rsc" + kRead},
                                         KeyCase{"PIC12F675", "rsc" + kRead},
                                         KeyCase{"PIC16F88", "rsc" + kRead},
                                         KeyCase{"PIC16C715", "rSc" + kRead},
                                         KeyCase{"QX-BRD877", "r8c" + kRead},
                                         // No ID to check: the mode letter alone.
                                         KeyCase{"PIC10F200", ""}, KeyCase{"PIC12C508", ""},
                                         KeyCase{"PIC16C54", ""}, KeyCase{"PIC18F452", ""}),
                         [](const testing::TestParamInfo<KeyCase>& info) {
                             return test::testNameOf(info.param.device);
                         });

TEST(SocketCheck, ExactTranscriptOfTheRead) {
    ChipBench bench("PIC16F628A");
    check(bench);
    EXPECT_EQ(bench.transcript(),
              "> \"nrsc\" 00 08\n"
              "< \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF 10 \"e?\" FF\n"
              "> \"@\"\n"
              "< \"@\"\n");
}

TEST(SocketCheck, IdTableKeysIgnoreTheRevision) {
    EXPECT_EQ(link::socketIdKey(0x10, 0x60), 0x83);
    EXPECT_EQ(link::socketIdKey(0x10, 0x7F), 0x83);
    EXPECT_EQ(link::socketIdKey(0xFF, 0xFF), 0x1FF);
    const std::pair<const char*, std::optional<std::uint16_t>> rows[] = {
        {"PIC12C672", 0x29}, {"PIC16F84", 0x1FF},         {"PIC16F84A", 0x2B},  {"PIC16F87", 0x39},
        {"PIC16F877", 0x4D}, {"PIC16F877A", 0x71},        {"PIC16C715", 0x1FF}, {"PIC16F88", 0x3B},
        {"PIC16F870", 0x68}, {"PIC16F690", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [device, key] : rows)
        EXPECT_EQ(link::expectedSocketId(device), key) << device;
}

TEST(SocketCheck, ChipOfAnotherTypeAsksTheUser) {
    for (const int answer : {forms::vbCancel, forms::vbOK}) {
        ChipBench bench("PIC16F877A");
        bench.chip().set(0x2006, 0x0D60); // a PIC16F877
        bench.host().answerMsgBox(answer);
        EXPECT_EQ(check(bench), answer == forms::vbOK ? "OK" : "NG");
        ASSERT_EQ(bench.host().boxes.size(), 1u);
        EXPECT_EQ(bench.host().boxes[0].title, "書込みマイコンの種類の確認");
        EXPECT_EQ(bench.host().boxes[0].style,
                  forms::vbOKCancel | forms::vbCritical | forms::vbDefaultButton2);
        EXPECT_EQ(bench.status(),
                  "指定しているマイコンとソケットにセットしているマイコンの種類が違います。 ");
    }
}

TEST(SocketCheck, AllOnesPassOnlyWhereNoIdWordIsExpected) {
    ChipBench noId("PIC16F84");
    EXPECT_EQ(check(noId), "OK");
    ChipBench withId("PIC16F84A");
    withId.chip().set(0x2006, 0x3FFF);
    EXPECT_EQ(check(withId), "NG"); // the user closes the question
}

TEST(SocketCheck, EmptySocketIsNotSeated) {
    ChipBench bench("PIC16F628A");
    bench.board().insert(sim::emptySocket(sim::Core::Midrange14));
    EXPECT_EQ(check(bench), "NG");
    EXPECT_EQ(bench.status(),
              "マイコンがソケットに正しくセットされていません。 キットの組立て直後の場"
              "合は、製作にミスがある可能性があります。メニューバー ⇒ ヘルプ ⇒ "
              "製作確認資料をご覧になり確認を行ってください。");
    EXPECT_TRUE(bench.host().boxes.empty());
}

TEST(SocketCheck, DeviceNotInTheTablePasses) {
    ChipBench bench("PIC16F690");
    EXPECT_EQ(check(bench), "OK");
    EXPECT_EQ(bench.status(), "ソケット確認終了。 ");
}

TEST(SocketCheck, FailuresOfTheRead) {
    const std::pair<sim::Fault, std::string> cases[] = {
        {sim::Fault::silence("rsc"), "ソケット確認失敗。　　読み出しデータ不足。 "},
        {sim::Fault::truncate("rsc", 10), "ソケット確認失敗。　　読み出しデータ不足。 "},
        {sim::Fault::noEndMark("rsc"), "ソケット確認失敗。　　終了コードを受信できませんでした。 "},
        {sim::Fault::wrongEndMark("rsc", {'#'}),
         "ソケット確認失敗。　　終了コードを受信できませんでした。 "},
    };
    for (const auto& [fault, status] : cases) {
        ChipBench bench("PIC16F628A");
        bench.board().inject(fault);
        EXPECT_EQ(check(bench), "NG");
        EXPECT_EQ(bench.status(), status);
    }
}

} // namespace
