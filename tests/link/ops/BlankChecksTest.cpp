// The board-resident blank checks against a chip in the emulated socket: what goes out for
// each algorithm key, the verdicts on a blank and on a written chip, and the failures.
#include "link/ops/BlankChecks.h"
#include "link/ops/Erase.h"
#include "support/ChipBench.h"

#include <gtest/gtest.h>

using namespace corvex;
using test::ChipBench;

namespace {

std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

struct Checked {
    link::StepResult program, eeprom, configuration;
    std::string protection;
};

Checked checkAll(ChipBench& bench) {
    Checked c;
    c.program = Mod_MCU::Blank_PGM(bench.app());
    c.eeprom = Mod_MCU::Blank_EE(bench.app());
    const link::ConfigCheck configuration = Mod_MCU::Blank_CFG(bench.app());
    c.protection = configuration.protection;
    c.configuration = configuration.result;
    return c;
}

struct KeyCase {
    const char* device;
    // What the program sends after the mode letter of each check, the mode letter of each
    // check written as "~".
    std::string sent;
    std::string eeprom; // the EEPROM result of a blank chip ("--": none)
};

class BlankCheckTranscript : public testing::TestWithParam<KeyCase> {};

TEST_P(BlankCheckTranscript, BlankChipPassesWithTheKeysLettersAndCounts) {
    const KeyCase& c = GetParam();
    ChipBench bench(c.device);
    const Checked checked = checkAll(bench);
    std::string expected = c.sent;
    for (std::size_t at = expected.find('~'); at != std::string::npos; at = expected.find('~'))
        expected.replace(at, 1, bench.mode());
    EXPECT_EQ(bench.sent(), expected);
    EXPECT_EQ(checked.program, "OK");
    EXPECT_EQ(checked.eeprom, c.eeprom);
    EXPECT_EQ(checked.protection, "--");
    EXPECT_EQ(checked.configuration, "OK");
}

const std::string k16Acks(16, '@');

INSTANTIATE_TEST_SUITE_P(
    Keys, BlankCheckTranscript,
    testing::Values(
        // 12-bit with the calibration word last: below it, with it, with the ID words.
        KeyCase{"PIC10F200",
                "~bs" + bytes({0x01, 0x00}) + "bs" + bytes({0x01, 0x01}) + "bs" +
                    bytes({0x01, 0x05}) + "~rsc" + bytes({0x00, 0x01}),
                "--"},
        KeyCase{"PIC12C508",
                "~bs" + bytes({0x02, 0x00}) + "bs" + bytes({0x02, 0x01}) + "bs" +
                    bytes({0x02, 0x05}) + "~rsc" + bytes({0x00, 0x01}),
                "--"},
        // 12-bit EPROM in the 18- and 28-pin sockets: size + 5.
        KeyCase{"PIC16C54", "~bps" + bytes({0x02, 0x05}) + "~rps" + bytes({0x00, 0x01}), "--"},
        KeyCase{"PIC16C55", "~bpl" + bytes({0x02, 0x05}) + "~rpl" + bytes({0x00, 0x01}), "--"},
        // 14-bit with the calibration word last: size - 1; EEPROM acknowledged per 16 bytes.
        KeyCase{"PIC12F675",
                "~bs" + bytes({0x03, 0xFF}) + "~rsd" + bytes({0x00, 0x80}) + k16Acks + "~rsc" +
                    bytes({0x00, 0x08}) + "@",
                "OK"},
        KeyCase{"PIC12C672", "~bs" + bytes({0x07, 0xFF}) + "~rsc" + bytes({0x00, 0x08}) + "@",
                "--"},
        KeyCase{"PIC16C63A", "~bs" + bytes({0x10, 0x00}) + "~rsc" + bytes({0x00, 0x08}) + "@",
                "--"},
        KeyCase{"PIC16C715", "~bS" + bytes({0x08, 0x00}) + "~rSc" + bytes({0x00, 0x08}) + "@",
                "--"},
        KeyCase{"PIC16F873A",
                "~bs" + bytes({0x10, 0x00}) + "~rsd" + bytes({0x00, 0x80}) + k16Acks + "~rsc" +
                    bytes({0x00, 0x08}) + "@",
                "OK"},
        // Sixteen words of configuration memory, acknowledged per 16 bytes.
        KeyCase{"PIC16F88",
                "~bs" + bytes({0x10, 0x00}) + "~rsd" + bytes({0x01, 0x00}) + k16Acks + k16Acks +
                    "~rsc" + bytes({0x00, 0x10}) + "@@",
                "OK"},
        // The board's own firmware module.
        KeyCase{"QX-BRD877",
                "~b8" + bytes({0x20, 0x00}) + "~r8d" + bytes({0x01, 0x00}) + k16Acks + k16Acks +
                    "~r8c" + bytes({0x00, 0x08}) + "@",
                "OK"}),
    [](const testing::TestParamInfo<KeyCase>& info) {
        return test::testNameOf(info.param.device);
    });

TEST(BlankChecks, Pic18ChecksProgramEepromIdAndConfiguration) {
    ChipBench bench("PIC18F452");
    const Checked checked = checkAll(bench);
    const std::string sent = bench.sent();
    const std::string program = "NXbs" + bytes({0x00, 0x00, 0x01, 0x00, 0x40, 0x00});
    const std::string eeprom = "NXrsd" + bytes({0x00, 0x00, 0x01, 0x00, 0x01, 0x00});
    const std::string id = "NXrsp" + bytes({0x20, 0x00, 0x01, 0x00, 0x00, 0x08});
    const std::string configuration = "Xrsp" + bytes({0x30, 0x00, 0x01, 0x00, 0x01, 0x00});
    ASSERT_EQ(sent.substr(0, program.size() + eeprom.size() + id.size()), program + eeprom + id);
    const std::size_t second = sent.find(configuration);
    ASSERT_NE(second, std::string::npos);
    // Only acknowledgements between the two reads and after the last one.
    EXPECT_EQ(sent.substr(program.size() + eeprom.size() + id.size(),
                          second - program.size() - eeprom.size() - id.size())
                  .find_first_not_of('@'),
              std::string::npos);
    EXPECT_EQ(sent.substr(second + configuration.size()).find_first_not_of('@'), std::string::npos);
    EXPECT_EQ(checked.program, "OK");
    EXPECT_EQ(checked.eeprom, "OK");
    EXPECT_EQ(checked.configuration, "OK");
    EXPECT_EQ(bench.app().run.boardAnds.CFG_And_Lo, 0xFF);
}

TEST(BlankChecks, KeyWithoutCaseSendsTheModeLetterAndReturnsNoResult) {
    ChipBench bench("PIC16F54"); // "5F18": served by its family, not by the board
    const Checked checked = checkAll(bench);
    EXPECT_EQ(bench.sent(), "NN"); // no EEPROM: nothing for it
    EXPECT_EQ(checked.program, std::nullopt);
    EXPECT_EQ(checked.configuration, std::nullopt);
}

TEST(BlankChecks, WrittenWordsFailTheirArea) {
    ChipBench bench("PIC16F873A");
    bench.chip().program(0x0FFE, 0x2800);
    bench.chip().setEeprom(5, 0x12);
    bench.chip().program(0x2001, 0x0000); // an ID word
    const Checked checked = checkAll(bench);
    EXPECT_EQ(checked.program, "NG");
    EXPECT_EQ(bench.app().run.boardAnds.PGM_And_Hi, 0);
    EXPECT_EQ(checked.eeprom, "NG");
    EXPECT_EQ(bench.app().run.boardAnds.EE_And_Lo, 0x12);
    EXPECT_EQ(checked.configuration, "NG");
}

TEST(BlankChecks, CalibratedTwelveBitChipKeepsItsCalibrationWord) {
    ChipBench bench("PIC10F200");
    EXPECT_EQ(Mod_MCU::Blank_PGM(bench.app()), "OK");
    EXPECT_EQ(bench.app().run.kept.Calib_Word_Hi << 8 | bench.app().run.kept.Calib_Word_Lo, 0x0C24);

    bench.chip().program(0x0100, 0x0123); // the first ID word
    EXPECT_EQ(Mod_MCU::Blank_PGM(bench.app()), "NG");

    ChipBench written("PIC10F200");
    written.chip().program(0x0010, 0x0000);
    EXPECT_EQ(Mod_MCU::Blank_PGM(written.app()), "NG");
    // The first exchange fails: the other two are not sent.
    EXPECT_EQ(written.sent(), "nbs" + bytes({0x01, 0x00}));
}

TEST(BlankChecks, CodeProtectedChipReportsProtectionBesideItsVerdict) {
    ChipBench bench("PIC16F873A");
    const std::uint32_t configuration = bench.chip().configAddress();
    bench.chip().program(configuration, 0x0000);
    Checked checked = checkAll(bench);
    EXPECT_EQ(checked.protection, "CP");
    EXPECT_EQ(checked.configuration, "NG");
    EXPECT_EQ(bench.status(), "このデバイスはコードプロテクトされています。 ");
}

TEST(BlankChecks, EraseThenBlankCheckRoundTrips) {
    ChipBench bench("PIC16F628A");
    bench.chip().program(0x0005, 0x0000);
    bench.chip().setEeprom(0, 0x00);
    Checked written = checkAll(bench);
    EXPECT_EQ(written.program, "NG");
    EXPECT_EQ(written.eeprom, "NG");

    EXPECT_EQ(Mod_MCU::Erase_PGM(bench.app()), "OK");
    EXPECT_EQ(Mod_MCU::Erase_EE(bench.app()), "OK");
    const Checked erased = checkAll(bench);
    EXPECT_EQ(erased.program, "OK");
    EXPECT_EQ(erased.eeprom, "OK");
    EXPECT_EQ(erased.configuration, "OK");
}

struct FailureCase {
    const char* name;
    sim::Fault fault;
    std::string program, eeprom, configuration, status;
};

class BlankCheckFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(BlankCheckFailure, EndsInItsResultAndMessage) {
    const FailureCase& c = GetParam();
    ChipBench bench("PIC16F873A");
    bench.board().inject(c.fault);
    if (!c.program.empty())
        EXPECT_EQ(Mod_MCU::Blank_PGM(bench.app()), c.program);
    else if (!c.eeprom.empty())
        EXPECT_EQ(Mod_MCU::Blank_EE(bench.app()), c.eeprom);
    else
        EXPECT_EQ(Mod_MCU::Blank_CFG(bench.app()).result, c.configuration);
    EXPECT_EQ(bench.status(), c.status + " ");
}

const std::string kProgramNoEnd =
    "プログラムメモリブランクチェック失敗。　　終了コードを受信できませんでした。";

INSTANTIATE_TEST_SUITE_P(
    Faults, BlankCheckFailure,
    testing::Values(
        FailureCase{"ProgramSilent", sim::Fault::silence("bs"), "ER", "", "", kProgramNoEnd},
        FailureCase{"ProgramNoEndMark", sim::Fault::noEndMark("bs"), "ER", "", "", kProgramNoEnd},
        FailureCase{"EepromSilent", sim::Fault::silence("rsd"), "", "ER", "",
                    "ＥＥＰＲＯＭデータメモリブランクチェック失敗。　　読み出しデータ不足。"},
        FailureCase{"EepromShort", sim::Fault::truncate("rsd", 48), "", "ER", "",
                    "ＥＥＰＲＯＭデータメモリブランクチェック失敗。　　読み出しデータ不足。"},
        FailureCase{"EepromWrongEndMark", sim::Fault::wrongEndMark("rsd", {'#'}), "", "ER", "",
                    "ＥＥＰＲＯＭデータメモリブランクチェック失敗。　　終了コードを受信できませ"
                    "んでした。"},
        FailureCase{"ConfigurationSilent", sim::Fault::silence("rsc"), "", "", "ER",
                    "コンフィギュレーションワードブランクチェック失敗。　　終了コードを受信でき"
                    "ませんでした。"},
        FailureCase{"ConfigurationNoEndMark", sim::Fault::noEndMark("rsc"), "", "", "ER",
                    "コンフィギュレーションワードブランクチェック失敗。　　終了コードを受信でき"
                    "ませんでした。"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(BlankChecks, DeviceWithoutEepromSendsNothingForIt) {
    ChipBench bench("PIC16C63A");
    EXPECT_EQ(Mod_MCU::Blank_EE(bench.app()), "--");
    EXPECT_EQ(bench.sent(), "");
}

} // namespace
