// The programming run of the calibration-word modules through the main window's program button,
// with the board silent at each of its waits in turn: the status line, the box, the counters,
// the log line, the port, the buttons and the calibration box ticked again, on a PIC16F887, a
// "QX-BRD887" and a PIC16F917; the extended window's programming with both windows locked. A
// HEX file loaded for the board's firmware module leaves no earlier words in the buffers the
// run writes. The whole memory of each device goes out, verifies and comes back.
#include "support/BufferBench.h"
#include "support/OverwriteAnswer.h"
#include "support/TempDir.h"
#include "ui/ops/OperationBench.h"
#include "ui/ops/OperationFrame.h"
#include "ui/windows/frmExtend_Program.h"

#include "CalibrationWordSheets.h"
#include "WholeImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace corvex::families::midrange14 {
namespace {

using run::OperationCommand;

// The letters of each exchange of a module, as the board's faults name them.
struct SheetLetters {
    const char* device;
    std::string check;   // the device check, the configuration blank check and verification
    std::string blank;   // program-memory blank check
    std::string eeprom;  // EEPROM blank check and verification
    std::string erase;   // the chip erase's steps
    std::string program; // program-memory write
    std::string eepromWrite;
    std::string programRead;            // program-memory verification
    std::string config;                 // configuration write
    std::vector<std::uint16_t> factory; // the chip's calibration words
};

const SheetLetters kSheets[] = {
    {"PIC16F887", "rsc", "bs", "rsd", "bd", "wGa", "wed", "rsp", "wec", {0x215A}},
    {"QX-BRD887", "r8c", "b8", "r8d", "bD", "w7b", "w8d", "r8p", "w8c", {0x215A}},
    {"PIC16F917", "rsc", "bs", "rsd", "bd", "wGa", "wed", "rsp", "wec", {0x2153, 0x3FFC}},
};

constexpr std::string_view kStoppedLog = "プログラミング失敗。　終了時刻：";

// The report box of a run whose verification failed, with the result of each area.
std::string verifyBox(const char* program, const char* eeprom, const char* config) {
    return std::string("プログラムメモリ　　　　\t=　 ") + program +
           "　　　　　\r\nＥＥＰＲＯＭデータメモリ\t=　 " + eeprom +
           "　　　　　\r\nＣＯＮＦＩＧ. ワード　　　\t= 　" + config + "　　　　　\r\n";
}

// One wait of the run at which the board stays silent, and what the user is left with.
struct Stop {
    const char* name;
    sim::Fault (*fault)(const SheetLetters&);
    std::string status;   // the start of the status line
    const char* boxTitle; // nullptr: no box
    std::string boxPrompt;
    std::int32_t pgm, error;
    bool logged;
};

const Stop kStops[] = {
    {"DeviceCheck", [](const SheetLetters& s) { return sim::Fault::silence(s.check); },
     "書込みマイコンの種類の確認失敗。　　読み出しデータ不足。", nullptr, "", 0, 0, false},
    {"ProgramBlank", [](const SheetLetters& s) { return sim::Fault::silence(s.blank); },
     "プログラムメモリブランクチェック失敗。　　終了コードを受信できませんでした。", nullptr, "", 0,
     0, false},
    {"EepromBlank", [](const SheetLetters& s) { return sim::Fault::silence(s.eeprom); },
     "ＥＥＰＲＯＭデータメモリブランクチェック失敗。　　読み出しデータ不足。", nullptr, "", 0, 0,
     false},
    {"ConfigBlank", [](const SheetLetters& s) { return sim::Fault::silence(s.check).after(1); },
     "コンフィギュレーションワードブランクチェック失敗。", nullptr, "", 0, 0, false},
    {"ChipErase", [](const SheetLetters& s) { return sim::Fault::silence(s.erase); },
     "チップイレース失敗。", nullptr, "", 0, 0, false},
    {"ProgramWrite", [](const SheetLetters& s) { return sim::Fault::silence(s.program); },
     "プログラムメモリのプログラミングに失敗しました。  0x0アドレスでタイムアウトが発生しました。",
     "プログラムメモリプログラミング", "プログラムメモリのプログラミングに失敗しました。", 1, 0,
     true},
    {"EepromWrite", [](const SheetLetters& s) { return sim::Fault::silence(s.eepromWrite); },
     "ＥＥＰＲＯＭデータメモリのプログラミングに失敗しました。  "
     "0x0アドレスでタイムアウトが発生しました。",
     "ＥＥＰＲＯＭデータメモリプログラミング",
     "ＥＥＰＲＯＭデータメモリのプログラミングに失敗しました。", 1, 0, true},
    {"ProgramVerify", [](const SheetLetters& s) { return sim::Fault::silence(s.programRead); },
     "プログラミング失敗。　終了時刻：", "ベリファイ", verifyBox("NG", "OK", "OK"), 1, 1, true},
    {"EepromVerify", [](const SheetLetters& s) { return sim::Fault::silence(s.eeprom).after(1); },
     "プログラミング失敗。　終了時刻：", "ベリファイ", verifyBox("OK", "NG", "OK"), 1, 1, true},
    {"ConfigWrite", [](const SheetLetters& s) { return sim::Fault::silence(s.config); },
     "コンフィギュレーションワードのプログラミングに失敗しました。", "",
     "コンフィグレーションのプログラミングに失敗しました。", 1, 0, true},
    {"ConfigVerify", [](const SheetLetters& s) { return sim::Fault::silence(s.check).after(2); },
     "プログラミング失敗。　終了時刻：", "ベリファイ", verifyBox("OK", "OK", "NG"), 1, 1, true},
};

// Each module with the board silent at each wait, the calibration box cleared before the run
// (the erase then takes the calibration words, and the run writes the selectors' words).
TEST(CalibrationWordRuns, ProgrammingRunStopsWhereTheBoardFallsSilent) {
    for (const SheetLetters& sheet : kSheets) {
        for (const Stop& stop : kStops) {
            SCOPED_TRACE(std::string(sheet.device) + " " + stop.name);
            test::OperationBench bench(sheet.device);
            App& app = bench.app();
            app.device.values.PGM_SIZE_WORD = 8;
            app.device.values.EEPROM_BYTE = 2;
            auto& main = app.frmMain();
            main.Chk_12F_CalibData_Select.Value = forms::vbUnchecked;
            bench.bench().board().inject(stop.fault(sheet));
            const auto start = bench.bench().clock().now();
            ui::runMainCommand(app, OperationCommand::Program);
            EXPECT_LT(bench.bench().clock().now() - start, std::chrono::seconds(60));

            EXPECT_TRUE(bench.status().starts_with(stop.status)) << bench.status();
            const auto& boxes = bench.host().boxes;
            if (stop.boxTitle == nullptr) {
                EXPECT_TRUE(boxes.empty()) << boxes.front().prompt;
            } else {
                ASSERT_EQ(boxes.size(), 1u);
                EXPECT_EQ(boxes[0].title, stop.boxTitle);
                EXPECT_EQ(boxes[0].prompt, stop.boxPrompt);
            }
            const RunCounters& counters = app.run.counters;
            EXPECT_EQ(counters.Pgm_Count, stop.pgm);
            EXPECT_EQ(counters.Pass_Count, 0);
            EXPECT_EQ(counters.Error_Count, stop.error);
            if (stop.logged)
                EXPECT_NE(bench.log().find(kStoppedLog), std::string::npos) << bench.log();
            else
                EXPECT_EQ(bench.log(), "");
            EXPECT_FALSE(app.link.MSCom.PortOpen());
            EXPECT_TRUE(main.Command_program.Enabled());
            EXPECT_TRUE(main.Command_Verify.Enabled());
            EXPECT_EQ(main.MousePointer(), forms::vbDefault);
            EXPECT_EQ(main.Chk_12F_CalibData_Select.Value(), forms::vbChecked);
            // A run that stops before it sends its erase leaves the chip's calibration as it was
            // (a silent erase has erased all the same).
            if (stop.pgm == 0 && std::string_view(stop.name) != "ChipErase") {
                EXPECT_EQ(
                    test::calibrationWordsOf(bench.chip(), test::calibrationSheetOf(sheet.device)),
                    sheet.factory);
            }
        }
    }
}

// The extended window's program-memory and EEPROM programming write the chip while both
// windows' operation buttons stay locked while the module's procedures run: clicks on the read
// and erase buttons meanwhile start nothing, and the buttons come back at the end.
TEST(CalibrationWordRuns, ExtendedProgrammingLocksBothWindows) {
    for (const SheetLetters& sheet : kSheets) {
        for (const bool eeprom : {false, true}) {
            SCOPED_TRACE(std::string(sheet.device) + (eeprom ? " EEPROM" : " program memory"));
            test::OperationBench bench(sheet.device);
            App& app = bench.app();
            app.device.values.PGM_SIZE_WORD = 8;
            app.device.values.EEPROM_BYTE = 2;
            app.buffers.PGM_Buffer[0] = 0x00;
            app.buffers.PGM_Buffer[1] = 0x42;
            app.buffers.EE_Buffer[3] = 0x24;
            auto& main = app.frmMain();
            main.Cmd_Extend_Program_Click();
            auto& window = app.frmExtend_Program();
            bench.bench().clearTranscript();
            int yields = 0;
            bool unlocked = false;
            bench.host().duringDoEvents = [&] {
                // The module's procedures at work (the program-memory button's flags are up
                // only while they run); the window's ending releases the port after them.
                const bool working =
                    eeprom ? app.link.MSCom.PortOpen() : app.run.control.Ext_PGM_Flag;
                if (!app.run.control.Operation_Busy || !working)
                    return;
                ++yields;
                unlocked = unlocked || main.Command_program.Enabled() ||
                           window.Cmd_PGM_Erase.Enabled() || window.Cmd_DATA_Read.Enabled();
                main.Command_read_Click();
                window.Cmd_PGM_Erase_Click();
            };
            (eeprom ? window.Cmd_DATA_Program : window.Cmd_PGM_Program).press();
            bench.host().duringDoEvents = nullptr;
            EXPECT_GT(yields, 2);
            EXPECT_FALSE(unlocked);
            const std::string sent = bench.bench().transcript();
            EXPECT_EQ(sent.find(sheet.check + "\" 00 08"), std::string::npos) << sent;
            EXPECT_EQ(sent.find("\" 0E"), std::string::npos) << sent;
            if (eeprom) {
                EXPECT_EQ(bench.chip().readEeprom(1), 0x24);
                EXPECT_EQ(bench.status(),
                          "プログラムデータメモリー..........ＥＥＰＲＯＭデータメモリーの"
                          "プログラミングに成功しました。 ");
            } else {
                EXPECT_EQ(bench.chip().read(0), 0x0042);
                EXPECT_EQ(bench.status(),
                          "Ｆｌａｓｈプログラムメモリ＆コンフィグレーションワード プログラム終了 ");
            }
            EXPECT_TRUE(main.Command_program.Enabled());
            EXPECT_TRUE(window.Cmd_PGM_Erase.Enabled());
            EXPECT_FALSE(app.link.MSCom.PortOpen());
        }
    }
}

// The whole memory of each device as device6.ini gives it, with both configuration words of the
// PIC16F88x: programmed, verified and read back into cleared buffers through the main window's
// buttons; the chip's calibration words survive with the box ticked and come back in the read.
TEST(CalibrationWordRuns, WholeImageProgrammedVerifiedAndReadBack) {
    for (const SheetLetters& sheet : kSheets) {
        SCOPED_TRACE(sheet.device);
        test::OperationBench bench(sheet.device);
        App& app = bench.app();
        ASSERT_EQ(app.device.values.PGM_SIZE_WORD, 8192);
        ASSERT_EQ(app.device.values.EEPROM_BYTE, 256);
        const Profile& profile = test::calibrationSheetOf(sheet.device);
        const std::uint16_t id = bench.chip().read(0x2006);
        std::vector<std::uint8_t> config = {0x00,
                                            0x01,
                                            0x00,
                                            0x02,
                                            0x00,
                                            0x03,
                                            0x00,
                                            0x04,
                                            0x3F,
                                            0xFF,
                                            0x3F,
                                            0xFF,
                                            static_cast<std::uint8_t>(id >> 8),
                                            static_cast<std::uint8_t>(id),
                                            0x3F,
                                            0xF4};
        if (profile.layout.configWords == 2)
            config.insert(config.end(), {0x3E, 0xFF});
        const test::WholeImage image = test::wholeImage(app, config);
        auto& main = app.frmMain();
        main.Text_ID1.Text = "0001";
        main.Text_ID2.Text = "0002";
        main.Text_ID3.Text = "0003";
        main.Text_ID4.Text = "0004";
        main.Chk_12F_CalibData_Select.Value = forms::vbChecked;

        ui::runMainCommand(app, OperationCommand::Program);
        EXPECT_TRUE(bench.status().starts_with("プログラミング成功。")) << bench.status();
        EXPECT_EQ(bench.chip().read(0x1FFF),
                  (0x1FFF * 7 >> 8 & 0x3F) << 8 | ((0x1FFF * 7 + 3) & 0xFF));
        EXPECT_EQ(bench.chip().readEeprom(255), 0x00);
        EXPECT_EQ(test::calibrationWordsOf(bench.chip(), profile), sheet.factory);
        test::expectVerifiedAndReadBack(app, image);
        const std::size_t first = 2 * profile.layout.firstCalibrationWord;
        EXPECT_EQ(app.buffers.CFG_Image[first] << 8 | app.buffers.CFG_Image[first + 1],
                  sheet.factory[0]);
        EXPECT_TRUE(bench.host().boxes.empty());
        EXPECT_FALSE(app.link.MSCom.PortOpen());
    }
}

// Sixteen program words over an image of another program: the words the file does not name,
// and the EEPROM, are erased in the buffers and on the chip after the run, as on the PIC16F887.
TEST(CalibrationWordRuns, HexFileOfTheFirmwareModuleLeavesNoEarlierWords) {
    for (const char* device : {"PIC16F887", "QX-BRD887"}) {
        SCOPED_TRACE(device);
        test::TempDir files;
        test::OperationBench bench(device);
        App& app = bench.app();
        std::fill_n(app.buffers.PGM_Buffer.begin(), 2 * 8192, 0x00);
        std::fill_n(app.buffers.EE_Buffer.begin(), 2 * 256, 0x00);
        std::vector<std::uint8_t> words;
        for (int w = 0; w < 16; ++w) {
            words.push_back(static_cast<std::uint8_t>(w));
            words.push_back(0x28);
        }
        bench.host().answerFileDialog(
            files.write("part.hex", test::hexRecord(0, words) + ":00000001FF\r\n"));
        app.frmMain().mnuFileOpen_Click();
        ASSERT_EQ(app.buffers.Hex_Load_Msg, "OK");
        EXPECT_EQ(app.buffers.PGM_Buffer[2 * 16], 0x3F);
        EXPECT_EQ(app.buffers.PGM_Buffer[2 * 8191 + 1], 0xFF);
        EXPECT_EQ(app.buffers.EE_Buffer[2 * 255 + 1], 0xFF);
        bench.chip().program(100, 0x0000);
        bench.chip().setEeprom(7, 0x00);
        test::answerOverwrite(bench.host(), true);
        ui::runMainCommand(app, OperationCommand::Program);
        EXPECT_TRUE(bench.status().starts_with("プログラミング成功。")) << bench.status();
        EXPECT_EQ(bench.chip().read(15), 0x280F);
        EXPECT_EQ(bench.chip().read(100), 0x3FFF);
        EXPECT_EQ(bench.chip().readEeprom(7), 0xFF);
    }
}

} // namespace
} // namespace corvex::families::midrange14
