// The EEPROM editor and the serial-number settings drawn by Qt: a byte picked with the mouse,
// the current cell moved with the keys while the editors follow and the rows scroll along, digits
// typed over the selected byte, and a key the serial value boxes refuse.

#include "gui/FormWindow.h"
#include "gui/QtTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace corvex::gui::test {
namespace {

class EepromEditorWindowTest : public ::testing::Test {
protected:
    EepromEditorWindowTest() {
        app.device.values.PGM_TYPE = "FLASH4";
        app.device.values.EEPROM_BYTE = 1024;
        for (std::size_t k = 0; k < 64; ++k)
            app.buffers.EE_Buffer[2 * k + 1] = static_cast<std::uint8_t>(k);
        editor.Show();
        processEvents();
    }
    ~EepromEditorWindowTest() override { qt.host().closeAll(); }

    QTableWidget& grid() {
        return *qobject_cast<QTableWidget*>(qt.host().window(editor).widgetOf(editor.MSFGrid1));
    }
    QLineEdit& box(forms::TextBox& text) {
        return *qobject_cast<QLineEdit*>(qt.host().window(text.form()).widgetOf(text));
    }
    void key(QWidget& widget, Qt::Key k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &release);
        processEvents();
    }

    QtTestApp qt;
    App& app = qt.app();
    ui::frmEepromDataModify& editor = app.frmEepromDataModify();
};

} // namespace

TEST_F(EepromEditorWindowTest, ABytePickedMovedToWithTheKeysAndTyped) {
    click(*grid().viewport(), grid().visualItemRect(grid().item(2, 3)).center());
    processEvents();
    EXPECT_EQ(editor.sbStatusBar.Panels(3).Text(), "ADDRESS:18");
    EXPECT_EQ(box(editor.Text_modify_hex).text(), QStringLiteral("12"));

    grid().setFocus();
    key(grid(), Qt::Key_Down);
    EXPECT_EQ(editor.sbStatusBar.Panels(3).Text(), "ADDRESS:34");
    EXPECT_EQ(box(editor.Text_modify_dec).text(), QStringLiteral("34"));
    key(grid(), Qt::Key_Right);
    EXPECT_EQ(box(editor.Text_modify_hex).text(), QStringLiteral("23"));

    QLineEdit& hex = box(editor.Text_modify_hex);
    hex.selectAll();
    typeText(hex, QStringLiteral("5a"));
    processEvents();
    EXPECT_EQ(editor.EE_Edit_Buffer[35], 0x5A);
    EXPECT_EQ(grid().item(3, 4)->text(), QStringLiteral("0x5A"));
    EXPECT_EQ(box(editor.Text_modify_asc).text(), QStringLiteral("Z"));

    // Keys past the shown rows scroll the grid along.
    grid().setFocus();
    for (int k = 0; k < 30; ++k)
        key(grid(), Qt::Key_Down);
    EXPECT_EQ(editor.sbStatusBar.Panels(3).Text(), "ADDRESS:515");
    EXPECT_TRUE(grid().viewport()->rect().intersects(
        grid().visualItemRect(grid().item(editor.MSFGrid1.Row(), 4))));

    const QString shots = QStringLiteral(CORVEX_BINARY_DIR "/screenshots");
    ASSERT_TRUE(QDir().mkpath(shots));
    EXPECT_TRUE(qt.host().window(editor).grab().save(shots + "/frmEepromDataModify_edited.png"));
}

// A byte picked with the mouse is typed over at once: its two digits are selected in the
// hexadecimal box, which has the keys.
TEST_F(EepromEditorWindowTest, DigitsTypedAfterAPickReplaceTheByte) {
    // The byte shown since the window opened, then another one, then that one again.
    const struct {
        int row, col;
        std::size_t address;
        const char* digits;
    } picks[] = {{1, 1, 0, "00"}, {2, 3, 18, "12"}, {2, 3, 18, "5A"}};
    QLineEdit& hex = box(editor.Text_modify_hex);
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.address);
        click(*grid().viewport(), grid().visualItemRect(grid().item(pick.row, pick.col)).center());
        processEvents();
        EXPECT_TRUE(hex.hasFocus());
        EXPECT_EQ(hex.selectedText(), QString::fromLatin1(pick.digits));
        typeText(hex, QStringLiteral("5a"));
        processEvents();
        EXPECT_EQ(editor.EE_Edit_Buffer[pick.address], 0x5A);
    }
}

// The header row stays at the top; the row below it is TopRow, whether the program or the
// user scrolls.
TEST_F(EepromEditorWindowTest, TheHeaderRowStaysWhileTheRowsScroll) {
    auto& model = editor.MSFGrid1;
    ASSERT_EQ(model.FixedRows(), 1);
    auto* header = grid().findChild<QTableView*>();
    ASSERT_NE(header, nullptr);
    const auto rowBelowHeader = [&] { return grid().rowAt(header->height()); };

    model.TopRow = 20;
    processEvents();
    EXPECT_TRUE(header->isVisible());
    EXPECT_EQ(header->geometry().topLeft(), grid().viewport()->geometry().topLeft());
    EXPECT_EQ(header->height(), grid().rowHeight(0));
    EXPECT_EQ(header->indexAt(QPoint(5, 5)).row(), 0);
    EXPECT_EQ(header->model()->index(0, 1).data().toString(), grid().item(0, 1)->text());
    EXPECT_EQ(rowBelowHeader(), 20);
    EXPECT_TRUE(model.RowIsVisible(20));

    grid().verticalScrollBar()->setValue(grid().verticalScrollBar()->value() + 5);
    processEvents();
    EXPECT_EQ(model.TopRow(), 25);
    EXPECT_EQ(rowBelowHeader(), 25);
}

TEST_F(EepromEditorWindowTest, TheSerialValueBoxesRefuseOtherKeys) {
    auto& serial = app.frmSerialPgmSetting();
    serial.Show();
    processEvents();
    QLineEdit& start = box(serial.TxtDataStart);
    start.setFocus();
    start.selectAll();
    typeText(start, QStringLiteral("1x2a"));
    processEvents();
    EXPECT_EQ(serial.TxtDataStart.Text(), "12");
    EXPECT_EQ(serial.Serial_Data, 12 * FixedPointOne);
}

} // namespace corvex::gui::test
