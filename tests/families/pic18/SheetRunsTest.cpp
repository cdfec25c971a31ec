// What the sheets of the PIC18F2431, PIC18F4585 and PIC18F2420 change in the engine's runs (the
// erase area by area, the code-protect texts kept off the status line, the run that ends at a
// failed verification, the EEPROM write that says it succeeded), and the faults every sheet
// meets the same way: an EEPROM cell that does not take its byte, a device without data
// EEPROM, configuration replies without their end marks, a device without block erase values.
#include "core/ops/StatusLine.h"
#include "families/pic18/Blank.h"
#include "families/pic18/Erase.h"
#include "families/pic18/Modules.h"
#include "families/pic18/Read.h"
#include "families/pic18/Verify.h"
#include "families/pic18/Write.h"
#include "ui/ops/OperationFrame.h"

#include "support/OverwriteAnswer.h"
#include "support/Pic18Bench.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace corvex;

namespace {

using run::OperationCommand;

constexpr const char* kThreeDevices[] = {"PIC18F2431", "PIC18F4585", "PIC18F2420"};

// A sheet with the device the bench selects for it, and what a test expects of the sheet.
struct SheetCase {
    const char* device;
    const families::pic18::Profile* sheet;
    bool expected;
};

// The 6 value bytes of every erase ("X" "b" "d") the program sent, in order, as hex text.
std::vector<std::string> eraseValuesSent(test::Pic18Bench& bench) {
    const std::string sent = bench.sent();
    std::vector<std::string> values;
    for (std::size_t at = sent.find("Xbd"); at != std::string::npos && at + 9 <= sent.size();
         at = sent.find("Xbd", at + 9)) {
        std::string hex;
        for (std::size_t i = at + 3; i < at + 9; ++i) {
            static constexpr char kDigits[] = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(sent[i]);
            hex += kDigits[byte >> 4];
            hex += kDigits[byte & 0x0F];
        }
        values.push_back(hex);
    }
    return values;
}

// Every status text shown while the bench's app runs, in order.
class StatusTexts {
public:
    explicit StatusTexts(App& app) : label_(app.frmMain().LabelCmt) {
        token_ = label_.observe([this](forms::Control&, forms::Prop, int) {
            const std::string text = label_.Caption();
            if (texts_.empty() || texts_.back() != text)
                texts_.push_back(text);
        });
    }
    ~StatusTexts() { label_.unobserve(token_); }
    StatusTexts(const StatusTexts&) = delete;
    StatusTexts& operator=(const StatusTexts&) = delete;

