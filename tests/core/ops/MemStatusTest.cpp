// The program-memory usage window: which strips have the used colour and where the lines of
// the blank words fall.

#include "app/App.h"

#include "support/BufferBench.h"
#include "support/WorkFolderApp.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace corvex;

namespace {

struct MemStatus : ::testing::Test {
    test::WorkFolderApp work;
    App& app = *work.app;
    core::frmMemStatus& window = app.frmMemStatus();

    MemStatus() { window.Load(); }

    void draw(int words) {
        work.selectDevice("FLASH4", "PIC16F877A", words, 0);
        window.CmdDisplay_Click();
    }
    static std::size_t lines(const forms::PictureBox& box) {
        return std::count_if(box.drawing().begin(), box.drawing().end(),
                             [](const auto& op) { return op.kind == forms::LineKind::Line; });
    }
    // The widest filled box: the last one drawn.
    static const forms::DrawOp* box(const forms::PictureBox& strip) {
        const auto& ops = strip.drawing();
        const auto found = std::find_if(ops.rbegin(), ops.rend(), [](const auto& op) {
            return op.kind == forms::LineKind::FilledBox;
        });
        return found == ops.rend() ? nullptr : &*found;
    }
};

} // namespace

TEST_F(MemStatus, StripsAreColouredByTheDevicesSize) {
    const auto used = core::frmMemStatus::UsedColor;
    struct Case {
        int words;
        std::array<bool, 4> usedStrip;
        double boxRight; // of the used part of page 0 in W; 0 for none
    };
    const Case cases[] = {
        {0x100, {false, false, false, false}, 0},    {0x200, {false, false, false, false}, 4.05},
        {0x400, {false, false, false, false}, 2.05}, {0x800, {true, false, false, false}, 0},
        {0x1000, {true, true, false, false}, 0},     {0x2000, {true, true, true, true}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        draw(c.words);
        const auto strips = window.pages();
        for (std::size_t p = 0; p < 4; ++p) {
            EXPECT_EQ(strips[p]->BackColor(), c.usedStrip[p] ? used : forms::vbButtonFace) << p;
            EXPECT_TRUE(strips[p]->Visible());
        }
        const auto* part = box(window.Picture0);
        if (c.boxRight == 0) {
            EXPECT_EQ(part, nullptr);
        } else {
            ASSERT_NE(part, nullptr);
            EXPECT_DOUBLE_EQ(part->x2, window.Picture0.ScaleWidth() / c.boxRight);
            EXPECT_EQ(part->color, used);
        }
    }
}

TEST_F(MemStatus, EveryBlankWordIsABlackLineInItsPage) {
    draw(0x800); // all erased
    EXPECT_EQ(lines(window.Picture0), 0x800u);
    EXPECT_EQ(lines(window.Picture1), 0u);

    draw(0x2000);
    // Used words, the check bits of a parity family included, get no line.
    app.buffers.PGM_Buffer[2 * 5] = 0x7F;          // 0x7FFF
    app.buffers.PGM_Buffer[2 * 0x1801 + 1] = 0xFE; // 0x3FFE
    window.CmdDisplay_Click();
    EXPECT_EQ(lines(window.Picture0), 0x7FFu);
    EXPECT_EQ(lines(window.Picture3), 0x7FFu);
    const double width = window.Picture0.ScaleWidth();
    const double height = window.Picture0.ScaleHeight();
    const forms::DrawOp first = window.Picture3.drawing().front(); // word 0x1800
    EXPECT_EQ(first, (forms::DrawOp{forms::LineKind::Line, 0, 0, 0, height, forms::vbBlack}));
    const forms::DrawOp last = window.Picture3.drawing().back(); // word 0x1FFF
    EXPECT_DOUBLE_EQ(last.x1, 2047 * (width - 75) / 2048);
}

TEST_F(MemStatus, NoLineBeyondTheDeviceOrTheFourPages) {
    draw(0x400);
    EXPECT_EQ(lines(window.Picture0), 0x400u);
    draw(0x4000); // a 16K-word device: pages above 3 are not drawn
    EXPECT_EQ(lines(window.Picture3), 0x800u);
}

TEST(MemStatusReload, TheReloadRunsWholeBeforeTheDrawing) {
    test::WorkFolderApp work(CORVEX_DATA);
    App& app = *work.app;
    work.loadDeviceList();
    ASSERT_TRUE(work.chooseDevice("PIC16F628A"));
    auto& window = app.frmMemStatus();
    window.Load();
    app.frmMain().mnuPcBufferMemory_0_Click();
    window.CMD_RELOAD_Click(); // no current file: the reload dialog, cancelled
    EXPECT_EQ(work.host->dialogs.size(), 1u);
    EXPECT_EQ(MemStatus::lines(window.Picture0), 0u); // drawn from the zero-filled buffer

    const std::string file =
        work.documents.write("a.hex", test::hexRecord(0, {0x05, 0x28}) + ":00000001FF\r\n");
    work.host->answerFileDialog(file);
    window.CMD_RELOAD_Click();
    EXPECT_EQ(MemStatus::lines(window.Picture0), 0x7FFu); // word 0 is used

    app.frmMain().mnuPcBufferMemoryClear_Click();
    window.CMD_GEN_RELOAD_Click(); // no tool set up: nothing is built, the buffer is drawn
    EXPECT_EQ(MemStatus::lines(window.Picture0), 0x800u);
    window.Cmd_close_Click();
    EXPECT_FALSE(window.Loaded());
}
