// The runs of the PIC16F785, PIC16F716 and PIC16F7x7 modules as the user starts them: the device
// chosen (and its panel set up), a whole image programmed, verified, read back into cleared
// buffers, chip-erased from the extended window and blank-checked, the chip's calibration words
// surviving; the programming run's stop points and the joined results without EEPROM steps.
#include "core/model/HexDigits.h"
#include "support/OverwriteAnswer.h"
#include "ui/ops/OperationBench.h"
#include "ui/ops/OperationFrame.h"
#include "ui/windows/frmExtend_Program.h"
#include "ui/windows/frmPowerOption.h"

#include "StopBox.h"
#include "WholeImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace corvex::families::midrange14 {
namespace {

using run::OperationCommand;

std::uint16_t wordOf(const std::vector<std::uint8_t>& bytes, std::size_t n) {
    return static_cast<std::uint16_t>(bytes[2 * n] << 8 | bytes[2 * n + 1]);
}

struct WholeRun {
    const char* device;
    std::int32_t words, locations;
    // The ID and configuration words of the image: ten words (the configuration words at 7,
    // and 8 for the PIC16F7x7), words 4 to 6 as a read finds them.
    std::vector<std::uint8_t> config;
    std::vector<std::uint16_t> calibration; // the chip's factory words at 0x2008
    const char* id;                         // the ID box after the read
};

class WholeRuns : public ::testing::TestWithParam<WholeRun> {};

TEST_P(WholeRuns, ProgramVerifyReadBackEraseAndBlankCheck) {
    const WholeRun& c = GetParam();
    test::OperationBench bench(c.device);
    App& app = bench.app();
    ASSERT_EQ(app.device.values.PGM_SIZE_WORD, c.words);
    ASSERT_EQ(app.device.values.EEPROM_BYTE, c.locations);
    EXPECT_EQ(app.frmMain().Chk_12F_CalibData_Select.Value(), forms::vbChecked);
    test::WholeImage image = test::wholeImage(app, c.config);
    // The ID words as the four ID boxes show them, where the module writes them from there.
    auto& main = app.frmMain();
    forms::TextBox* boxes[] = {&main.Text_ID1, &main.Text_ID2, &main.Text_ID3, &main.Text_ID4};
    for (std::size_t n = 0; n < 4; ++n) {
        std::string digits;
        appendHexByte(digits, image.config[2 * n]);
        appendHexByte(digits, image.config[2 * n + 1]);
        boxes[n]->Text = digits;
    }

    ui::runMainCommand(app, OperationCommand::Program);
    EXPECT_TRUE(bench.status().starts_with("プログラミング成功。")) << bench.status();
    const auto last = static_cast<std::uint32_t>(c.words - 1);
    EXPECT_EQ(bench.chip().read(last), wordOf(image.program, last));
    EXPECT_EQ(bench.chip().read(0x2007), wordOf(image.config, 7));
    for (std::size_t i = 0; i < c.calibration.size(); ++i)
        EXPECT_EQ(bench.chip().read(0x2008 + static_cast<std::uint32_t>(i)), c.calibration[i])
            << "the chip's calibration word " << i + 1 << " survives";

    ui::runMainCommand(app, OperationCommand::Verify);
    EXPECT_EQ(bench.status(), "ベリファイは正常終了しました。 ");

    std::ranges::fill(app.buffers.PGM_Buffer, 0);
    std::ranges::fill(app.buffers.EE_Buffer, 0);
    std::ranges::fill(app.buffers.CFG_Image, 0);
    ui::runMainCommand(app, OperationCommand::Read);
    EXPECT_EQ(bench.status(), "読み出し完了。 ");
    EXPECT_TRUE(test::holds(app.buffers.PGM_Buffer, image.program));
    EXPECT_TRUE(test::holds(app.buffers.EE_Buffer, image.eeprom));
    // The read finds the chip's own calibration words where the image had none.
    for (std::size_t i = 0; i < c.calibration.size(); ++i) {
        image.config[16 + 2 * i] = static_cast<std::uint8_t>(c.calibration[i] >> 8);
        image.config[17 + 2 * i] = static_cast<std::uint8_t>(c.calibration[i]);
    }
    const std::size_t read = c.calibration.empty() ? 18 : 20;
    EXPECT_TRUE(std::equal(image.config.begin(), image.config.begin() + read,
                           app.buffers.CFG_Image.begin()));
    EXPECT_EQ(app.frmMain().Text_ID.Text(), c.id);

    app.frmMain().Cmd_Extend_Program_Click();
    app.frmExtend_Program().Cmd_Chip_Erace_Click();
    EXPECT_EQ(bench.status(), "イレース.........イレースしました。 ");
    ui::runMainCommand(app, OperationCommand::Blank);
    EXPECT_EQ(bench.status(), "デバイスは消去されています。\r\n ");
    EXPECT_TRUE(bench.host().boxes.empty()) << bench.host().boxes.front().prompt;
    for (std::size_t i = 0; i < c.calibration.size(); ++i)
        EXPECT_EQ(bench.chip().read(0x2008 + static_cast<std::uint32_t>(i)), c.calibration[i]);
    // Erased, with its factory calibration: the read says so.
    ui::runMainCommand(app, OperationCommand::Read);
    EXPECT_EQ(bench.status(), "読み出し完了。　デバイスは消去されています。 ");
    EXPECT_FALSE(app.link.MSCom.PortOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Modules, WholeRuns,
    ::testing::Values(WholeRun{"PIC16F785",
                               2048,
                               256,
                               {0x3F, 0xF1, 0x3F, 0xF2, 0x3F, 0xF3, 0x3F, 0xF4, 0x3F, 0xFF,
                                0x3F, 0xFF, 0x12, 0x05, 0x3F, 0xD4, 0x3F, 0xFF, 0x3F, 0xFF},
                               {0x2113, 0x3FFB},
                               "1234"},
                      WholeRun{"PIC16F716",
                               2048,
                               0,
                               {0x3F, 0xF5, 0x3F, 0xF6, 0x3F, 0xF7, 0x3F, 0xF8, 0x3F, 0xFF,
                                0x3F, 0xFF, 0x11, 0x45, 0x3F, 0xB1, 0x3F, 0xFF, 0x3F, 0xFF},
                               {0x3F8D, 0x3FFD},
                               "5678"},
                      WholeRun{"PIC16F747",
                               4096,
                               0,
                               {0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x0C, 0x3F, 0xFF,
                                0x3F, 0xFF, 0x0B, 0xE5, 0x3F, 0x3C, 0x3F, 0xBC, 0x3F, 0xFF},
                               {},
                               "123C"}),
    [](const ::testing::TestParamInfo<WholeRun>& info) { return std::string(info.param.device); });

// What each module's set-up shows of the device panel when its device is chosen.
TEST(Runs7xx, DeviceSelectionSetsUpThePanel) {
    struct Case {
        const char* device;
        bool tabs, idWords, sourceBox, powerToggle;
    };
    for (const Case& c :
         {Case{"PIC16HV785", true, true, true, true}, Case{"PIC16F716", false, true, true, true},
          Case{"PIC16F777", false, false, false, false}}) {
        test::OperationBench bench(c.device);
        auto& main = bench.app().frmMain();
        EXPECT_EQ(main.SSTab91X.Visible(), c.tabs) << c.device;
        EXPECT_EQ(main.Text_ID1.Visible(), c.idWords) << c.device;
        EXPECT_EQ(main.Chk_12F_CalibData_Select.Visible(), c.sourceBox) << c.device;
        EXPECT_FALSE(main.Chk_12F_CalibData_Select.Enabled()) << c.device;
        EXPECT_TRUE(main.Text_ID.Visible()) << c.device;
        EXPECT_TRUE(main.SSTab_MCU_Information.TabVisible(3)) << c.device;
        EXPECT_EQ(bench.app().frmPowerOption().Cmd_Power_up_toggle.Visible(), c.powerToggle)
            << c.device;
        if (c.idWords) {
            EXPECT_EQ(main.Text_ID4.Text(), "3FFF") << c.device;
            EXPECT_EQ(main.Combo_FCAL_91X.ListCount(), 128) << c.device;
            EXPECT_EQ(main.Combo_BOR_91X.ListCount(), 7) << c.device;
        }
    }
}

// A calibration box left clear by an earlier device: the set-up of a module whose box is
// locked ticks it, so that the chip keeps its calibration words.
TEST(Runs7xx, LockedBoxIsTickedAtSelection) {
    test::OperationBench bench("PIC16F684");
    auto& main = bench.app().frmMain();
    main.Chk_12F_CalibData_Select.Value = forms::vbUnchecked;
    const auto& list = bench.app().device.Device_List;
    main.Combo_device.ListIndex =
        static_cast<int>(std::ranges::find(list, "PIC16F716") - list.begin());
    EXPECT_EQ(main.Chk_12F_CalibData_Select.Value(), forms::vbChecked);
    EXPECT_FALSE(main.Combo_FCAL_91X.Enabled());
}

// Without EEPROM steps the runs neither send nor show anything of an EEPROM.
TEST(Runs7xx, Pic16f7x7RunsWithoutEeprom) {
    test::OperationBench bench("PIC16F737");
    App& app = bench.app();
    app.device.values.PGM_SIZE_WORD = 8;
    bench.bench().clearTranscript();
    ui::runMainCommand(app, OperationCommand::Program);
    EXPECT_TRUE(bench.status().starts_with("プログラミング成功。")) << bench.status();
    ui::runMainCommand(app, OperationCommand::Verify);
    EXPECT_EQ(app.run.steps.Result_List, "OKOK");
    ui::runMainCommand(app, OperationCommand::Read);
    const std::string sent = bench.bench().sent();
    EXPECT_EQ(sent.find("rsd"), std::string::npos) << sent;
    EXPECT_EQ(sent.find("wed"), std::string::npos) << sent;
    EXPECT_EQ(sent.find("bd\x0F"), std::string::npos) << sent;
}

// The PIC16F7x7's blank check ANDs both configuration words; word 9 never matters.
TEST(Runs7xx, Pic16f7x7BlankCheckTakesTheSecondConfigurationWord) {
    test::OperationBench bench("PIC16F767");
    App& app = bench.app();
    bench.chip().set(0x2009, 0x0000);
    ui::runMainCommand(app, OperationCommand::Blank);
    EXPECT_EQ(bench.status(), "デバイスは消去されています。\r\n ");
    bench.chip().program(0x2008, 0x3FFE);
    ui::runMainCommand(app, OperationCommand::Blank);
    EXPECT_EQ(bench.status(), "デバイスは消去されてません。\r\n ");
    ASSERT_EQ(bench.host().boxes.size(), 1u);
    EXPECT_EQ(bench.host().boxes[0].prompt,
              "プログラムメモリ\t：　ブランク。　　　　　　　　　　　　　\r\n"
              "ＣＯＮＦＩＧ　，　ＩＤ\t：　消去されていません。　　　　　　　　\r\n");
}

// The PIC16F716's blank-check box has no EEPROM line, and its verify run joins "--" for it.
TEST(Runs7xx, Pic16f716WithoutEepromLines) {
    test::OperationBench bench("PIC16F716");
    App& app = bench.app();
    app.device.values.PGM_SIZE_WORD = 8;
    bench.chip().program(0, 0x0000);
    ui::runMainCommand(app, OperationCommand::Blank);
    ASSERT_EQ(bench.host().boxes.size(), 1u);
    EXPECT_EQ(bench.host().boxes[0].prompt,
              "プログラムメモリ\t：　消去されていません。　　　　　　　　\r\n"
              "ＣＯＮＦＩＧ　，　ＩＤ\t：　ブランク。　　　　　　　　　　　　　\r\n");
    ui::runMainCommand(app, OperationCommand::Verify);
    EXPECT_EQ(app.run.steps.Result_List.substr(2), "--OK");
}

// The extended window's program buttons: the PIC16F785's and PIC16F716's own sequence with its
// failure texts, the box ticked after a failure; the PIC16F7x7's button runs the programming
// run, which programs the configuration words too.
TEST(Runs7xx, ExtendedProgramButtons) {
    {
        test::OperationBench bench("PIC16F716");
        App& app = bench.app();
        app.device.values.PGM_SIZE_WORD = 8;
        app.frmMain().Cmd_Extend_Program_Click();
        app.frmExtend_Program().Cmd_PGM_Program_Click();
        EXPECT_EQ(bench.status(),
                  "Ｆｌａｓｈプログラムメモリ＆コンフィグレーションワード プログラム終了 ");
        bench.bench().board().inject(sim::Fault::wrongEndMark("wG<", {'x'}));
        app.frmMain().Chk_12F_CalibData_Select.Value = forms::vbUnchecked;
        app.frmExtend_Program().Cmd_PGM_Program_Click();
        EXPECT_EQ(bench.status(), "コンフィギュレーションワードのプログラミングに失敗しました。 ");
        EXPECT_EQ(app.frmMain().Chk_12F_CalibData_Select.Value(), forms::vbChecked);
        bench.bench().board().inject(sim::Fault::wrongEndMark("rsp", {0x00}));
        app.frmExtend_Program().Cmd_PGM_Program_Click();
        EXPECT_EQ(bench.status(), "Ｆｌａｓｈプログラムメモリのベリファイに失敗しました。 ");
        EXPECT_FALSE(app.link.MSCom.PortOpen());
    }
    {
        test::OperationBench bench("PIC16F785");
        App& app = bench.app();
        app.device.values.EEPROM_BYTE = 4;
        const std::array<std::uint8_t, 8> eeprom{0, 0x11, 0, 0x22, 0, 0x33, 0, 0x44};
        std::ranges::copy(eeprom, app.buffers.EE_Buffer.begin());
        app.frmMain().Cmd_Extend_Program_Click();
        app.frmExtend_Program().Cmd_DATA_Program_Click();
        EXPECT_EQ(bench.status(), "プログラムデータメモリー..........ＥＥＰＲＯＭデータメモリーの"
                                  "プログラミングに成功しました。 ");
        EXPECT_EQ(bench.chip().readEeprom(3), 0x44);
    }
    {
        test::OperationBench bench("PIC16F737");
        App& app = bench.app();
        app.device.values.PGM_SIZE_WORD = 8;
        app.buffers.CFG_Image[16] = 0x3F;
        app.buffers.CFG_Image[17] = 0xBC;
        app.frmMain().Cmd_Extend_Program_Click();
        app.frmExtend_Program().Cmd_PGM_Program_Click();
        EXPECT_TRUE(bench.status().starts_with("プログラミング成功。")) << bench.status();
        EXPECT_EQ(bench.chip().read(0x2008), 0x3FBC);
    }
}

// Where a programming run of these modules stops, what it shows and counts, and the
// calibration box ticked again whatever the outcome.
struct StopCase {
    const char* name;
    const char* device;
    void (*arrange)(test::OperationBench&);
    std::string_view status;   // the start of the status line
    std::string_view boxTitle; // "-" for none
    std::string_view boxPrompt;
    std::int32_t pgm, pass, error;
};

class Stops7xx : public ::testing::TestWithParam<StopCase> {};

TEST_P(Stops7xx, StatusCountersAndBox) {
    const StopCase& c = GetParam();
    test::OperationBench bench(c.device);
    App& app = bench.app();
    app.device.values.PGM_SIZE_WORD = 8;
    if (app.device.values.EEPROM_BYTE > 0)
        app.device.values.EEPROM_BYTE = 2;
    c.arrange(bench);
    app.frmMain().Chk_12F_CalibData_Select.Value = forms::vbUnchecked;
    bench.bench().clearTranscript();
    ui::runMainCommand(app, OperationCommand::Program);
    EXPECT_TRUE(bench.status().starts_with(c.status)) << bench.status();
    test::expectStopBox(bench.host().boxes, c.boxTitle, c.boxPrompt);
    const RunCounters& counters = app.run.counters;
    EXPECT_EQ(counters.Pgm_Count, c.pgm);
    EXPECT_EQ(counters.Pass_Count, c.pass);
    EXPECT_EQ(counters.Error_Count, c.error);
    EXPECT_EQ(app.frmMain().Chk_12F_CalibData_Select.Value(), forms::vbChecked);
    EXPECT_FALSE(app.link.MSCom.PortOpen());
    EXPECT_TRUE(app.frmMain().Command_program.Enabled());
}

void nothing(test::OperationBench&) {}
void otherChipCancelled(test::OperationBench& b) {
    b.chip().set(0x2006, 111 << 5 | 5); // a PIC16F777
    b.host().answerMsgBox(forms::vbCancel);
}
void eraseFails(test::OperationBench& b) {
    b.bench().board().inject(sim::Fault::silence("bd"));
}
void eepromWriteFails(test::OperationBench& b) {
    b.bench().board().inject(sim::Fault::failureAt("wed", 0, {'*', 0x12, 0x34}));
}
void pacedConfigWriteFails(test::OperationBench& b) {
    b.bench().board().inject(sim::Fault::wrongEndMark("wek", {'x'}));
}
void programVerifyFails(test::OperationBench& b) {
    b.bench().board().inject(sim::Fault::wrongEndMark("rsp", {0x00}));
}

INSTANTIATE_TEST_SUITE_P(
    Points, Stops7xx,
    ::testing::Values(
        StopCase{"F785Passes", "PIC16F785", nothing, "プログラミング成功。", "-", "", 1, 1, 0},
        StopCase{"F716Passes", "PIC16F716", nothing, "プログラミング成功。", "-", "", 1, 1, 0},
        StopCase{"F737Passes", "PIC16F737", nothing, "プログラミング成功。", "-", "", 1, 1, 0},
        StopCase{"OtherChip", "PIC16F767", otherChipCancelled, "", "書込みマイコンの種類の確認",
                 "指定しているマイコンとソケットにセットしているマイコンの種類が違います。\r\n\r\n"
                 "　継続する時は、　　『ＯＫ』　　 を押してください。\r\n"
                 "　中止する時は、『キャンセル』　を押してください。",
                 0, 0, 0},
        StopCase{"ChipErase", "PIC16F716", eraseFails, "チップイレース失敗。", "-", "", 0, 0, 0},
        StopCase{"EepromWrite", "PIC16HV785", eepromWriteFails,
                 "ＥＥＰＲＯＭデータメモリのプログラミングに失敗しました。",
                 "ＥＥＰＲＯＭデータメモリプログラミング",
                 "ＥＥＰＲＯＭデータメモリのプログラミングに失敗しました。", 1, 0, 0},
        StopCase{"PacedConfigWrite", "PIC16F747", pacedConfigWriteFails,
                 "コンフィギュレーションワードのプログラミングに失敗しました。", "",
                 "コンフィグレーションのプログラミングに失敗しました。", 1, 0, 0},
        StopCase{"ProgramVerifyWithoutEepromLine", "PIC16F777", programVerifyFails,
                 "プログラミング失敗。　終了時刻：", "ベリファイ",
                 "プログラムメモリ　　　　\t=　 NG　　　　　\r\n"
                 "ＣＯＮＦＩＧ. ワード　　　\t= 　OK　　　　　\r\n",
                 1, 0, 1}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvex::families::midrange14
