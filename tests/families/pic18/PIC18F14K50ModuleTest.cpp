// What the PIC18F14K50 module's sheet changes in the engine, against the chips of its group in
// the emulator: the device check of two 0xFF ID bytes, the data EEPROM erase under "k" (inside
// the programming run, after the consent to overwrite), the pauses of the block erase and of
// the ID and configuration write, and the configuration bit the verification leaves out.
#include "families/pic18/DeviceCheck.h"
#include "families/pic18/Erase.h"
#include "families/pic18/Modules.h"
#include "families/pic18/Verify.h"
#include "ui/ops/OperationFrame.h"
#include "ui/windows/frmExtend_Program.h"

#include "support/Occurrences.h"
#include "support/OverwriteAnswer.h"
#include "support/Pic18Bench.h"
#include "support/QuietBefore.h"

#include <gtest/gtest.h>

#include <vector>

using namespace corvex;

namespace {

using run::OperationCommand;

void setDeviceId(sim::Chip& chip, std::uint8_t low, std::uint8_t high) {
    chip.set(0x3FFFFE, low);
    chip.set(0x3FFFFF, high);
}

// The device-ID replies the check meets, on this module's sheet and on the template's.
TEST(PIC18F14K50_DeviceCheck, IdentityCases) {
    struct Case {
        const families::pic18::Profile* sheet;
        std::uint8_t low, high;
        const char* result;
        const char* status;
        std::size_t boxes;
    };
    const Case cases[] = {
        // The chip of the group, whatever its revision bits.
        {&families::pic18::kPIC18F14K50, 0x7F, 0x47, "OK", "書込みマイコンの種類の確認終了。 ", 0},
        // Two 0xFF bytes: no answer from a chip, said at once without the box.
        {&families::pic18::kPIC18F14K50, 0xFF, 0xFF, "NG", "モジュールチェック失敗 ", 0},
        // The template takes them for another device and asks.
        {&families::pic18::kPIC18F2455, 0xFF, 0xFF, "NG",
         "指定しているマイコンとソケットにセットしているマイコンの種類が違います。"
         "[DEVID1:0xFFE0 , DEVID2:0x1F] ",
         1},
        // One 0xFF byte is an ID like any other.
        {&families::pic18::kPIC18F14K50, 0xFF, 0x47, "NG",
         "指定しているマイコンとソケットにセットしているマイコンの種類が違います。"
         "[DEVID1:0x47E0 , DEVID2:0x1F] ",
         1},
        {&families::pic18::kPIC18F14K50, 0x00, 0x00, "NG",
         "マイコンがソケットに正しくセットされていません。 キットの組立て直後の場合は、製作にミ"
         "スがある可能性があります。メニューバー ⇒ ヘルプ ⇒ "
         "製作確認資料をご覧になり確認を行ってください。　　[DEVID1:0x0000 , DEVID2:0x00]",
         0},
    };
    for (const Case& c : cases) {
        test::Pic18Bench bench("PIC18F14K50");
        setDeviceId(bench.chip(), c.low, c.high);
        bench.app().run.identity.Devid_Text = "before";
        EXPECT_EQ(families::pic18::Device_ID_Check(bench.app(), *c.sheet), c.result) << c.status;
        EXPECT_EQ(bench.status(), c.status);
        EXPECT_EQ(bench.host().boxes.size(), c.boxes) << c.status;
        if (c.low == 0xFF && c.high == 0xFF && c.boxes == 0) {
            EXPECT_EQ(bench.app().frmMain().LabelCmt.ForeColor(), forms::vbRed);
            EXPECT_EQ(bench.app().run.identity.Devid_Text, "before");
        }
    }
}

// The data EEPROM erase: "X" "b" "k" and the device's EEPROM erase values.
TEST(PIC18F14K50_Erase, TheEepromEraseTakesK) {
    test::Pic18Bench bench("PIC18F14K50");
    bench.chip().setEeprom(9, 0x00);
    EXPECT_EQ(families::pic18::Erase_EE(bench.app(), families::pic18::kPIC18F14K50), "OK");
    EXPECT_EQ(bench.transcript(), "> \"nXbk\" 00 00 00 04 84 84\n"
                                  "< \"@\"\n");
    EXPECT_EQ(bench.chip().readEeprom(9), 0xFF);
    EXPECT_EQ(bench.status(), "ＥＥＰＲＯＭデータメモリー消去..........成功しました。 ");
}

// The block erase waits 1 ms after its "d" where the template waits 5 ms; the value writes keep
// their 5 ms.
TEST(PIC18F14K50_Erase, TheBlockEraseWaitsAMillisecondAfterItsLetter) {
    const std::string lastBlock("\x05\x02\x02", 3);
    for (const auto* sheet : {&families::pic18::kPIC18F14K50, &families::pic18::kPIC18F2455}) {
        test::Pic18Bench bench("PIC18F14K50");
        EXPECT_EQ(families::pic18::Erase_Block(bench.app(), *sheet), "OK");
        EXPECT_EQ(bench.app().run.steps.Result_List, "OK OK OK ");
        const sim::Micros pause = test::quietBefore(bench.board().transcript(), lastBlock);
        if (sheet == &families::pic18::kPIC18F14K50) {
            EXPECT_GE(pause, std::chrono::milliseconds(1));
            EXPECT_LT(pause, std::chrono::milliseconds(5));
        } else {
            EXPECT_GE(pause, std::chrono::milliseconds(5));
        }
        EXPECT_GE(test::quietBefore(bench.board().transcript(), "\x04\x80\x80"),
                  std::chrono::milliseconds(5));
    }
}

// Bit 5 of configuration byte 0x300002 takes no part in the verification, and the value to
// program keeps it; the template compares it.
TEST(PIC18F14K50_Verify, ConfigurationBitLeftOutOfTheComparisonOnly) {
    struct Case {
        const families::pic18::Profile* sheet;
        std::uint8_t chipByte2;
        const char* result;
        const char* marks;
    };
    const Case cases[] = {
        {&families::pic18::kPIC18F14K50, 0x1F, "OK", "ooooooo"},
        {&families::pic18::kPIC18F14K50, 0x3F, "OK", "ooooooo"},
        {&families::pic18::kPIC18F14K50, 0x0F, "NG", "oxooooo"},
        {&families::pic18::kPIC18F2455, 0x1F, "NG", "oxooooo"},
    };
    for (const Case& c : cases) {
        test::Pic18Bench bench("PIC18F14K50");
        auto& config = bench.app().device.values.config;
        for (std::size_t n = 1; n <= 7; ++n)
            config.CFG_Value[n] = config.CFG_Default[n];
        config.CFG_Value[2] = 0x1F3F;
        config.CFG_Mask[2] = 0x1F3F;
        std::fill_n(bench.app().buffers.ID_Buffer.begin(), 8, 0xFF);
        bench.chip().set(0x300002, c.chipByte2);
        EXPECT_EQ(families::pic18::Verify_CFG(bench.app(), *c.sheet).result, c.result)
            << int(c.chipByte2);
        EXPECT_EQ(bench.app().run.report.CFG_Verify_Marks, c.marks) << int(c.chipByte2);
        EXPECT_EQ(config.CFG_Value[2], 0x1F3F);
    }
}

// The program button's run erases the data EEPROM twice under "k" and then the chip, after
// the device check, the blank check and the consent, with 100 ms after each configuration pair.
TEST(PIC18F14K50_Program, TheEepromIsErasedInsideTheRun) {
    test::Pic18Bench bench("PIC18F14K50");
    App& app = bench.app();
    test::fillPic18Image(app);
    bench.chip().setEeprom(200, 0x55);
    test::answerOverwrite(bench.host(), true);
    ui::runMainCommand(app, OperationCommand::Program);
    EXPECT_EQ(app.run.counters.Pass_Count, 1);
    EXPECT_EQ(bench.host().shownModal, std::vector<std::string>{"frmHint"});
    const std::string sent = bench.sent();
    const std::size_t check = sent.find("Xrsc?");
    const std::size_t blank = sent.find("Xbs");
    const std::size_t firstK = sent.find("nXbk");
    const std::size_t secondK = sent.find("nXbk", firstK + 1);
    const std::size_t chip = sent.find("nXbd");
    ASSERT_NE(secondK, std::string::npos);
    EXPECT_LT(check, blank);
    EXPECT_LT(blank, firstK);
    EXPECT_LT(secondK, chip);
    EXPECT_EQ(sent.find("nXbk", secondK + 1), std::string::npos);
    EXPECT_LT(chip, sent.find("Xwes"));
    EXPECT_EQ(bench.chip().readEeprom(200), 0xFF);
    EXPECT_EQ(bench.chip().readEeprom(5), 0x12);
    // The pairs of the ID and configuration write: the ID bytes 1 to 8 first.
    EXPECT_GE(test::quietBefore(bench.board().transcript(), "\x03\x04"),
              std::chrono::milliseconds(100));
    EXPECT_GE(test::quietBefore(bench.board().transcript(), "\x0E\x1E"),
              std::chrono::milliseconds(100));
}

// A wrong chip, a cancelled question or a failed device check leaves the data EEPROM as it was:
// no erase goes out before the consent.
TEST(PIC18F14K50_Program, TheEepromSurvivesARunThatStopsBeforeTheErase) {
    enum class Stop { Cancel, CloseBox, OtherChip };
    for (const Stop stop : {Stop::Cancel, Stop::CloseBox, Stop::OtherChip}) {
        test::Pic18Bench bench("PIC18F14K50");
        App& app = bench.app();
        test::fillPic18Image(app);
        bench.chip().set(0x0002, 0x00);
        bench.chip().setEeprom(3, 0x5A);
        if (stop == Stop::Cancel)
            test::answerOverwrite(bench.host(), false);
        if (stop == Stop::OtherChip) {
            setDeviceId(bench.chip(), 0x40, 0x47); // a PIC18F13K50
            bench.host().answerMsgBox(forms::vbCancel);
        }
        ui::runMainCommand(app, OperationCommand::Program);
        EXPECT_EQ(bench.sent().find("Xb"), bench.sent().find("Xbs")) << int(stop);
        EXPECT_EQ(bench.sent().find("Xbk"), std::string::npos) << int(stop);
        EXPECT_EQ(bench.chip().readEeprom(3), 0x5A) << int(stop);
        EXPECT_EQ(bench.chip().read(0x0002), 0x00) << int(stop);
        EXPECT_EQ(app.run.counters.Pgm_Count, 0);
        const auto log = bench.logLines();
        ASSERT_EQ(log.size(), 1u);
        if (stop != Stop::OtherChip) {
            EXPECT_TRUE(log[0].starts_with(
                "プログラミング..........上書き操作をキャンセルしました。  PIC18F14K50  ID:"))
                << log[0];
        }
    }
}

// A data EEPROM erase that fails (a chip that refuses it) does not end the run:
// the second one and the chip erase still go out, and the chip erase decides.
TEST(PIC18F14K50_Program, AFailedEepromEraseLeavesTheChipEraseToDecide) {
    test::Pic18Bench bench("PIC18F14K50");
    App& app = bench.app();
    test::fillPic18Image(app);
    bench.board().inject(sim::Fault::wrongEndMark("Xbk", {'*'}));
    ui::runMainCommand(app, OperationCommand::Program);
    const std::string sent = bench.sent();
    const std::size_t second = sent.find("nXbk", sent.find("nXbk") + 1);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(second, sent.find("nXbd"));
    EXPECT_EQ(app.run.counters.Pass_Count, 1);

    test::answerOverwrite(bench.host(), true);
    bench.board().inject(sim::Fault::wrongEndMark("Xbd", {'*'}));
    ui::runMainCommand(app, OperationCommand::Program);
    EXPECT_EQ(bench.status(),
              "プログラミング..........チップイレース(コードプロテクト解除)　失敗。 ");
    EXPECT_EQ(app.run.counters.Pgm_Count, 1);
}

// The extended window's EEPROM erase sends its three erases, the first one refused too; the
// chip erase two and then the chip's.
TEST(PIC18F14K50_ExtendedWindow, TheErasesOfTheWindow) {
    test::Pic18Bench bench("PIC18LF14K50");
    App& app = bench.app();
    bench.chip().setEeprom(0, 0x00);
    app.frmMain().Cmd_Extend_Program_Click();
    auto& window = app.frmExtend_Program();
    bench.clearTranscript();
    bench.board().inject(sim::Fault::wrongEndMark("Xbk", {'*'}));
    window.Cmd_DATA_Erase.press();
    EXPECT_EQ(test::occurrences(bench.sent(), "nXbk"), 3u) << bench.sent();
    EXPECT_EQ(bench.chip().readEeprom(0), 0xFF);
    EXPECT_EQ(app.run.steps.EE_Step_Result, "OK");
    bench.clearTranscript();
    bench.chip().set(0x0010, 0x00);
    bench.chip().setEeprom(0, 0x00);
    window.Cmd_Chip_Erace.press();
    EXPECT_EQ(app.run.steps.PGM_Step_Result, "OK");
    EXPECT_EQ(bench.chip().read(0x0010), 0xFF);
    EXPECT_EQ(bench.chip().readEeprom(0), 0xFF);
    const std::string sent = bench.sent();
    const std::size_t second = sent.find("nXbk", sent.find("nXbk") + 1);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(second, sent.find("nXbd"));
}

} // namespace