    bool shown(const std::string& text) const {
        return std::ranges::find(texts_, text + " ") != texts_.end();
    }

private:
    forms::Label& label_;
    int token_ = 0;
    std::vector<std::string> texts_;
};

// The PIC18F4585's run erases the data EEPROM, the configuration and the blocks, each with the
// values of its key, then the chip for the ID locations, and says so before it programs.
TEST(PIC18_SheetRuns, ThePIC18F4585ErasesAreaByArea) {
    test::Pic18Bench bench("PIC18F4585");
    App& app = bench.app();
    StatusTexts texts(app);
    test::fillPic18Image(app);
    ui::runMainCommand(app, OperationCommand::Program);
    EXPECT_EQ(app.run.counters.Pass_Count, 1);
    EXPECT_EQ(
        eraseValuesSent(bench),
        (std::vector<std::string>{"000000048484", "000000048282", "000000048181", "050101048080",
                                  "050202048080", "050404048080", "053F3F048F8F"}));
    EXPECT_TRUE(
        texts.shown("プログラミング..........チップイレース(コードプロテクト解除)　成功。"));
    EXPECT_NE(families::pic18::kModulePIC18F4585.Chip_Erase, nullptr);
    EXPECT_NE(families::pic18::kModulePIC18F4585.Erase_CFG, nullptr);
}

// A written, code-protected chip: the question says it is protected though the PIC18F4585
// keeps the state off the status line; with consent the erase by areas takes the protection
// away and the run passes.
TEST(PIC18_SheetRuns, ThePIC18F4585ProgramsOverAProtectedChip) {
    test::Pic18Bench bench("PIC18F4585");
    App& app = bench.app();
    test::fillPic18Image(app);
    bench.chip().set(0x0002, 0x00);
    bench.chip().set(0x300008, 0x00); // CONFIG5L: every block code-protected
    test::answerOverwrite(bench.host(), true);
    ui::runMainCommand(app, OperationCommand::Program);
    EXPECT_EQ(test::overwriteQuestionText(app.frmHint()),
              "書込み済みです。(コードプロテクトされています｡)\n上書きしますか？");
    EXPECT_EQ(app.run.counters.Pass_Count, 1);
    EXPECT_EQ(bench.chip().read(0x0002), 0x07);
    EXPECT_EQ(bench.chip().read(0x300008), app.device.values.config.CFG_Value[5] & 0xFF);
}

// A failed configuration or block erase fails the erase: the run stops before it programs
// and counts nothing; the other erases are still sent. A failed EEPROM erase (a protected
// data EEPROM refuses it) is shown and decides nothing: the chip erase at the end takes the
// data EEPROM.
TEST(PIC18_SheetRuns, WhichFailedEraseOfThePIC18F4585FailsTheRun) {
    struct Case {
        const char* area;
        EraseCode DeviceValues::*key;
        std::size_t block; // for the block key
        bool fails;
    };
    const Case cases[] = {
        {"EEPROM", &DeviceValues::ERASE3C0005_04_EEPROM, 0, false},
        {"CONFIG", &DeviceValues::ERASE3C0005_04_CONFIG, 0, true},
        {"BLOCK2", nullptr, 2, true},
    };
    for (const Case& c : cases) {
        test::Pic18Bench bench("PIC18F4585");
        App& app = bench.app();
        StatusTexts texts(app);
        test::fillPic18Image(app);
        // Values that name no erase of the chip: the board answers "*".
        EraseCode& code =
            c.key ? app.device.values.*c.key : app.device.values.ERASE3C0005_04_BLOCK[c.block];
        code._2H = code._2L = 0x77;
        ui::runMainCommand(app, OperationCommand::Program);
        EXPECT_EQ(eraseValuesSent(bench).size(), 7u) << c.area;
        if (c.fails) {
            EXPECT_EQ(bench.status(),
                      "プログラミング..........チップイレース(コードプロテクト解除)　失敗。 ")
                << c.area;
            EXPECT_EQ(bench.sent().find("Xwes"), std::string::npos) << c.area;
            EXPECT_EQ(app.run.counters.Pgm_Count, 0) << c.area;
        } else {
            EXPECT_TRUE(texts.shown("ＥＥＰＲＯＭデータメモリー消去..........失敗しました。"))
                << c.area;
            EXPECT_EQ(app.run.counters.Pass_Count, 1) << c.area;
        }
    }
}

// A device whose data gives no block erases cannot erase program memory: an error of its
// device data, nothing sent.
TEST(PIC18_SheetRuns, NoBlockEraseValuesIsADeviceDataError) {
    test::Pic18Bench bench("PIC18F2420");
    App& app = bench.app();
    app.device.values.ERASE3C0005_04_BLOCK = {};
    EXPECT_EQ(families::pic18::Erase_Block(app, families::pic18::kPIC18F2420), "NG");
    EXPECT_EQ(bench.status(), "ＦＬＡＳＨプログラムメモリ消去..........失敗しました。　　"
                              "デバイス情報設定ファイル 'device6.ini'にブロック消去の設定がありま"
                              "せん。 ");
    EXPECT_EQ(app.frmMain().LabelCmt.ForeColor(), forms::vbRed);
    EXPECT_TRUE(bench.sent().empty());
}

// The blank check and the verification find the code protection on every sheet; the
// PIC18F4585 keeps it off the status line.
TEST(PIC18_SheetRuns, CodeProtectTextsBySheet) {
    const SheetCase cases[] = {
        {"PIC18F2431", &families::pic18::kPIC18F2431, true},
        {"PIC18F4585", &families::pic18::kPIC18F4585, false},
        {"PIC18F2420", &families::pic18::kPIC18F2420, true},
    };
    const std::string protectedText = "プログラムメモリがコードプロテクトされています。 ";
    for (const auto& c : cases) {
        test::Pic18Bench bench(c.device);
        App& app = bench.app();
        bench.chip().set(0x300008, 0x00); // CONFIG5L: every block code-protected
        EXPECT_EQ(families::pic18::Blank_CFG(app, *c.sheet), "NG") << c.device;
        EXPECT_EQ(app.run.protect.CP_Status, "P-") << c.device;
        EXPECT_EQ(bench.status(), c.expected
                                      ? protectedText
                                      : "ブランクチェック中..........コンフィグ・ＩＤワード..... ")
            << c.device;
        Module1::msgCmt(app, "");
        families::pic18::Verify_CFG(app, *c.sheet);
        EXPECT_EQ(app.run.protect.CP_Status, "P-") << c.device;
        EXPECT_EQ(bench.status(),
                  c.expected ? protectedText : "コンフィギュレーションワードのベリファイエラー ")
            << c.device;
    }
}

// A program-memory verification that fails: the PIC18F2420's run ends there with its text,
// counted as a run but neither passed nor failed; the PIC18F2431's goes on to the summary.
TEST(PIC18_SheetRuns, AFailedVerificationEndsThePIC18F2420sRun) {
    for (const char* device : {"PIC18F2431", "PIC18F2420"}) {
        const bool ends = std::string_view(device) == "PIC18F2420";
        test::Pic18Bench bench(device);
        App& app = bench.app();
        test::fillPic18Image(app);
        bench.board().inject(sim::Fault::truncate("Xrsp", 100));
        ui::runMainCommand(app, OperationCommand::Program);
        EXPECT_EQ(app.run.counters.Pgm_Count, 1) << device;
        EXPECT_EQ(app.run.counters.Error_Count, ends ? 0 : 1) << device;
        EXPECT_EQ(bench.sent().find("Xwec") == std::string::npos, ends) << device;
        EXPECT_EQ(bench.host().boxes.size(), ends ? 0u : 1u) << device;
        const std::string status = bench.status();
        if (ends)
            EXPECT_EQ(status, "プログラミング..........ＦＬＡＳＨコードメモリーのベリファイに失敗"
                              "しました。 ");
        else
            EXPECT_TRUE(status.starts_with("プログラミング失敗。")) << status;
        const auto log = bench.logLines();
        ASSERT_EQ(log.size(), 1u) << device;
        EXPECT_TRUE(log[0].starts_with(status.substr(0, status.size() - 1) + "  " + device))
            << log[0];
    }
}

// The PIC18F2420's EEPROM write says that it succeeded; the others leave the status line.
TEST(PIC18_SheetRuns, ThePIC18F2420sEepromWriteSaysItSucceeded) {
    for (const auto& [device, sheet] : {std::pair{"PIC18F2431", &families::pic18::kPIC18F2431},
                                        std::pair{"PIC18F2420", &families::pic18::kPIC18F2420}}) {
        test::Pic18Bench bench(device);
        test::fillPic18Image(bench.app());
        Module1::msgCmt(bench.app(), "");
        EXPECT_EQ(families::pic18::Write_EE(bench.app(), *sheet), "OK");
        EXPECT_EQ(bench.status(), sheet->eepromWriteSaysDone
                                      ? "ＥＥＰＲＯＭデータメモリのプログラミングに成功しました。 "
                                      : " ")
            << device;
        EXPECT_EQ(bench.chip().readEeprom(5), 0x12) << device;
    }
}

// An EEPROM cell that does not take its byte fails every module's run, with the EEPROM's
// failure text in the status line and the log; nothing counts as passed.
TEST(PIC18_SheetRuns, AStuckEepromCellFailsEachModulesRun) {
    for (const char* device : kThreeDevices) {
        auto chip = sim::findChipModel(device);
        ASSERT_TRUE(chip) << device;
        chip->stuckEeprom = {5};
        test::Pic18Bench bench(device, *chip);
        App& app = bench.app();
        test::fillPic18Image(app);
        ui::runMainCommand(app, OperationCommand::Program);
        const std::string failed =
            "プログラミング..........ＥＥＰＲＯＭデータメモリーのプログラミングに失敗しました。";
        EXPECT_EQ(bench.status(), failed + " ") << device;
        EXPECT_EQ(app.run.counters.Pass_Count, 0) << device;
        EXPECT_EQ(bench.chip().readEeprom(5), 0xFF) << device;
        const auto log = bench.logLines();
        ASSERT_EQ(log.size(), 1u) << device;
        EXPECT_TRUE(log[0].starts_with(failed)) << log[0];
    }
}

// A device of these modules without data EEPROM programs and verifies: its EEPROM is not
// written and counts as verified.
TEST(PIC18_SheetRuns, ADeviceWithoutEepromPasses) {
    for (const char* device : kThreeDevices) {
        test::Pic18Bench bench(device);
        App& app = bench.app();
        test::fillPic18Image(app);
        app.device.values.EEPROM_BYTE = 0;
        app.buffers.LastAddressOfUserDataForPIC18_Byte = 0;
        ui::runMainCommand(app, OperationCommand::Program);
        EXPECT_EQ(app.run.counters.Pass_Count, 1) << device;
        EXPECT_EQ(bench.sent().find("Xwed"), std::string::npos) << device;
        ui::runMainCommand(app, OperationCommand::Verify);
        EXPECT_EQ(app.run.steps.Result_List, "OKOKOK") << device;
    }
}

// Data in the EEPROM alone is data: the read names it on every sheet.
TEST(PIC18_SheetRuns, TheReadNamesAWrittenEeprom) {
    for (const char* device : kThreeDevices) {
        test::Pic18Bench bench(device);
        bench.chip().setEeprom(3, 0x5A);
        ui::runMainCommand(bench.app(), OperationCommand::Read);
        EXPECT_EQ(bench.status(), "リード..........リード終了。　 "
                                  "EEPROMデータメモリ、にデーターが書かれています。")
            << device;
        EXPECT_EQ(bench.app().buffers.EE_Buffer[3], 0x5A) << device;
    }
}

// The configuration side's replies must end with the board's end mark: the read fails with its
// text, the blank check reports a communication error, which stops the programming run.
TEST(PIC18_SheetRuns, ConfigurationRepliesWithoutTheirEndMark) {
    {
        test::Pic18Bench bench("PIC18F2431");
        bench.board().inject(sim::Fault::wrongEndMark("Xrsc", {'*'}));
        EXPECT_EQ(families::pic18::Read_CFG(bench.app(), families::pic18::kPIC18F2431), "NG");
        EXPECT_EQ(bench.status(), "コンフィギュレーションワード読み出し失敗。　　"
                                  "終了コードを受信できませんでした。 ");
    }
    {
        test::Pic18Bench bench("PIC18F2431");
        bench.board().inject(sim::Fault::wrongEndMark("Xrsc", {'*'}));
        EXPECT_EQ(families::pic18::Blank_CFG(bench.app(), families::pic18::kPIC18F2431), "ER");
        EXPECT_EQ(bench.status(), "コンフィグ・ＩＤワードブランクチェック失敗。　　"
                                  "終了コードを受信できませんでした。 ");
    }
    {
        test::Pic18Bench bench("PIC18F2420");
        test::fillPic18Image(bench.app());
        test::injectWhenShown(bench, "ブランクチェック中..........コンフィグ",
                              sim::Fault::wrongEndMark("Xrsc", {'*'}));
        ui::runMainCommand(bench.app(), OperationCommand::Program);
        EXPECT_EQ(bench.status(), "プログラミング..........ブランクチェック終了"
                                  "（コンフィギュレーションワード）通信エラー。 ");
        EXPECT_EQ(bench.sent().find("Xbd"), std::string::npos);
    }
}

// The PIC18F4585's EEPROM read and erase show no start texts of their own (its callers show
// theirs); the other sheets' do. Each still shows its outcome.
TEST(PIC18_SheetRuns, ThePIC18F4585sEepromStepsShowNoStartTexts) {
    const SheetCase cases[] = {
        {"PIC18F2431", &families::pic18::kPIC18F2431, true},
        {"PIC18F4585", &families::pic18::kPIC18F4585, false},
    };
    for (const auto& c : cases) {
        test::Pic18Bench bench(c.device);
        const StatusTexts texts(bench.app());
        EXPECT_EQ(families::pic18::Read_EE(bench.app(), *c.sheet), "OK") << c.device;
        EXPECT_EQ(families::pic18::Erase_EE(bench.app(), *c.sheet), "OK") << c.device;
        EXPECT_EQ(texts.shown("リード..........ＥＥＰＲＯＭデータメモリーのリード中.........."),
                  c.expected)
            << c.device;
        EXPECT_EQ(texts.shown("ＥＥＰＲＯＭデータメモリー消去..........消去中.........."),
                  c.expected)
            << c.device;
        EXPECT_TRUE(texts.shown("ＥＥＰＲＯＭデータメモリ読み出し完了。")) << c.device;
        EXPECT_TRUE(texts.shown("ＥＥＰＲＯＭデータメモリー消去..........成功しました。"))
            << c.device;
    }
}

// The PIC18F2420's verification redraws the program-memory view alone: the EEPROM view keeps
// what it showed. The PIC18F2431's redraws both.
TEST(PIC18_SheetRuns, ThePIC18F2420sVerificationRedrawsTheProgramViewAlone) {
    for (const auto& [device, redrawsEeprom] :
         {std::pair{"PIC18F2431", true}, std::pair{"PIC18F2420", false}}) {
        test::Pic18Bench bench(device);
        App& app = bench.app();
        auto& main = app.frmMain();
        main.RichTxtPgmMem.Text = "shown before";
        main.rText_EepromMem.Text = "shown before";
        ui::runMainCommand(app, OperationCommand::Verify);
        EXPECT_FALSE(main.RichTxtPgmMem.Text().starts_with("shown before")) << device;
        EXPECT_EQ(main.rText_EepromMem.Text().starts_with("shown before"), !redrawsEeprom)
            << device;
    }
}

} // namespace
