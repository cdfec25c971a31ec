// The PIC12F683's blank check, read and verify as the main window's buttons run them: the
// verdicts of an erased and of a code-protected chip, each with its log line, and the texts of
// a board that stops answering or answers without its end mark, which log nothing. Each run
// releases the port and gives the buttons back.
#include "core/ops/SelectedDeviceChecksum.h"
#include "run/OperationLog.h"
#include "ui/ops/OperationBench.h"
#include "ui/ops/OperationFrame.h"

#include "F683Bench.h"

#include <gtest/gtest.h>

namespace corvex::families::midrange14 {
namespace {

using run::OperationCommand;

// The configuration word with its code-protect bit 6 clear.
constexpr std::uint16_t kProtectedConfig = 0x3FB4;

// The PIC12F683 chosen as the user chooses it, cut down to eight program words and two EEPROM
// locations; the chip is a fresh one with its factory calibration word.
struct Button683 {
    Button683() : bench("PIC12F683") {
        app().device.values.PGM_SIZE_WORD = 8;
        app().device.values.EEPROM_BYTE = 2;
    }
    App& app() { return bench.app(); }
    void run(OperationCommand command) { ui::runMainCommand(app(), command); }
    void protect() { bench.chip().program(0x2007, kProtectedConfig); }
    void inject(const sim::Fault& fault) { bench.bench().board().inject(fault); }
    std::string sent() { return bench.bench().sent(); }
    // The run is over: the port released and the buttons back.
    void expectClosed(const std::string& what) {
        EXPECT_FALSE(app().link.MSCom.PortOpen()) << what;
        EXPECT_TRUE(app().frmMain().Command_blank.Enabled()) << what;
        EXPECT_TRUE(app().frmMain().Command_Verify.Enabled()) << what;
    }

