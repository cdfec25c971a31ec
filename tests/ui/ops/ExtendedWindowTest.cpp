// The extended-programming window: its layout by device, the area buttons on the board's own
// algorithms, the calibration keeping of the "12F6" devices across an erase, and the lock of
// both windows while an area button runs.
#include "OperationBench.h"
#include "core/ops/ControlLock.h"
#include "sim/Transcript.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>

namespace corvex::ui {
namespace {

using test::OperationBench;

frmExtend_Program& openWindow(App& app) {
    app.frmMain().Cmd_Extend_Program_Click();
    return app.frmExtend_Program();
}

TEST(ExtendedWindow, LayoutFollowsTheDevice) {
    {
        OperationBench bench("PIC16F84A");
        auto& window = openWindow(bench.app());
        EXPECT_EQ(window.Height(), frmExtend_Program::heightWithEeprom);
        EXPECT_TRUE(window.Frame1[1].Visible());
        EXPECT_TRUE(window.Cmd_PGM_Erase.Visible());
        EXPECT_EQ(window.Frame1[0].Caption(), "コードメモリ,CFG,ID");
        EXPECT_TRUE(window.Cmd_DATA_Read.Enabled());
    }
    {
        OperationBench bench("PIC12CE518");
        auto& window = openWindow(bench.app());
        EXPECT_EQ(window.Height(), frmExtend_Program::heightWithoutEeprom);
        EXPECT_FALSE(window.Frame1[1].Visible());
        EXPECT_FALSE(window.Cmd_PGM_Erase.Visible());
    }
    {
        OperationBench bench("PIC16F77");
        auto& window = openWindow(bench.app());
        for (const forms::CommandButton* button : window.areaButtons())
            EXPECT_FALSE(button->Enabled());
        EXPECT_TRUE(window.Cmd_Chip_Erace.Enabled());
    }
}

TEST(ExtendedWindow, ChoosingAnotherDeviceClosesIt) {
    OperationBench bench("PIC16F84A");
    App& app = bench.app();
    auto& window = openWindow(app);
    ASSERT_TRUE(window.Loaded());
    window.Left = 1234;
    auto& combo = app.frmMain().Combo_device;
    combo.ListIndex = combo.ListIndex() == 0 ? 1 : 0;
    EXPECT_FALSE(window.Loaded());
    EXPECT_EQ(app.settings6.ExtPgmLeft, 1234);
}

// Program memory and configuration from the window, then the EEPROM, then both read back.
TEST(ExtendedWindow, AreaButtonsProgramAndReadEachArea) {
    OperationBench bench("PIC16F84A");
    App& app = bench.app();
    auto& window = openWindow(app);
    app.buffers.PGM_Buffer[0] = 0x12;
    app.buffers.PGM_Buffer[1] = 0x34;
    app.buffers.EE_Buffer[1] = 0x5A;
    window.Cmd_PGM_Program.press();
    EXPECT_EQ(app.run.counters.Pass_Count, 1) << bench.status();
    EXPECT_EQ(app.run.steps.PGM_Result + app.run.steps.EE_Result + app.run.steps.CFG_Result,
              "OK--OK");
    EXPECT_EQ(bench.chip().read(0), 0x1234);
    EXPECT_EQ(bench.chip().readEeprom(0), 0xFF);
    EXPECT_FALSE(app.run.control.Ext_PGM_Flag);
    EXPECT_EQ(app.frmMain().Chk_12F_CalibData_Select.Value(), forms::vbChecked);

    window.Cmd_DATA_Program.press();
    EXPECT_EQ(bench.status(), "ＥＥＰＲＯＭデータメモリのプログラミング成功。 ");
    EXPECT_EQ(bench.chip().readEeprom(0), 0x5A);

    app.buffers.PGM_Buffer[0] = app.buffers.PGM_Buffer[1] = 0;
    app.buffers.EE_Buffer[1] = 0;
    window.Cmd_PGM_Read.press();
    EXPECT_EQ(bench.status(), "プログラムメモリ読み出し成功。 ");
    EXPECT_EQ(app.buffers.PGM_Buffer[1], 0x34);
    window.Cmd_DATA_Read.press();
    EXPECT_EQ(bench.status(), "ＥＥＰＲＯＭデータメモリ読み出し成功。 ");
    EXPECT_EQ(app.buffers.EE_Buffer[1], 0x5A);

    window.Cmd_DATA_Erase.press();
    EXPECT_EQ(bench.status(), "データメモリの消去しました。 ");
    EXPECT_EQ(bench.chip().readEeprom(0), 0xFF);
    window.Cmd_Chip_Erace.press();
    EXPECT_EQ(bench.status(), "チップイレースしました。 ");
    EXPECT_EQ(bench.chip().read(0), 0x3FFF);
}

struct KeptWords {
    std::uint16_t calibration, configuration;
    std::array<std::uint16_t, 4> ids;
};

KeptWords wordsOf(OperationBench& bench) {
    sim::Chip& chip = bench.chip();
    KeptWords words{
        chip.read(static_cast<std::uint32_t>(bench.app().device.values.PGM_SIZE_WORD) - 1),
        chip.read(chip.configAddress()),
        {}};
    for (std::uint32_t i = 0; i < words.ids.size(); ++i)
        words.ids[i] = chip.read(chip.idAddress() + i);
    return words;
}

// A chip erase and a program-memory erase of a chip whose ID words and configuration were
// programmed: the chip's calibration word and band-gap bits survive, the ID words and the other
// configuration bits are erased, and the status line says the erase succeeded. The chip erase
// takes the data EEPROM; the program-memory erase takes it only when it was protected (0x3084:
// CPD programmed), since the protection goes with the configuration.
TEST(ExtendedWindow, TwelveF6EraseKeepsTheChipsCalibration) {
    constexpr std::array<std::uint16_t, 4> kErasedIds{0x3FFF, 0x3FFF, 0x3FFF, 0x3FFF};
    for (const bool chipErase : {true, false}) {
        for (const std::uint16_t configuration : {0x2184, 0x3184, 0x3084}) {
            SCOPED_TRACE(std::to_string(configuration) + (chipErase ? " chip" : " program"));
            OperationBench bench("PIC12F629");
            App& app = bench.app();
            sim::Chip& chip = bench.chip();
            chip.set(chip.configAddress(), configuration); // band gap, some options programmed
            for (std::uint16_t i = 0; i < 4; ++i)
                chip.set(chip.idAddress() + i, i + 1);
            chip.setEeprom(0, 0x5A);
            const std::uint16_t calibration = wordsOf(bench).calibration;
            auto& window = openWindow(app);
            app.frmMain().Chk_12F_CalibData_Select.Value = forms::vbChecked;
            (chipErase ? window.Cmd_Chip_Erace : window.Cmd_PGM_Erase).press();
            EXPECT_EQ(bench.status(), chipErase
                                          ? "チップイレースしました。 "
                                          : "プログラムメモリ、コンフィグ、ＩＤの消去しました。 ");
            const int bandGap = configuration >> 12 & 0x3;
            const KeptWords after = wordsOf(bench);
            EXPECT_EQ(after.calibration, calibration);
            EXPECT_EQ(after.configuration, bandGap << 12 | 0x0FFF);
            EXPECT_EQ(app.run.kept.BG_Bits, bandGap);
            EXPECT_EQ(after.ids, kErasedIds);
            const bool dataProtected = (configuration & 0x0100) == 0;
            EXPECT_EQ(chip.readEeprom(0), chipErase || dataProtected ? 0xFF : 0x5A);
        }
    }
}

// The program-memory erase of the PIC16F818/819 and PIC16F87/88 takes what its end text
// names: program memory, ID words and configuration; the data EEPROM stays.
TEST(ExtendedWindow, ProgramMemoryEraseTakesConfigurationAndIds) {
    for (const char* device : {"PIC16F818", "PIC16F88"}) {
        SCOPED_TRACE(device);
        OperationBench bench(device);
        sim::Chip& chip = bench.chip();
        chip.set(0, 0x1234);
        const auto configWords = static_cast<std::uint32_t>(chip.model().config.size());
        for (std::uint32_t i = 0; i < configWords; ++i)
            chip.set(chip.configAddress() + i, 0x3184);
        for (std::uint16_t i = 0; i < 4; ++i)
            chip.set(chip.idAddress() + i, i + 1);
        chip.setEeprom(0, 0x5A);
        openWindow(bench.app()).Cmd_PGM_Erase.press();
        EXPECT_EQ(bench.status(), "プログラムメモリ、コンフィグ、ＩＤの消去しました。 ");
        EXPECT_EQ(chip.read(0), 0x3FFF);
        for (std::uint32_t i = 0; i < configWords; ++i)
            EXPECT_EQ(chip.read(chip.configAddress() + i), 0x3FFF) << "configuration word " << i;
        for (std::uint16_t i = 0; i < 4; ++i)
            EXPECT_EQ(chip.read(chip.idAddress() + i), 0x3FFF) << i;
        EXPECT_EQ(chip.readEeprom(0), 0x5A);
    }
}

// Every byte of a chip erase that keeps the chip's own values: the calibration word and the
// configuration block read, the erase, both written back and read again, the EEPROM erase.
TEST(ExtendedWindow, TwelveF6ChipEraseTranscript) {
    OperationBench bench("PIC12F629");
    App& app = bench.app();
    bench.chip().set(bench.chip().configAddress(), 0x2184);
    auto& window = openWindow(app);
    app.frmMain().Chk_12F_CalibData_Select.Value = forms::vbChecked;
    bench.bench().clearTranscript();
    window.Cmd_Chip_Erace.press();
    const std::string boardCheck = "> \"***?\"\n"
                                   "< \"QX-BRD877A V6.76\" 0D 0A\n"
                                   "> \"mD\" 05\n"
                                   "< 05\n";
    const std::string calibrationRead =
        "> \"nbr\" 04 00\n"
        "< \"4H@\"\n"
        "> \"nrsc\" 00 08\n"
        "< \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF 0F 85 ";
    std::string blockWrite = "> \"nwec\" 00 08\n";
    for (const char* word : {"\"?\" FF", "\"?\" FF", "\"?\" FF", "\"?\" FF", "\"?\" FF", "\"?\" FF",
                             "0F 85", "\"/\" FF"})
        blockWrite += "< \"R\"\n> " + std::string(word) + "\n";
    EXPECT_EQ(sim::render(bench.bench().board().transcript()),
              boardCheck + calibrationRead + "\"!\" 84\n> \"@\"\n< \"@\"\n" + boardCheck +
                  "> \"nbd\" 07\n< \"@\"\n"
                  "> \"nbw\" 04 00 \"4H\"\n< \"@\"\n" +
                  blockWrite + "< \"@\"\n" + calibrationRead +
                  "\"/\" FF\n> \"@\"\n< \"@\"\n"
                  "> \"nbd\" 09\n< \"@\"\n");
    EXPECT_EQ(bench.status(), "チップイレースしました。 ");
}

TEST(ExtendedWindow, TwelveF6EraseWritesThePanelsValuesWhenTheBoxIsClear) {
    OperationBench bench("PIC12F629");
    App& app = bench.app();
    auto& main = app.frmMain();
    auto& window = openWindow(app);
    main.Chk_12F_CalibData_Select.Value = forms::vbUnchecked;
    main.Text_Calib_Data.Text = "80";
    main.Text_BG.Text = "2";
    window.Cmd_Chip_Erace.press();
    const KeptWords after = wordsOf(bench);
    EXPECT_EQ(after.calibration, 0x3480);
    EXPECT_EQ(after.configuration, 0x2FFF);
    EXPECT_EQ(bench.status(), "チップイレースしました。 ");
}

// A "12F6" chip or program-memory erase that cannot have the values to write back stops before
// its erase: nothing more goes to the chip, whose program memory and data EEPROM keep what they
// hold, and the status line keeps why.
struct StoppedErase {
    const char* name;
    bool chipValues;         // the calibration box ticked
    const char* calibration; // the panel's calibration value
    std::optional<sim::Fault> fault;
    bool calibrationErased; // the chip's calibration word erased by a run cut off before
    // To the question for the values to write in place of the erased ones; 0: none asked.
    int answer;
    const char* status;
    bool programMemoryErase = false; // the program-memory erase button, not the chip erase
};

void PrintTo(const StoppedErase& row, std::ostream* os) {
    *os << row.name;
}

class ExtendedWindowStop : public ::testing::TestWithParam<StoppedErase> {};

TEST_P(ExtendedWindowStop, TheChipKeepsItsProgramAndEeprom) {
    const StoppedErase& row = GetParam();
    OperationBench bench("PIC12F629");
    App& app = bench.app();
    sim::Chip& chip = bench.chip();
    chip.set(5, 0x0123);
    const std::uint8_t eeprom[] = {0x41, 0x42, 0x43, 0x44};
    for (std::uint32_t a = 0; a < 4; ++a)
        chip.setEeprom(a, eeprom[a]);
    if (row.calibrationErased)
        chip.set(static_cast<std::uint32_t>(app.device.values.PGM_SIZE_WORD) - 1, 0x3FFF);
    const std::uint16_t calibration = wordsOf(bench).calibration;
    auto& main = app.frmMain();
    auto& window = openWindow(app);
    main.Chk_12F_CalibData_Select.Value = row.chipValues ? forms::vbChecked : forms::vbUnchecked;
    main.Text_Calib_Data.Text = row.calibration;
    main.Text_BG.Text = "2";
    if (row.fault)
        bench.bench().board().inject(*row.fault);
    if (row.answer != 0)
        bench.host().answerMsgBox(row.answer);
    bench.bench().clearTranscript();
    (row.programMemoryErase ? window.Cmd_PGM_Erase : window.Cmd_Chip_Erace).press();
    EXPECT_EQ(bench.bench().sent().find("bd"), std::string::npos) << bench.bench().sent();
    for (std::uint32_t a = 0; a < 4; ++a)
        EXPECT_EQ(chip.readEeprom(a), eeprom[a]) << a;
    EXPECT_EQ(chip.read(5), 0x0123);
    EXPECT_EQ(wordsOf(bench).calibration, calibration);
    EXPECT_NE(bench.status().find(row.status), std::string::npos) << bench.status();
    EXPECT_EQ(bench.host().pendingAnswers(), 0u);
}

const StoppedErase kStoppedErases[] = {
    {"CalibrationReadFails", true, "80", sim::Fault::silence("br"), false, 0,
     "キャリブレーションデータを読み出せませんでした。　消去を中止しました。"},
    {"ErasedValuesQuestionDeclined", true, "80", std::nullopt, true, forms::vbNo,
     "キャリブレーションデータが消去されています。　消去を中止しました。"},
    {"PanelValueNotValid", false, "G1", std::nullopt, false, 0,
     "キャリブレーションデータは１６進数２桁で入力してください。"},
    {"ProgramMemoryEraseCalibrationReadFails", true, "80", sim::Fault::silence("br"), false, 0,
     "キャリブレーションデータを読み出せませんでした。　消去を中止しました。", true},
};

INSTANTIATE_TEST_SUITE_P(TwelveF6, ExtendedWindowStop, ::testing::ValuesIn(kStoppedErases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExtendedWindow, BothWindowsAreLockedWhileAnAreaButtonRuns) {
    OperationBench bench("PIC16F84A");
    App& app = bench.app();
    auto& window = openWindow(app);
    int yields = 0;
    bool unlocked = false;
    bench.host().duringDoEvents = [&] {
        if (!app.run.control.Operation_Busy)
            return;
        ++yields;
        unlocked = unlocked || window.Cmd_Chip_Erace.Enabled() || window.Cmd_DATA_Read.Enabled() ||
                   app.frmMain().Command_program.Enabled();
        app.frmMain().Command_read_Click();
        window.Cmd_PGM_Erase_Click();
    };
    window.Cmd_PGM_Read.press();
    bench.host().duringDoEvents = nullptr;
    EXPECT_GT(yields, 2);
    EXPECT_FALSE(unlocked);
    EXPECT_TRUE(window.Cmd_Chip_Erace.Enabled());
    EXPECT_TRUE(window.Cmd_DATA_Read.Enabled());
    EXPECT_TRUE(app.frmMain().Command_program.Enabled());
    EXPECT_EQ(bench.log(), "");
}

} // namespace
} // namespace corvex::ui
