// The socket picture drawn by Qt with a device's marks: one package outline and one jumper
// mark on the fixed drawing, and a screenshot of it.

#include "device/ops/SocketPicture.h"
#include "gui/FormWindow.h"
#include "gui/QtTestSupport.h"

#include <QDir>
#include <QPixmap>

#include <gtest/gtest.h>

namespace corvex::gui::test {

TEST(SocketPictureWindowTest, MarksOfADevice) {
    QtTestApp qt;
    auto& board = qt.app().frmBoard();
    showPackage(board, "40");
    showJumper(board, "1-2");
    board.Show();
    processEvents();
    FormWindow& window = qt.host().window(board);
    EXPECT_TRUE(window.widgetOf(board.Shape_40P)->isVisible());
    EXPECT_FALSE(window.widgetOf(board.Shape_28AP)->isVisible());
    EXPECT_TRUE(window.widgetOf(board.Shape_12)->isVisible());
    EXPECT_FALSE(window.widgetOf(board.Label_sel)->isVisible());
    const QString shots = QStringLiteral(CORVEX_BINARY_DIR "/screenshots");
    ASSERT_TRUE(QDir().mkpath(shots));
    EXPECT_TRUE(window.grab().save(shots + QStringLiteral("/frmBoard_40P_12.png"), "PNG"));

    showPackage(board, "18");
    showJumper(board, "NON");
    processEvents();
    EXPECT_TRUE(window.grab().save(shots + QStringLiteral("/frmBoard_18P_NON.png"), "PNG"));
}

} // namespace corvex::gui::test
