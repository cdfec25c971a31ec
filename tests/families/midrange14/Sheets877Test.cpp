// The four modules of the PIC16F877 template on the emulated board: the command of every
// procedure byte for byte with the mode letter of each power-up order, the device check and the
// board's module check on every kind of chip, and the erase plan of each module.
#include "families/midrange14/AreaReads.h"
#include "families/midrange14/AreaWrites.h"
#include "families/midrange14/BlankChecks.h"
#include "families/midrange14/ConfigSpace.h"
#include "families/midrange14/Erase.h"
#include "families/midrange14/Profiles87x.h"
#include "families/midrange14/Verification.h"

#include "FamilyBench.h"

#include <gtest/gtest.h>

#include <array>

namespace corvex::families::midrange14 {
namespace {

using Step = std::string (*)(App&, const Profile&);

std::string verifyEeprom(App& app, const Profile& sheet) {
    return Verify_EE(app, sheet, "OK");
}

// The four modules in the order of the rows below, each with its chip.
struct Module {
    const Profile* sheet;
    const char* chip;
};
constexpr std::array<Module, 4> kModules{{
    {&PIC16F877, "PIC16F877"},
    {&PIC16F877A, "PIC16F877A"},
    {&QXBRD877, "QX-BRD877"},
    {&QXBRD877A, "QX-BRD877A"},
}};

// A procedure and the command it sends in each module (letters and parameter bytes as the
// transcript shows them, after the mode letter), on a device of two program words and one
// EEPROM location.
struct CommandRow {
    const char* procedure;
    Step step;
    std::array<const char*, 4> command;
};

const CommandRow kCommands[] = {
    {"Device_ID_Check",
     Device_ID_Check,
     {"rsc\" 00 08", "rsc\" 00 08", "r8c\" 00 08", "r8c\" 00 08"}},
    {"Read_PGM", Read_PGM, {"rsp\" 00 02", "rsp\" 00 02", "r8p\" 00 02", "r8p\" 00 02"}},
    {"Read_EE", Read_EE, {"rsd\" 00 01", "rsd\" 00 01", "r8d\" 00 01", "r8d\" 00 01"}},
    {"Read_CFG", Read_CFG, {"rsc\" 00 08", "rsc\" 00 08", "r8c\" 00 08", "r8c\" 00 08"}},
    {"Blank_PGM", Blank_PGM, {"bs\" 00 02", "bs\" 00 02", "b8\" 00 02", "b8\" 00 02"}},
    {"Blank_EE", Blank_EE, {"rsd\" 00 01", "rsd\" 00 01", "r8d\" 00 01", "r8d\" 00 01"}},
    {"Blank_CFG", Blank_CFG, {"rsc\" 00 08", "rsc\" 00 08", "r8c\" 00 08", "r8c\" 00 08"}},
    {"Write_PGM", Write_PGM, {"we8\" 00 02", "wGe\" 00 02", "w84\" 00 02", "w7e\" 00 02"}},
    {"Write_EE", Write_EE, {"wed\" 00 01", "wed\" 00 01", "w8d\" 00 01", "w8d\" 00 01"}},
    {"Write_CFG", Write_CFG, {"wec\" 00 08", "wFc\" 00 08", "w8c\" 00 08", "w6c\" 00 08"}},
    {"Verify_PGM", Verify_PGM, {"rsp\" 00 02", "rsp\" 00 02", "r8p\" 00 02", "r8p\" 00 02"}},
    {"Verify_EE", verifyEeprom, {"rsd\" 00 01", "rsd\" 00 01", "r8d\" 00 01", "r8d\" 00 01"}},
    {"Verify_CFG", Verify_CFG, {"rsc\" 00 08", "rsc\" 00 08", "r8c\" 00 08", "r8c\" 00 08"}},
    {"Erase_Step1", Erase_Step1, {"bd\" 01", "bd\" 0A", "bD\" 01", "bD\" 0A"}},
    {"Erase_PGM", Erase_PGM, {"bd\" 01", "bd\" 0B", "bD\" 02", "bD\" 0B"}},
    {"Erase_EE", Erase_EE, {"bd\" 03", "bd\" 0C", "bD\" 03", "bD\" 0C"}},
};

std::string firstLine(std::string_view transcript) {
    return std::string(transcript.substr(0, transcript.find('\n')));
}

// Every procedure of every module: "n" before the letters when the power-up order is "VPP",
// "N" for any other order; the board answers each as it should.
TEST(Sheets877, EveryCommandByteForByte) {
    for (std::size_t m = 0; m < kModules.size(); ++m) {
        for (const char* order : {"VPP", "VDD", ""}) {
            test::FamilyBench bench(kModules[m].chip, *kModules[m].sheet);
            auto& values = bench.app().device.values;
            values.PGM_SIZE_WORD = 2;
            values.EEPROM_BYTE = 1;
            values.POWER_MODE = order;
            const std::string mode = std::string(order) == "VPP" ? "n" : "N";
            for (const CommandRow& row : kCommands) {
                bench.clearTranscript();
                const std::string result = row.step(bench.app(), *kModules[m].sheet);
                EXPECT_EQ(firstLine(bench.transcript()), "> \"" + mode + row.command[m])
                    << kModules[m].chip << " " << row.procedure << " " << order;
                EXPECT_TRUE(result == "OK" || result == "YB")
                    << kModules[m].chip << " " << row.procedure << ": " << result;
            }
        }
    }
}

// The whole exchanges of the PIC16F877 module that have a form of their own: the check's "@"
// after the data, the configuration words on the board's requests with words 4 to 6 marked by
// bit 15, the blank check's "@" at once, the erase code with "@" as the answer.
TEST(Sheets877, WholeExchangesOfThePIC16F877) {
    test::FamilyBench bench("PIC16F877", PIC16F877);
    EXPECT_EQ(Device_ID_Check(bench.app(), PIC16F877), "OK");
    EXPECT_EQ(bench.transcript(),
              "> \"Nrsc\" 00 08\n"
              "< \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF 09 A5 \"?\" FF\n"
              "> \"@\"\n"
              "< \"@\"\n");

    bench.clearTranscript();
    auto& image = bench.app().buffers.CFG_Image;
    const std::array<std::uint8_t, 16> words{0x3F, 0xF1, 0x3F, 0xF2, 0x3F, 0xF3, 0x3F, 0xF4,
                                             0x3F, 0xFF, 0x3F, 0xFF, 0x09, 0xA5, 0x3F, 0x3A};
    std::copy(words.begin(), words.end(), image.begin());
    EXPECT_EQ(Write_CFG(bench.app(), PIC16F877), "OK");
    EXPECT_EQ(bench.transcript(), "> \"Nwec\" 00 08\n"
                                  "< \"R\"\n> \"?\" F1\n< \"R\"\n> \"?\" F2\n< \"R\"\n> \"?\" F3\n"
                                  "< \"R\"\n> \"?\" F4\n< \"R\"\n> BF FF\n< \"R\"\n> BF FF\n"
                                  "< \"R\"\n> 89 A5\n< \"R\"\n> \"?:\"\n< \"@\"\n");
    EXPECT_TRUE(std::equal(words.begin(), words.end(), image.begin()))
        << "the marks of words 4 to 6 are taken off again";
    EXPECT_EQ(bench.chip().read(0x2003), 0x3FF4);
    EXPECT_EQ(bench.chip().read(0x2007), 0x3F3A);

    bench.clearTranscript();
    // The blank check's "@" goes out with the command; the board's data is on the line by then.
    EXPECT_EQ(Blank_CFG(bench.app(), PIC16F877), "NB");
    EXPECT_EQ(bench.transcript(),
              "> \"Nrsc\" 00 08\n"
              "< \"?\" F1 \"?\" F2 \"?\" F3 \"?\" F4 \"?\" FF \"?\" FF 09 A5 \"?:\"\n"
              "> \"@\"\n"
              "< \"@\"\n");

    bench.clearTranscript();
    EXPECT_EQ(Erase_EE(bench.app(), PIC16F877), "OK");
    EXPECT_EQ(bench.transcript(), "> \"Nbd\" 03\n< \"@\"\n");
    EXPECT_EQ(bench.status(), "成功。 ");
}

// The configuration write takes the ID words from CFG_Image (the ID box fills it), not from the
// four ID boxes of the 14-bit information page; the verify compares their low digits only.
TEST(Sheets877, IdWordsFromTheImageComparedByTheirLowDigit) {
    test::FamilyBench bench("PIC16F877A", PIC16F877A);
    App& app = bench.app();
    app.frmMain().Text_ID1.Text = "0000";
    auto& image = app.buffers.CFG_Image;
    for (std::size_t k = 0; k < 4; ++k) {
        image[2 * k] = 0x3F;
        image[2 * k + 1] = static_cast<std::uint8_t>(0xF5 + k);
    }
    image[14] = 0x3F;
    image[15] = 0xFF;
    EXPECT_EQ(Write_CFG(app, PIC16F877A), "OK");
    EXPECT_EQ(bench.chip().read(0x2000), 0x3FF5);
    EXPECT_EQ(bench.chip().read(0x2003), 0x3FF8);
    EXPECT_EQ(Verify_CFG(app, PIC16F877A), "OK");
    // Above the low digit nothing of an ID word counts; in it, a difference is an error.
    bench.chip().program(0x2001, 0x0006);
    EXPECT_EQ(Verify_CFG(app, PIC16F877A), "OK");
    bench.chip().program(0x2002, 0x0005);
    EXPECT_EQ(Verify_CFG(app, PIC16F877A), "NG");
    EXPECT_EQ(app.run.report.Verify_ID_Text, "5658");
    EXPECT_EQ(app.run.report.Verify_CFG_Text, "3FFF");
}

struct CheckCase {
    const char* name;
    const Profile* sheet;
    const char* device; // selected, and the chip in the socket
    int idWord;         // -1: the chip's own
    int answer;         // the box's answer; 0: no box
    const char* result;
    std::string_view status; // the status line: message and extra text
    bool red;
    int style; // of the box
    std::string_view title;
    std::string_view prompt;
};

constexpr std::string_view kOtherChip =
    "指定しているマイコンとソケットにセットしているマイコンの種類が違います。";
constexpr std::string_view kOtherChipPrompt =
    "指定しているマイコンとソケットにセットしているマイコンの種類が違います。\r\n\r\n"
    "　継続する時は、　　『ＯＫ』　　 を押してください。\r\n"
    "　中止する時は、『キャンセル』　を押してください。";
constexpr std::string_view kNoChip =
    "マイコンがソケットに正しくセットされていません。 キットの組立て直後の場合は、製作にミスが"
    "ある可能性があります。メニューバー ⇒ ヘルプ ⇒ 製作確認資料をご覧になり確認を行ってください。";
constexpr std::string_view kOther877APrompt =
    "『ＱＸ－ＢＲＤ８７７Ａ』モジュールがセットされている可能性があります。\r\n"
    "「デバイス選択」で『ＱＸ－ＢＲＤ８７７Ａ』を選んでやり直してください。\r\n"
    "ＨＥＸファイルは、ＱＸ－ＢＲＤ８７７Ａ用を使用してください。";
constexpr std::string_view kOther877Prompt =
    "『ＱＸ－ＢＲＤ８７７』モジュールがセットされている可能性があります。\r\n"
    "「デバイス選択」で『ＱＸ－ＢＲＤ８７７』を選んでやり直してください。\r\n"
    "ＨＥＸファイルは、ＱＸ－ＢＲＤ８７７用を使用してください。";

class ChipChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ChipChecks, ResultStatusAndBox) {
    const CheckCase& c = GetParam();
    test::FamilyBench bench(c.device, *c.sheet);
    if (c.idWord >= 0)
        bench.chip().set(0x2006, static_cast<std::uint16_t>(c.idWord));
    if (c.answer != 0)
        bench.host().answerMsgBox(c.answer);
    EXPECT_EQ(Device_ID_Check(bench.app(), *c.sheet), c.result);
    EXPECT_EQ(bench.status(), c.status);
    EXPECT_EQ(bench.main().LabelCmt.ForeColor() == forms::vbRed, c.red);
    const auto& boxes = bench.host().boxes;
    if (c.title.empty()) {
        EXPECT_TRUE(boxes.empty());
        return;
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, c.title);
    EXPECT_EQ(boxes[0].style, c.style);
    EXPECT_EQ(boxes[0].prompt, c.prompt);
}

INSTANTIATE_TEST_SUITE_P(
    Modules, ChipChecks,
    ::testing::Values(
        CheckCase{"F877Matches", &PIC16F877, "PIC16F877", -1, 0, "OK",
                  "書込みマイコンの種類の確認終了。 ", false, 0, "", ""},
        CheckCase{"F873Matches", &PIC16F877, "PIC16F873", -1, 0, "OK",
                  "書込みマイコンの種類の確認終了。 ", false, 0, "", ""},
        CheckCase{"F876AMatches", &PIC16F877A, "PIC16F876A", -1, 0, "OK",
                  "書込みマイコンの種類の確認終了。 ", false, 0, "", ""},
        // A PIC16F877 (rev. 5) where a PIC16F876 is chosen: OK goes on, Cancel stops.
        CheckCase{"OtherChipGoesOn", &PIC16F877, "PIC16F876", 0x09A5, forms::vbOK, "OK",
                  std::string_view("指定しているマイコンとソケットにセットしているマイコンの種類が"
                                   "違います。 "),
                  false, 273, "書込みマイコンの種類の確認", kOtherChipPrompt},
        CheckCase{"OtherChipCancelled", &PIC16F877A, "PIC16F877A", 0x09A5, forms::vbCancel, "NG",
                  std::string_view("指定しているマイコンとソケットにセットしているマイコンの種類が"
                                   "違います。 "),
                  false, 273, "書込みマイコンの種類の確認", kOtherChipPrompt},
        // ID 32 is the first that names a chip.
        CheckCase{"Id32IsAChip", &PIC16F877, "PIC16F877", 0x0020, forms::vbCancel, "NG",
                  std::string_view("指定しているマイコンとソケットにセットしているマイコンの種類が"
                                   "違います。 "),
                  false, 273, "書込みマイコンの種類の確認", kOtherChipPrompt},
        CheckCase{"Id0NoChip", &PIC16F877, "PIC16F877", 0x0000, 0, "NG", kNoChip, true, 0, "", ""},
        CheckCase{"Id31NoChip", &PIC16F877A, "PIC16F874A", 0x001F, 0, "NG", kNoChip, true, 0, "",
                  ""},
        CheckCase{"ModuleMatches", &QXBRD877, "QX-BRD877", -1, 0, "OK", "モジュールチェック終了。 ",
                  false, 0, "", ""},
        CheckCase{"ModuleAMatches", &QXBRD877A, "QX-BRD877A", 0x0E3F, 0, "OK",
                  "モジュールチェック終了。 ", false, 0, "", ""},
        CheckCase{"ModuleAInModuleSocket", &QXBRD877, "QX-BRD877", 0x0E25, forms::vbOK, "NG",
                  "モジュールが違います。 ", false, 16, "モジュールチェック", kOther877APrompt},
        CheckCase{"ModuleInModuleASocket", &QXBRD877A, "QX-BRD877A", 0x09A3, forms::vbOK, "NG",
                  "モジュールが違います。 ", false, 16, "モジュールチェック", kOther877Prompt},
        CheckCase{"ModuleId32", &QXBRD877, "QX-BRD877", 0x0020, forms::vbOK, "NG",
                  "モジュールが違います。 ", false, 16, "モジュールチェック", kOther877APrompt},
        CheckCase{"NoModule", &QXBRD877, "QX-BRD877", 0x0000, 0, "NG",
                  "モジュールがソケットに正しくセットされていません。 ", true, 0, "", ""},
        CheckCase{"NoModuleA", &QXBRD877A, "QX-BRD877A", 0x001F, 0, "NG",
                  "モジュールががソケットに正しくセットされていません。 ", true, 0, "", ""}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// The module check expects its own module whatever device name the main window shows.
TEST(Sheets877, ModuleCheckDoesNotReadTheDeviceName) {
    test::FamilyBench bench("QX-BRD877A", QXBRD877A);
    test::showListedDevice(bench.main().Combo_device, "PIC16F877");
    EXPECT_EQ(Device_ID_Check(bench.app(), QXBRD877A), "OK");
    EXPECT_EQ(bench.status(), "モジュールチェック終了。 ");
}

TEST(Sheets877, ChecksThatGetNoWholeReply) {
    for (const Module& m : kModules) {
        const bool module = m.sheet->identity.check == ChipCheck::Module;
        test::FamilyBench bench(m.chip, *m.sheet);
        bench.board().inject(sim::Fault::silence());
        EXPECT_EQ(Device_ID_Check(bench.app(), *m.sheet), "NG");
        EXPECT_EQ(bench.status(),
                  module ? "モジュールチェック失敗。　　読み出しデータ不足。 "
                         : "書込みマイコンの種類の確認失敗。　　読み出しデータ不足。 ");
        bench.board().inject(sim::Fault::wrongEndMark({}, {'x'}));
        EXPECT_EQ(Device_ID_Check(bench.app(), *m.sheet), "NG");
        EXPECT_EQ(bench.status(),
                  "モジュールチェック失敗。　　終了コードを受信できませんでした。 ");
    }
}

// The chip erase of each module: its codes in order, each answered with "@", and what the
// emulated chip holds after it; a first step that fails sends nothing more.
struct ErasePlanCase {
    Module module;
    std::string_view codes; // the transcript of the whole chip erase with mode letter "N"
    std::string_view firstFailed;
};

class ErasePlans : public ::testing::TestWithParam<ErasePlanCase> {};

TEST_P(ErasePlans, CodesInOrderAndTheChipErased) {
    const ErasePlanCase& c = GetParam();
    test::FamilyBench bench(c.module.chip, *c.module.sheet);
    sim::Chip& chip = bench.chip();
    chip.program(0x0000, 0x0000);
    chip.program(0x1FFF, 0x0123);
    chip.program(0x2000, 0x0000);
    chip.program(0x2007, 0x0000);
    chip.setEeprom(0, 0x00);
    chip.setEeprom(255, 0x12);
    EXPECT_EQ(Chip_Erase(bench.app(), *c.module.sheet), "OK");
    EXPECT_EQ(bench.transcript(), c.codes);
    EXPECT_EQ(bench.status(), "イレース.........イレースしました。 ");
    for (std::uint32_t address : {0x0000u, 0x1FFFu, 0x2000u, 0x2007u})
        EXPECT_EQ(chip.read(address), 0x3FFF) << address;
    EXPECT_EQ(chip.readEeprom(0), 0xFF);
    EXPECT_EQ(chip.readEeprom(255), 0xFF);

    bench.clearTranscript();
    bench.board().inject(sim::Fault::silence());
    EXPECT_EQ(Chip_Erase(bench.app(), *c.module.sheet), "NG");
    EXPECT_EQ(bench.status(),
              "イレース........." + std::string(c.firstFailed) + "に失敗しました。 ");
    const std::string sent = bench.transcript();
    EXPECT_EQ(sent, firstLine(c.codes) + "\n") << "nothing after the first code";
}

INSTANTIATE_TEST_SUITE_P(
    Modules, ErasePlans,
    ::testing::Values(
        ErasePlanCase{kModules[0], "> \"Nbd\" 01\n< \"@\"\n> \"Nbd\" 03\n< \"@\"\n",
                      "プロテクト解除（プログラムメモリイレース）"},
        ErasePlanCase{kModules[1],
                      "> \"Nbd\" 0A\n< \"@\"\n> \"Nbd\" 0B\n< \"@\"\n> \"Nbd\" 0C\n< \"@\"\n",
                      "プロテクト解除（コンフィグワードイレース）"},
        ErasePlanCase{kModules[2], "> \"NbD\" 01\n< \"@\"\n> \"NbD\" 03\n< \"@\"\n",
                      "プロテクト解除（プログラムメモリイレース）"},
        ErasePlanCase{kModules[3],
                      "> \"NbD\" 0A\n< \"@\"\n> \"NbD\" 0B\n< \"@\"\n> \"NbD\" 0C\n< \"@\"\n",
                      "プロテクト解除（コンフィグワードイレース）"}),
    [](const ::testing::TestParamInfo<ErasePlanCase>& info) {
        return test::testNameOf(info.param.module.chip);
    });

// The extended window's area erases: program memory alone (code 2 or 11) leaves the EEPROM;
// the PIC16F877 module's program-memory erase is its protection release (code 1), which the
// board takes with the EEPROM.
TEST(Sheets877, AreaErasesOfEachModule) {
    struct Case {
        Module module;
        bool eepromKeptByProgramErase;
    };
    for (const Case& c : {Case{kModules[0], false}, Case{kModules[1], true},
                          Case{kModules[2], true}, Case{kModules[3], true}}) {
        test::FamilyBench bench(c.module.chip, *c.module.sheet);
        sim::Chip& chip = bench.chip();
        chip.program(0x0005, 0x0000);
        chip.setEeprom(5, 0x00);
        EXPECT_EQ(Erase_PGM(bench.app(), *c.module.sheet), "OK") << c.module.chip;
        EXPECT_EQ(chip.read(0x0005), 0x3FFF) << c.module.chip;
        EXPECT_EQ(chip.readEeprom(5), c.eepromKeptByProgramErase ? 0x00 : 0xFF) << c.module.chip;
        chip.program(0x0005, 0x0000);
        chip.setEeprom(5, 0x00);
        EXPECT_EQ(Erase_EE(bench.app(), *c.module.sheet), "OK") << c.module.chip;
        EXPECT_EQ(chip.read(0x0005), 0x0000) << c.module.chip;
        EXPECT_EQ(chip.readEeprom(5), 0xFF) << c.module.chip;
    }
}

} // namespace
} // namespace corvex::families::midrange14
