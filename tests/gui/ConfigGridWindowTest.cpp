// The configuration grid drawn by Qt: a setting chosen with the mouse and with the keys, the
// drop-down editor over the cell (closed by Escape also while its list is open), and a
// screenshot of it open.

#include "core/ops/ViewClear.h"
#include "device/ops/ConfigGrid.h"
#include "device/ops/DeviceInfoRead.h"
#include "gui/FormWindow.h"
#include "gui/QtTestSupport.h"
#include "platform/FileIo.h"
#include "support/TempDir.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QPixmap>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace corvex::gui::test {
namespace {

class ConfigGridWindowTest : public ::testing::Test {
protected:
    ConfigGridWindowTest() {
        program.write("device6.ini",
                      platform::readFile(std::string(CORVEX_FIXTURES) + "/device/panel.ini").bytes);
        frm.Show();
        frm.Combo_device.AddItem("PIC16F684");
        app.device.Device_Name = "PIC16F684";
        Module1::PGM_View_Clear(app);
        Mod_HFGrid::Device_Info_Read(app);
        Mod_HFGrid::HFGrid_Refresh(app);
        processEvents();
    }

    FormWindow& window() { return qt.host().window(frm); }
    QTableWidget& grid() { return *qobject_cast<QTableWidget*>(window().widgetOf(frm.HFGrid[1])); }
    QComboBox& editor() { return *qobject_cast<QComboBox*>(window().widgetOf(frm.CmbInit)); }
    void key(QWidget& widget, Qt::Key k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &release);
        processEvents();
    }
    std::int32_t word() { return app.device.values.config.CFG_Value[1]; }

    ::corvex::test::TempDir program;
    QtTestApp qt{platform::Folders{"", program.path(), ""}};
    App& app = qt.app();
    ui::frmMain& frm = app.frmMain();
};

} // namespace

TEST_F(ConfigGridWindowTest, ASettingChosenWithTheMouse) {
    ASSERT_EQ(grid().item(2, 1)->text(), QStringLiteral("ON"));
    click(*grid().viewport(), grid().visualItemRect(grid().item(2, 1)).center());
    processEvents();
    ASSERT_TRUE(editor().isVisible());
    EXPECT_EQ(editor().currentText(), QStringLiteral("ON"));
    // The editor lies over the setting cell, above the grid: a click there reaches it.
    const QRect cell = grid().visualItemRect(grid().item(2, 1));
    const QPoint centre = grid().viewport()->mapTo(&window(), cell.center());
    QWidget* top = window().childAt(centre);
    EXPECT_TRUE(top == &editor() || editor().isAncestorOf(top))
        << (top != nullptr ? top->metaObject()->className() : "nothing");

    const QString shots = QStringLiteral(CORVEX_BINARY_DIR "/screenshots");
    ASSERT_TRUE(QDir().mkpath(shots));
    EXPECT_TRUE(window().grab().save(shots + QStringLiteral("/frmMain_grid_editor.png"), "PNG"));

    emit editor().activated(editor().findText(QStringLiteral("OFF")));
    processEvents();
    EXPECT_FALSE(editor().isVisible());
    EXPECT_EQ(grid().item(2, 1)->text(), QStringLiteral("OFF"));
    EXPECT_EQ(grid().item(0, 1)->text(), QStringLiteral("0x3FF7"));
    EXPECT_EQ(word(), 0x3FF7);
}

TEST_F(ConfigGridWindowTest, ASettingChosenWithTheKeys) {
    grid().setFocus();
    for (int up = 0; up < 10 && frm.HFGrid[1].Row() > 3; ++up)
        key(grid(), Qt::Key_Up);       // from the resting cell up to the CP row
    ASSERT_EQ(frm.HFGrid[1].Row(), 3); // CP
    ASSERT_TRUE(editor().isVisible());
    EXPECT_EQ(editor().currentText(), QStringLiteral("OFF"));
    key(grid(), Qt::Key_Return);
    EXPECT_EQ(frm.ActiveControl(), &frm.CmbInit);
    key(editor(), Qt::Key_Up); // the setting before OFF
    EXPECT_EQ(grid().item(3, 1)->text(), QStringLiteral("ON"));
    EXPECT_EQ(word(), 0x3FBF);
    EXPECT_FALSE(editor().isVisible());
    EXPECT_EQ(frm.ActiveControl(), &frm.HFGrid[1]);

    key(grid(), Qt::Key_Up); // from the last row the keys go on
    EXPECT_EQ(frm.HFGrid[1].Row(), 12);
}

// Escape in the editor's open list is the editor's Escape too: the list and the editor close
// at once, the setting as it was, and the keys are back in the grid.
TEST_F(ConfigGridWindowTest, EscapeInTheOpenListClosesTheEditor) {
    click(*grid().viewport(), grid().visualItemRect(grid().item(2, 1)).center());
    processEvents();
    ASSERT_TRUE(editor().isVisible());
    editor().setFocus();
    editor().showPopup();
    processEvents();
    ASSERT_TRUE(editor().view()->isVisible());
    key(*editor().view(), Qt::Key_Down);
    key(*editor().view(), Qt::Key_Escape);
    EXPECT_FALSE(editor().view()->isVisible());
    EXPECT_FALSE(editor().isVisible());
    EXPECT_EQ(frm.ActiveControl(), &frm.HFGrid[1]);
    EXPECT_EQ(grid().item(2, 1)->text(), QStringLiteral("ON"));
    EXPECT_EQ(word(), 0x3FFF);
}

} // namespace corvex::gui::test
