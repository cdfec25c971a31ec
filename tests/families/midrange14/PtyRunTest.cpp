// The programming run, the verification and the read through the main window's buttons
// against boardsim on a pseudo-terminal, on the real clock and the real serial port: a
// PIC16F684 cut down to sixteen program words and four EEPROM locations, so that it is quick.
#include "support/BoardSimProcess.h"
#include "support/WorkFolderApp.h"
#include "ui/ops/OperationFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace corvex::families::midrange14 {
namespace {

using run::OperationCommand;

TEST(PtyBoard, ProgramVerifyReadBack) {
    test::BoardSimProcess board(std::string(CORVEX_BINARY_DIR) + "/sim/boardsim",
                                {"--chip", "PIC16F684"});
    ASSERT_FALSE(board.path().empty());
    test::WorkFolderApp work(CORVEX_DATA, test::WorkFolderApp::OnPty{board.path()});
    work.loadDeviceList();
    ASSERT_TRUE(work.chooseDevice("PIC16F684"));
    App& app = *work.app;
    app.device.values.PGM_SIZE_WORD = 16;
    app.device.values.EEPROM_BYTE = 4;
    auto& b = app.buffers;
    for (std::size_t w = 0; w < 16; ++w) {
        b.PGM_Buffer[2 * w] = static_cast<std::uint8_t>(0x30 + w);
        b.PGM_Buffer[2 * w + 1] = static_cast<std::uint8_t>(0x11 * w);
    }
    // A location reads back as 00 and its data byte.
    for (std::size_t k = 0; k < 8; k += 2) {
        b.EE_Buffer[k] = 0x00;
        b.EE_Buffer[k + 1] = static_cast<std::uint8_t>(0xA0 + k);
    }
    const std::vector<std::uint8_t> program(b.PGM_Buffer.begin(), b.PGM_Buffer.begin() + 32);
    const std::vector<std::uint8_t> eeprom(b.EE_Buffer.begin(), b.EE_Buffer.begin() + 8);
    const auto status = [&app] { return app.frmMain().LabelCmt.Caption(); };

    ui::runMainCommand(app, OperationCommand::Program);
    EXPECT_TRUE(status().starts_with("プログラミング成功。")) << status();
    ui::runMainCommand(app, OperationCommand::Verify);
    EXPECT_EQ(status(), "ベリファイは正常終了しました。 ");

    std::fill_n(b.PGM_Buffer.begin(), 32, 0);
    std::fill_n(b.EE_Buffer.begin(), 8, 0);
    ui::runMainCommand(app, OperationCommand::Read);
    EXPECT_TRUE(status().starts_with("読み出し完了。")) << status();
    EXPECT_TRUE(std::equal(program.begin(), program.end(), b.PGM_Buffer.begin()));
    EXPECT_TRUE(std::equal(eeprom.begin(), eeprom.end(), b.EE_Buffer.begin()));
    EXPECT_TRUE(work.host->boxes.empty());
}

} // namespace
} // namespace corvex::families::midrange14