    test::OperationBench bench;
};

// A protected chip is no failure: its configuration result stays empty, the status line says
// so whatever program memory holds, no box, and the end is logged.
TEST(PIC12F683BlankRun, ProtectedChip) {
    Button683 f;
    f.bench.chip().program(0, 0x0000);
    f.protect();
    f.run(OperationCommand::Blank);
    EXPECT_EQ(f.bench.status(), "このＰＩＣはコードプロテクトされています。 ");
    EXPECT_EQ(f.app().run.protect.CP_Status, "CP");
    EXPECT_TRUE(f.bench.host().boxes.empty());
    EXPECT_NE(f.bench.log().find(run::kBlankEndText), std::string::npos) << f.bench.log();
    f.expectClosed("protected");
}

// An area that fails, each way it can: the other areas are still checked, the general error
// text replaces the area's own (also before a protected chip's), no box, no log line.
TEST(PIC12F683BlankRun, FailedAreaLogsNothing) {
    struct Case {
        const char* name;
        sim::Fault fault;
        bool protectedChip;
    };
    const Case cases[] = {
        {"program memory without its end mark", sim::Fault::wrongEndMark("bs", {'x'}), false},
        {"program memory silent", sim::Fault::silence("bs"), false},
        {"EEPROM silent", sim::Fault::silence("rsd"), false},
        {"EEPROM without its end mark", sim::Fault::wrongEndMark("rsd", {'x'}), false},
        {"EEPROM silent on a protected chip", sim::Fault::silence("rsd"), true},
        {"configuration silent", sim::Fault::silence("rsc"), false},
        {"configuration cut short", sim::Fault::truncate("rsc", 20), false},
        {"configuration without its end mark", sim::Fault::wrongEndMark("rsc", {'x'}), true},
    };
    for (const Case& c : cases) {
        Button683 f;
        if (c.protectedChip)
            f.protect();
        f.inject(c.fault);
        f.run(OperationCommand::Blank);
        EXPECT_EQ(f.bench.status(), "ブランクチェック中にエラーが発生しました。 ") << c.name;
        for (const char* area : {"nbs", "nrsd", "nrsc"})
            EXPECT_NE(f.sent().find(area), std::string::npos) << c.name << ": " << area;
        EXPECT_TRUE(f.bench.host().boxes.empty()) << c.name;
        EXPECT_EQ(f.bench.log(), "") << c.name;
        f.expectClosed(c.name);
    }
}

// An erased chip: every program word 0x3FFF, the EEPROM's data bytes 0xFF (their high bytes
// read 0x00 and do not count), the configuration word 0x3FFF; the checksum shown, one log line.
TEST(PIC12F683ReadRun, ErasedChip) {
    Button683 f;
    f.run(OperationCommand::Read);
    EXPECT_EQ(f.bench.status(), "リード..........リード終了。　デバイスは消去されています。 ");
    const auto& buffers = f.app().buffers;
    EXPECT_EQ(buffers.PGM_Buffer[14], 0x3F);
    EXPECT_EQ(buffers.PGM_Buffer[15], 0xFF);
    EXPECT_EQ(buffers.EE_Buffer[2], 0x00);
    EXPECT_EQ(buffers.EE_Buffer[3], 0xFF);
    EXPECT_EQ(buffers.CFG_Image[16], 0x21);
    EXPECT_EQ(buffers.CFG_Image[17], 0x5A);
    EXPECT_EQ(f.app().run.protect.CP_Status, "");
    EXPECT_EQ(f.app().frmMain().LblCheckSUM.Caption(), Mod_MCU::CheckSUM_Calc(f.app()));
    EXPECT_NE(f.bench.log().find(run::kReadEndText), std::string::npos) << f.bench.log();
    EXPECT_FALSE(f.app().device.values.config.CFG_Read_Flag);
    f.expectClosed("erased");
}

// A protected chip reads whole: program memory as the chip gives it (0), the configuration
// word with its protection, the red verdict, one log line.
TEST(PIC12F683ReadRun, ProtectedChip) {
    Button683 f;
    f.protect();
    f.bench.app().buffers.PGM_Buffer[1] = 0x55;
    f.run(OperationCommand::Read);
    EXPECT_EQ(f.bench.status(), "コードプロテクトされています。（または不適切なデータがコードプロ"
                                "テクトビットにセットされています。） ");
    EXPECT_EQ(f.app().frmMain().LabelCmt.ForeColor(), forms::vbRed);
    EXPECT_EQ(f.app().run.protect.CP_Status, "CP");
    const auto& buffers = f.app().buffers;
    EXPECT_EQ(buffers.PGM_Buffer[1], 0x00);
    EXPECT_EQ(buffers.CFG_Image[14] << 8 | buffers.CFG_Image[15], kProtectedConfig);
    EXPECT_EQ(f.app().frmMain().Text_Config1.Caption(), "3FB4");
    EXPECT_NE(f.bench.log().find(run::kReadEndText), std::string::npos) << f.bench.log();
    f.expectClosed("protected");
}

// An area read that fails stops the run with its own text: a missing end mark is a
// communication error, a reply that does not come whole in time a time-out (program memory
// says communication error either way). The failed area's buffer keeps what it held, the
// areas after it are not read, and nothing is logged.
TEST(PIC12F683ReadRun, FailedAreaStopsTheRun) {
    const std::string r = "リード..........";
    enum Failed { Program, Eeprom, Config };
    struct Case {
        const char* name;
        sim::Fault fault;
        Failed failed;
        std::string status;
    };
    // The device check reads the configuration space first.
    const Case cases[] = {
        {"program memory without its end mark", sim::Fault::wrongEndMark("rsp", {'x'}), Program,
         r + "ＦＬＡＳＨプログラムメモリーのリードで通信エラーが起きました。"},
        {"program memory silent", sim::Fault::silence("rsp"), Program,
         r + "ＦＬＡＳＨプログラムメモリーのリードで通信エラーが起きました。"},
        {"EEPROM without its end mark", sim::Fault::wrongEndMark("rsd", {'x'}), Eeprom,
         r + "ＥＥＰＲＯＭデータメモリーのリードで通信エラーが起きました。"},
        {"EEPROM silent", sim::Fault::silence("rsd"), Eeprom,
         r + "ＥＥＰＲＯＭデータメモリーのリードで通信タイムアウトが起きました。"},
        {"configuration without its end mark", sim::Fault::wrongEndMark("rsc", {'x'}).after(1),
         Config, r + "コンフィギュレーションワードのリードで通信エラーが起きました。"},
        {"configuration silent", sim::Fault::silence("rsc").after(1), Config,
         r + "コンフィギュレーションワードのリードで通信タイムアウトが起きました。"},
        {"configuration cut at 20 bytes", sim::Fault::truncate("rsc", 20).after(1), Config,
         r + "コンフィギュレーションワードのリードで通信タイムアウトが起きました。"},
    };
    const std::string eepromRead = "nrsd";
    const std::string configRead("nrsc\0\x10", 6);
    for (const Case& c : cases) {
        Button683 f;
        f.bench.chip().program(0, 0x0000);
        f.bench.chip().setEeprom(0, 0x00);
        auto& buffers = f.app().buffers;
        buffers.PGM_Buffer[1] = 0x11;
        buffers.EE_Buffer[1] = 0x22;
        buffers.CFG_Image[17] = 0x33;
        f.inject(c.fault);
        f.run(OperationCommand::Read);
        EXPECT_EQ(f.bench.status(), c.status + " ") << c.name;
        EXPECT_EQ(buffers.PGM_Buffer[1], c.failed == Program ? 0x11 : 0x00) << c.name;
        EXPECT_EQ(buffers.EE_Buffer[1], c.failed == Config ? 0x00 : 0x22) << c.name;
        EXPECT_EQ(buffers.CFG_Image[17], 0x33) << c.name;
        EXPECT_EQ(f.sent().find(eepromRead) != std::string::npos, c.failed != Program) << c.name;
        EXPECT_EQ(f.sent().find(configRead) != std::string::npos, c.failed == Config) << c.name;
        EXPECT_EQ(f.bench.log(), "") << c.name;
        f.expectClosed(c.name);
    }
}

// A protected chip: the configuration verified, nothing else, the red text and the box; no
// log line.
TEST(PIC12F683VerifyRun, ProtectedChipLogsNothing) {
    Button683 f;
    f.protect();
    f.run(OperationCommand::Verify);
    EXPECT_EQ(f.bench.status(),
              "ベリファイ..........このデバイスはコードプロテクトされています。 ");
    EXPECT_EQ(f.app().frmMain().LabelCmt.ForeColor(), forms::vbRed);
    EXPECT_EQ(f.sent().find("nrsp"), std::string::npos);
    ASSERT_EQ(f.bench.host().boxes.size(), 1u);
    EXPECT_EQ(f.bench.host().boxes[0].title, "ベリファイ");
    EXPECT_EQ(f.bench.log(), "");
    f.expectClosed("protected");
}

// The protection an earlier operation found says nothing about the chip a verification meets:
// a configuration read that does not come is a communication error and the run goes on to
// compare program memory and EEPROM, as for an unprotected chip.
TEST(PIC12F683VerifyRun, SilentConfigurationReadIsNoProtection) {
    Button683 f;
    f.protect();
    f.run(OperationCommand::Blank);
    ASSERT_EQ(f.app().run.protect.CP_Status, "CP");
    // Another chip, unprotected, in the socket.
    f.bench.chip().set(0x2007, 0x3FFF);
    f.bench.host().boxes.clear();
    f.inject(sim::Fault::silence("rsc").after(1));
    f.run(OperationCommand::Verify);
    EXPECT_EQ(f.app().run.protect.CP_Status, "--");
    EXPECT_EQ(f.bench.status(), "ベリファイエラーを検出しました。 ");
    EXPECT_NE(f.sent().find("nrsp"), std::string::npos);
    ASSERT_EQ(f.bench.host().boxes.size(), 1u);
    EXPECT_EQ(f.bench.host().boxes[0].title, "ベリファイエラー");
    EXPECT_NE(f.bench.host().boxes[0].prompt.find("コンフィグレーションワード　\t：　NG"),
              std::string::npos)
        << f.bench.host().boxes[0].prompt;
    EXPECT_NE(f.bench.log().find(run::kVerifyEndText), std::string::npos) << f.bench.log();
    f.expectClosed("silent");
}

// The configuration verification on its own: a reply that does not come leaves the state
// unprotected and says why.
TEST(PIC12F683VerifyRun, ConfigurationVerifyOfASilentBoard) {
    test::F683Bench bench;
    bench.app().run.protect.CP_Status = "CP";
    bench.board().inject(sim::Fault::silence("rsc"));
    EXPECT_EQ(configblock::Verify_CFG(bench.app(), bench.sheet()), "NG");
    EXPECT_EQ(bench.app().run.protect.CP_Status, "--");
    EXPECT_EQ(bench.status(), "ベリファイ..........コンフィギュレーションワードのベリファイで通信エ"
                              "ラーが起きました。 ");
}

} // namespace
} // namespace corvex::families::midrange14
