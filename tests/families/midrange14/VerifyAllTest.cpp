// The verify button on the 14-bit flash modules: a chip read into the buffers, then verified
// as it is or with a difference; the code-protected chip; the EEPROM protected by the image.
#include "support/ChipBench.h"
#include "ui/ops/OperationBench.h"
#include "ui/ops/OperationFrame.h"

#include <gtest/gtest.h>

#include <string_view>

namespace corvex::families::midrange14 {
namespace {

using run::OperationCommand;

// A device, the configuration word that protects its program memory, and the bit of
// configuration word 1 that protects its data EEPROM while clear.
struct Device {
    const char* name;
    std::uint16_t codeProtected;
    std::uint16_t dataProtect;
    std::string_view programRead; // the letters of the verifications
    std::string_view eepromRead;
};

// The device chosen, its chip read into the buffers through the read button.
class VerifyAll : public ::testing::TestWithParam<Device> {
protected:
    VerifyAll() : bench(GetParam().name) {
        ui::runMainCommand(bench.app(), OperationCommand::Read);
        EXPECT_TRUE(bench.status().starts_with("読み出し完了。")) << bench.status();
        bench.bench().clearTranscript();
    }
    void verify() { ui::runMainCommand(bench.app(), OperationCommand::Verify); }
    bool sent(std::string_view letters) {
        return bench.bench().transcript().find(letters) != std::string::npos;
    }
    bool hasEeprom() const { return std::string_view(GetParam().name) != "PIC12F609"; }
    std::uint32_t config1() { return bench.chip().configAddress(); }
    // The verification's log line, after the read's: a Tab, its text, a Tab and the date and
    // time, whatever the verification found.
    bool verifyLineLogged() {
        return bench.log().find("\n\tﾍﾞﾘﾌｧｲ 操作終了\t2026/01/05 ") != std::string::npos;
    }

    test::OperationBench bench;
};

TEST_P(VerifyAll, ChipAsRead) {
    verify();
    EXPECT_EQ(bench.status(), "ベリファイは正常終了しました。 ");
    const std::string results = hasEeprom() ? "OKOKOK" : "OK--OK";
    EXPECT_EQ(bench.app().run.steps.Result_List, results);
    EXPECT_TRUE(bench.host().boxes.empty());
    EXPECT_TRUE(verifyLineLogged()) << bench.log();
    EXPECT_FALSE(bench.app().link.MSCom.PortOpen());
    EXPECT_TRUE(bench.app().frmMain().Command_Verify.Enabled());
}

TEST_P(VerifyAll, DifferingWord) {
    bench.app().buffers.PGM_Buffer[0x247] = 0x00;
    verify();
    EXPECT_EQ(bench.status(), "ベリファイエラーを検出しました。 ");
    ASSERT_EQ(bench.host().boxes.size(), 1u);
    const auto& box = bench.host().boxes[0];
    EXPECT_EQ(box.title, "ベリファイエラー");
    EXPECT_EQ(box.style, forms::vbCritical | forms::vbOKOnly);
    EXPECT_EQ(box.prompt,
              "\r\nプログラムメモリ\t：　NG　　　　　\r" +
                  std::string(hasEeprom() ? "ＥＥＰＲＯＭデータメモリ\t：　OK　　　　　\r" : "") +
                  "Ｃｏｎｆｉｇワード \t：　OK　（Ｃｏｎｆｉｇ：OK，ＩＤ：OK）　　");
    EXPECT_NE(bench.app().frmMain().RichTxtPgmMem.Text().find(
                  "Error　 アドレス:0x0123 , 正:0x3F00 , 誤:0x3FFF\r\n"),
              std::string::npos);
    // The same line as a passed verification's.
    EXPECT_TRUE(verifyLineLogged()) << bench.log();
}

TEST_P(VerifyAll, ProtectedChipIsNotCompared) {
    bench.chip().set(config1(), GetParam().codeProtected);
    verify();
    EXPECT_EQ(bench.status(), "このデバイスはコードプロテクトされています。 ");
    ASSERT_EQ(bench.host().boxes.size(), 1u);
    EXPECT_EQ(bench.host().boxes[0].title, "ベリファイ");
    EXPECT_EQ(bench.host().boxes[0].prompt, "このデバイスはコードプロテクトされています。\r"
                                            "ベリファイををスキップしました。             ");
    EXPECT_FALSE(sent(GetParam().programRead));
    EXPECT_EQ(bench.log().find("ﾍﾞﾘﾌｧｲ"), std::string::npos);
    EXPECT_FALSE(bench.app().link.MSCom.PortOpen());
}

// The image's configuration word 1 with its data protection bit clear protects the data
// EEPROM: its verify is skipped with a box and counts as skipped, "--". A device without data
// EEPROM has nothing to skip.
TEST_P(VerifyAll, EepromProtectedByTheImage) {
    const std::uint16_t cpd = GetParam().dataProtect;
    bench.chip().set(config1(), bench.chip().read(config1()) & ~cpd & 0x3FFF);
    auto& image = bench.app().buffers.CFG_Image;
    image[14] &= static_cast<std::uint8_t>(~(cpd >> 8));
    image[15] &= static_cast<std::uint8_t>(~cpd);
    verify();
    EXPECT_EQ(bench.status(), "ベリファイは正常終了しました。 ");
    EXPECT_FALSE(sent(GetParam().eepromRead));
    EXPECT_EQ(bench.app().run.steps.Result_List, "OK--OK");
    if (hasEeprom()) {
        ASSERT_EQ(bench.host().boxes.size(), 1u);
        EXPECT_EQ(bench.host().boxes[0].prompt,
                  "このデバイスのＥＥＰＲＯＭデータメモリはコードプロテクトされています。\r"
                  "ＥＥＰＲＯＭデータメモリのベリファイををスキップしました。             ");
        EXPECT_EQ(bench.host().boxes[0].title, "");
    } else {
        EXPECT_TRUE(bench.host().boxes.empty());
    }
}

// Bit 7 of configuration word 1 in the image skips the EEPROM only where it is the data-protect
// bit: on the enhanced midrange it protects program memory, and the EEPROM is compared.
TEST_P(VerifyAll, BitSevenSkipsTheEepromOnlyWhereItProtectsData) {
    bench.app().buffers.CFG_Image[15] &= 0x7F;
    verify();
    EXPECT_EQ(sent(GetParam().eepromRead), hasEeprom() && GetParam().dataProtect != 0x0080);
}

INSTANTIATE_TEST_SUITE_P(Modules, VerifyAll,
                         ::testing::Values(Device{"PIC16F684", 0x3FBF, 0x0080, "rsp", "rsd"},
                                           Device{"PIC12F635", 0x3FBF, 0x0080, "rsp", "rsd"},
                                           Device{"PIC12F609", 0x3FBF, 0x0080, "rsp", "rsd"},
                                           Device{"PIC16F1827", 0x3F7F, 0x0100, "rsp", "rsd"},
                                           Device{"PIC16F1939", 0x3F7F, 0x0100, "rsp", "rsd"},
                                           Device{"PIC16F887", 0x3FBF, 0x0080, "rsp", "rsd"},
                                           Device{"PIC16F917", 0x3FBF, 0x0080, "rsp", "rsd"},
                                           Device{"QX-BRD887", 0x3FBF, 0x0080, "r8p", "r8d"}),
                         [](const ::testing::TestParamInfo<Device>& info) {
                             return test::testNameOf(info.param.name);
                         });

} // namespace
} // namespace corvex::families::midrange14
