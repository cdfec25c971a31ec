// The blank checks of the 14-bit flash template on devices cut down to eight program words and
// two EEPROM locations: the three exchanges byte for byte, the report box and its lines, and a
// board that does not answer.
#include "families/midrange14/BlankChecks.h"
#include "ui/ops/OperationDispatch.h"

#include "FamilyBench.h"
#include "run/MainCommandClosing.h"

#include <gtest/gtest.h>

namespace corvex::families::midrange14 {
namespace {

using namespace std::chrono_literals;

void cutDown(test::FamilyBench& bench, std::int32_t eeprom) {
    auto& v = bench.app().device.values;
    v.PGM_SIZE_WORD = 8;
    v.EEPROM_BYTE = eeprom;
}

bool startsWith(const std::string& text, std::string_view start) {
    return text.rfind(start, 0) == 0;
}

TEST(BlankAll, ErasedChipByteForByte) {
    test::FamilyBench bench("PIC16F684", PIC16F6XX);
    cutDown(bench, 2);
    Blank_All(bench.app(), PIC16F6XX);
    run::closeMainCommand(bench.app(), run::OperationCommand::Blank);
    EXPECT_EQ(bench.transcript(),
              "> \"nbs\" 00 08\n< \"?\" FF \"@\"\n"
              "> \"nrsd\" 00 02\n< 00 FF 00 FF \"@\"\n"
              "> \"nrsc\" 00 09\n"
              "< \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF 10 85 \"?\" FF\n"
              "> \"@\"\n< \"!R@\"\n");
    EXPECT_TRUE(startsWith(bench.status(), "デバイスは消去されています。\r\n"));
    // The end line was written, or its failure said (this bench has no work folder).
    EXPECT_NE(bench.status().find("LOG_NEW0.txt"), std::string::npos);
    EXPECT_TRUE(bench.host().boxes.empty());
    EXPECT_EQ(bench.app().run.protect.CP_Status, "--");
    EXPECT_TRUE(bench.main().Command_read.Enabled());
    EXPECT_FALSE(bench.app().link.MSCom.PortOpen());
}

// The blank-check button reaches the module of each device; with the continuous programming
// mode on, only the program, blank-check and verify buttons come back.
TEST(BlankAll, TheButtonReachesTheModule) {
    for (const auto& [device, profile] :
         {std::pair{"PIC16F690", &PIC16F6XX}, std::pair{"PIC16F639", &PIC1XF63X},
          std::pair{"PIC16HV616", &PIC12F609}}) {
        test::FamilyBench bench(device, *profile);
        cutDown(bench, 0);
        bench.main().mnuLock.Checked = true;
        EXPECT_EQ(ui::dispatch(bench.app(), device, run::OperationCommand::Blank),
                  ui::DispatchOutcome::Done);
        run::closeMainCommand(bench.app(), run::OperationCommand::Blank);
        EXPECT_EQ(bench.sent().rfind(bench.mode() + "bs", 0), 0u) << device;
        EXPECT_TRUE(startsWith(bench.status(), "デバイスは消去されています。\r\n")) << device;
        EXPECT_TRUE(bench.main().Command_blank.Enabled());
        EXPECT_FALSE(bench.main().Command_read.Enabled());
    }
}

std::string state(bool blank) {
    return blank ? "：　ブランク。　　　　　　　　　　　　　"
                 : "：　消去されていません。　　　　　　　　";
}

// A chip that is not blank: the red text and the box with a line per area the device has.
TEST(BlankAll, ReportBox) {
    struct Case {
        const char* device;
        const Profile* profile;
        std::int32_t eeprom;
        std::uint32_t address; // the cell written
        std::uint16_t value;
        std::string box;
    };
    const std::string pgm = "プログラムメモリ\t";
    const std::string ee = "ＥＥＰＲＯＭデータメモリ\t";
    const std::string cfg = "ＣＯＮＦＩＧ　，　ＩＤ\t";
    for (const Case& c : {
             Case{"PIC16F684", &PIC16F6XX, 2, 0x0003, 0x3FFE,
                  pgm + state(false) + "\r\n" + ee + state(true) + "\r\n" + cfg + state(true) +
                      "\r\n"},
             Case{"PIC12F609", &PIC12F609, 0, 0x0007, 0x0000,
                  pgm + state(false) + "\r\n" + cfg + state(true) + "\r\n"},
             // Protected program memory reads as 0.
             Case{"PIC12F635", &PIC1XF63X, 2, 0x2007, 0x3FBF,
                  pgm + state(false) + "\r\n" + ee + state(true) + "\r\n" + cfg + state(false) +
                      "\r\nこのデバイスはコードプロテクトされています。"},
         }) {
        test::FamilyBench bench(c.device, *c.profile);
        cutDown(bench, c.eeprom);
        bench.chip().program(c.address, c.value);
        Blank_All(bench.app(), *c.profile);
        run::closeMainCommand(bench.app(), run::OperationCommand::Blank);
        EXPECT_TRUE(startsWith(bench.status(), "デバイスは消去されてません。\r\n")) << c.device;
        ASSERT_EQ(bench.host().boxes.size(), 1u) << c.device;
        EXPECT_EQ(bench.host().boxes[0].prompt, c.box) << c.device;
        EXPECT_EQ(bench.host().boxes[0].title, "ブランクチェック");
        EXPECT_EQ(bench.host().boxes[0].style, forms::vbOKOnly | forms::vbExclamation);
    }
}

// An area whose answer does not come whole: the communication error, no box, the other areas
// checked all the same.
TEST(BlankAll, CommunicationError) {
    for (const sim::Fault& fault :
         {sim::Fault::silence("bs"), sim::Fault::wrongEndMark("bs", {'x'}),
          sim::Fault::noEndMark("rsd"), sim::Fault::wrongEndMark("rsd", {'x'}),
          sim::Fault::noEndMark("rsc")}) {
        test::FamilyBench bench("PIC16F684", PIC16F6XX);
        cutDown(bench, 2);
        bench.board().inject(fault);
        Blank_All(bench.app(), PIC16F6XX);
        run::closeMainCommand(bench.app(), run::OperationCommand::Blank);
        EXPECT_TRUE(startsWith(bench.status(), "通信エラーが発生しました。\r\n"));
        EXPECT_TRUE(bench.host().boxes.empty());
        EXPECT_NE(bench.sent().find("nrsc"), std::string::npos);
    }
}

TEST(BlankProgram, WordsAndFailures) {
    test::FamilyBench bench("PIC16F684", PIC16F6XX);
    cutDown(bench, 2);
    EXPECT_EQ(Blank_PGM(bench.app(), bench.profile()), "YB");
    bench.chip().program(0x0007, 0x3FFE);
    EXPECT_EQ(Blank_PGM(bench.app(), bench.profile()), "NB");
    bench.board().inject(sim::Fault::wrongEndMark("bs", {'x'}));
    EXPECT_EQ(Blank_PGM(bench.app(), bench.profile()), "ER");
    EXPECT_EQ(bench.status(),
              "プログラムメモリブランクチェック失敗。　　終了コードを受信できませんでした。 ");
    // A silent board is given up after half a minute.
    bench.board().inject(sim::Fault::silence("bs"));
    const auto start = bench.clock().now();
    EXPECT_EQ(Blank_PGM(bench.app(), bench.profile()), "ER");
    EXPECT_GE(bench.clock().now() - start, 30s);
    EXPECT_LT(bench.clock().now() - start, 31s);
}

TEST(BlankEeprom, AcknowledgesEachSixteenBytesAndJudgesTheDataBytes) {
    test::FamilyBench bench("PIC16F684", PIC16F6XX);
    cutDown(bench, 128);
    EXPECT_EQ(Blank_EE(bench.app(), bench.profile()), "YB");
    const std::string sent = bench.sent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), '@'), 16);
    EXPECT_EQ(bench.app().run.boardAnds.EE_And_Hi, 0x00);
    EXPECT_EQ(bench.app().run.boardAnds.EE_And_Lo, 0xFF);
    bench.chip().setEeprom(127, 0xFE);
    EXPECT_EQ(Blank_EE(bench.app(), bench.profile()), "NB");

    bench.board().inject(sim::Fault::truncate("rsd", 200));
    const auto start = bench.clock().now();
    EXPECT_EQ(Blank_EE(bench.app(), bench.profile()), "ER");
    EXPECT_LT(bench.clock().now() - start, 11s);
    EXPECT_EQ(bench.status(),
              "ＥＥＰＲＯＭデータメモリブランクチェック失敗。　　読み出しデータ不足。 ");
}

TEST(BlankEeprom, DeviceWithoutEepromSendsNothing) {
    test::FamilyBench bench("PIC12F609", PIC12F609);
    EXPECT_EQ(Blank_EE(bench.app(), bench.profile()), "--");
    EXPECT_EQ(bench.transcript(), "");
}

} // namespace
} // namespace corvex::families::midrange14
