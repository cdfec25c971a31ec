// The 14-bit flash modules through the main window's buttons and the extended window, as the
// user has them: a HEX file opened, the chip programmed, verified, read back into cleared
// buffers and compared, blank-checked and erased, on a PIC16F684, a PIC12F635, a PIC12F609, a
// PIC16F887, a PIC16F917 and a "QX-BRD887" in the emulated socket. The chip's calibration words
// stay as the factory wrote them while the main window says to use them.
#include "support/BufferBench.h"
#include "support/ChipBench.h"
#include "support/TempDir.h"
#include "ui/ops/OperationBench.h"
#include "ui/ops/OperationFrame.h"
#include "ui/windows/frmExtend_Program.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvex::families::midrange14 {
namespace {

using run::OperationCommand;

const std::string kEnd = ":00000001FF\r\n";

// Where a device keeps its configuration space: 0x2000, or 0x8000 on the enhanced midrange
// (its file has the configuration space at byte 0x10000 and the EEPROM at 0x1E000).
bool enhanced(const std::string& device) {
    return device.starts_with("PIC16F18") || device.starts_with("PIC16F19");
}

// Sixteen program words, four EEPROM bytes (for a device that has them), the ID words
// and the configuration word 0x3FF4.
std::string hexImage(bool eeprom, bool enhancedLayout) {
    std::vector<std::uint8_t> words;
    for (int w = 0; w < 16; ++w) {
        const int word = 0x2800 + 0x0105 * w;
        words.push_back(static_cast<std::uint8_t>(word));
        words.push_back(static_cast<std::uint8_t>((word >> 8) & 0x3F));
    }
    std::string file = test::hexRecord(0, {words.begin(), words.begin() + 16}) +
                       test::hexRecord(16, {words.begin() + 16, words.end()});
    const std::uint16_t config = enhancedLayout ? 0x0000 : 0x4000;
    if (enhancedLayout)
        file += test::hexRecord(0, {0x00, 0x01}, hex::ExtendedLinear);
    file += test::hexRecord(config, {0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00});
    file += test::hexRecord(config + 0x0E, {0xF4, 0x3F});
    if (eeprom)
        file += test::hexRecord(enhancedLayout ? 0xE000 : 0x4200,
                                {0x11, 0x00, 0x22, 0x00, 0xA5, 0x00, 0x5A, 0x00});
    return file + kEnd;
}

class Buttons : public ::testing::TestWithParam<const char*> {
protected:
    Buttons() : bench(GetParam()) {}

    bool hasEeprom() { return bench.app().device.values.EEPROM_BYTE > 0; }
    std::uint32_t configWord() { return bench.chip().configAddress(); }
    std::vector<std::uint16_t> calibration() {
        return {bench.chip().read(configWord() + 1), bench.chip().read(configWord() + 2)};
    }
    void run(OperationCommand command) { ui::runMainCommand(bench.app(), command); }
    void open(const std::string& path) {
        bench.host().answerFileDialog(path);
        bench.app().frmMain().mnuFileOpen_Click();
    }
    std::vector<std::uint8_t> buffers() {
        const auto& b = bench.app().buffers;
        const auto words = static_cast<std::size_t>(bench.app().device.values.PGM_SIZE_WORD);
        const auto eeprom = static_cast<std::size_t>(bench.app().device.values.EEPROM_BYTE);
        std::vector<std::uint8_t> all(b.PGM_Buffer.begin(), b.PGM_Buffer.begin() + 2 * words);
        for (std::size_t k = 1; k < 2 * eeprom; k += 2)
            all.push_back(b.EE_Buffer[k]);
        return all;
    }

    test::TempDir files;
    test::OperationBench bench;
};

TEST_P(Buttons, ProgramVerifyReadBlankCheckErase) {
    App& app = bench.app();
    auto& main = app.frmMain();
    const auto factory = calibration();
    open(files.write("image.hex", hexImage(hasEeprom(), enhanced(GetParam()))));
    ASSERT_EQ(app.buffers.Hex_Load_Msg, "OK") << bench.status();
    main.Chk_12F_CalibData_Select.Value = forms::vbChecked;

    run(OperationCommand::Program);
    EXPECT_TRUE(bench.status().starts_with("プログラミング成功。　　")) << bench.status();
    EXPECT_TRUE(bench.status().ends_with("  Pass = 1    Fail = 0 ")) << bench.status();
    EXPECT_TRUE(bench.host().boxes.empty());
    EXPECT_EQ(bench.chip().read(0), 0x2800);
    EXPECT_EQ(bench.chip().read(15), (0x2800 + 0x0105 * 15) & 0x3FFF);
    EXPECT_EQ(bench.chip().read(configWord()), 0x3FF4);
    EXPECT_EQ(calibration(), factory);
    EXPECT_NE(bench.log().find("プログラミング成功。"), std::string::npos);
    EXPECT_FALSE(app.link.MSCom.PortOpen());

    run(OperationCommand::Verify);
    EXPECT_EQ(bench.status(), "ベリファイは正常終了しました。 ");

    const std::vector<std::uint8_t> loaded = buffers();
    app.frmExtend_Program().Cmd_PGM_PcbufferClear_Click();
    app.frmExtend_Program().Cmd_DATA_PcbufferClear_Click();
    EXPECT_NE(buffers(), loaded);
    run(OperationCommand::Read);
    EXPECT_EQ(bench.status(), "読み出し完了。 ");
    EXPECT_EQ(buffers(), loaded);

    run(OperationCommand::Blank);
    EXPECT_FALSE(bench.status().starts_with("デバイスは消去されています。")) << bench.status();
    EXPECT_EQ(main.Chk_12F_CalibData_Select.Value(), forms::vbChecked);
    bench.host().boxes.clear();

    app.frmExtend_Program().Cmd_Chip_Erace_Click();
    EXPECT_EQ(bench.chip().read(0), 0x3FFF);
    EXPECT_EQ(calibration(), factory);
    run(OperationCommand::Blank);
    EXPECT_TRUE(bench.status().starts_with("デバイスは消去されています。")) << bench.status();

    // A second chip, blank: programmed without a question.
    run(OperationCommand::Program);
    EXPECT_TRUE(bench.status().ends_with("  Pass = 2    Fail = 0 ")) << bench.status();
    EXPECT_EQ(calibration(), factory);
    EXPECT_EQ(bench.host().pendingAnswers(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Modules, Buttons,
                         ::testing::Values("PIC16F684", "PIC12F635", "PIC12F609", "PIC16F1827",
                                           "PIC16F1937", "PIC16F1939", "PIC16F887", "PIC16F917",
                                           "QX-BRD887"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return test::testNameOf(info.param);
                         });

} // namespace
} // namespace corvex::families::midrange14
