// Every window of the program, drawn by Qt as a user sees it at 96 dpi: each caption fits the
// control it had on Windows, measured in the font the widget draws it with against the room
// the widget leaves it (less its frame, a check box's box, a button's frame, a frame's title
// inset), the main window's views stay clear of each other for every EEPROM size, and a
// picture of each window and of each page of its tab controls for review.

#include "gui/FormWindow.h"
#include "gui/QtTestSupport.h"
#include "gui/TabView.h"
#include "gui/Text.h"

#include "device/ops/DeviceInfoRead.h"
#include "forms/TabControl.h"
#include "ui/windows/frmMain.h"

#include <QCheckBox>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace corvex::gui::test {
namespace {

// A caption as a widget draws it: the text, its font, and the room it has.
struct Drawn {
    QString text;
    QFont font;
    QSize room;
    bool wraps = false;
    int boxHeight = 0; // of a check box's or option button's box beside the caption
};

QString shown(const QString& caption) {
    return withoutAccessMarks(caption);
}

int frameWidth(const QWidget& widget) {
    return widget.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &widget);
}

// The caption of a widget that draws one; nothing for the others.
std::vector<Drawn> captionsOf(QWidget& widget) {
    if (auto* label = qobject_cast<QLabel*>(&widget))
        return {{label->text(), label->font(), label->contentsRect().size(), label->wordWrap()}};
    if (auto* tool = qobject_cast<QToolButton*>(&widget)) {
        // Under the picture, within the frame.
        const int frame = frameWidth(widget);
        const QSize inner = widget.size() - QSize(2 * frame, 2 * frame);
        return {
            {shown(tool->text()), tool->font(), inner - QSize(0, tool->iconSize().height() + 4)}};
    }
    if (auto* push = qobject_cast<QPushButton*>(&widget)) {
        const int frame = frameWidth(widget);
        return {{shown(push->text()), push->font(), widget.size() - QSize(2 * frame, 2 * frame)}};
    }
    if (qobject_cast<QCheckBox*>(&widget) != nullptr ||
        qobject_cast<QRadioButton*>(&widget) != nullptr) {
        // Beside the box, which must fit too.
        const bool check = qobject_cast<QCheckBox*>(&widget) != nullptr;
        QStyle* style = widget.style();
        const int box = style->pixelMetric(check ? QStyle::PM_IndicatorWidth
                                                 : QStyle::PM_ExclusiveIndicatorWidth,
                                           nullptr, &widget);
        const int boxHeight = style->pixelMetric(check ? QStyle::PM_IndicatorHeight
                                                       : QStyle::PM_ExclusiveIndicatorHeight,
                                                 nullptr, &widget);
        const int spacing = style->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing
                                                     : QStyle::PM_RadioButtonLabelSpacing,
                                               nullptr, &widget);
        auto* button = static_cast<QAbstractButton*>(&widget);
        return {{shown(button->text()), button->font(),
                 QSize(widget.width() - box - spacing, widget.height()), false, boxHeight}};
    }
    if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
        if (group->title().isEmpty())
            return {};
        // On the top border, no nearer to the right edge than to the left one.
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, group);
        return {{group->title(), group->font(),
                 QSize(group->width() - 2 * title.left(), title.height())}};
    }
    if (auto* tabs = dynamic_cast<TabSurface*>(&widget)) {
        std::vector<Drawn> captions;
        const auto rects = tabs->tabRects();
        for (std::size_t t = 0; t < rects.size(); ++t) {
            if (rects[t].isEmpty())
                continue;
            captions.push_back({tabs->captionText(static_cast<int>(t)),
                                tabs->captionFont(static_cast<int>(t)),
                                TabSurface::captionRect(rects[t]).size()});
        }
        return captions;
    }
    return {};
}

// Why a caption would not be seen whole, or nothing when it is.
std::string cut(const Drawn& caption) {
    if (caption.boxHeight > caption.room.height())
        return "has a box " + std::to_string(caption.boxHeight) + " px high in " +
               std::to_string(caption.room.height());
    if (caption.text.trimmed().isEmpty())
        return {};
    const QFontMetrics metrics(caption.font);
    if (caption.wraps) {
        const QRect needed =
            metrics.boundingRect(QRect(QPoint(), caption.room), Qt::TextWordWrap, caption.text);
        if (needed.height() > caption.room.height())
            return "wraps to " + std::to_string(needed.height()) + " px high in " +
                   std::to_string(caption.room.height());
        return {};
    }
    const QStringList lines = caption.text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const int width = metrics.horizontalAdvance(line);
        if (width > caption.room.width())
            return "is " + std::to_string(width) + " px wide in " +
                   std::to_string(caption.room.width());
    }
    // The characters' em boxes, one above the other.
    const int height = QFontInfo(caption.font).pixelSize() +
                       (static_cast<int>(lines.size()) - 1) * metrics.lineSpacing();
    if (height > caption.room.height())
        return "is " + std::to_string(height) + " px high in " +
               std::to_string(caption.room.height());
    return {};
}

class EveryWindow : public ::testing::Test {
protected:
    QtTestApp qt;

    FormWindow& shown(forms::Form& form) {
        form.Show();
        processEvents();
        return qt.host().window(form);
    }
};

TEST_F(EveryWindow, EachCaptionFitsItsControl) {
    int measured = 0;
    std::vector<std::string> cutCaptions;
    for (forms::Form* form : qt.app().windows()) {
        FormWindow& window = shown(*form);
        for (const forms::Control* control : form->controls()) {
            QWidget* widget = window.widgetOf(*control);
            if (widget == nullptr)
                continue;
            for (const Drawn& caption : captionsOf(*widget)) {
                ++measured;
                const std::string why = cut(caption);
                if (!why.empty())
                    cutCaptions.push_back(form->Name() + "." + control->displayName() + " \"" +
                                          str(caption.text) + "\" " + why);
            }
        }
    }
    EXPECT_TRUE(cutCaptions.empty()) << ::testing::PrintToString(cutCaptions);
    EXPECT_GT(measured, 50);
}

// Captions the program writes while it runs are fitted as they come.
TEST_F(EveryWindow, ACaptionWrittenWhileRunningIsFittedToo) {
    ui::frmMain& frm = qt.app().frmMain();
    FormWindow& window = shown(frm);
    frm.Command_program.Caption = "プログラム(ﾌﾞﾗﾝｸ ｽｷｯﾌﾟ)(&P)";
    frm.Label_FirmwareVersion.Caption = "QX-BRD877A ファームウエア Ver 6.76.1 (2008/10/01)";
    frm.Label_pm_size.Caption = "= 65536 word";
    frm.Frame5.Caption = "メッセージ（プログラム中の経過と結果）";
    frm.Chk_UseFileData.Caption = "ＬＯＡＤしたＨＥＸファイルのデータを使用する。";
    frm.SSTab_Config.TabCaption(6) = "CONFIG7H/L";
    processEvents();
    const forms::Control* const written[] = {&frm.Command_program, &frm.Label_FirmwareVersion,
                                             &frm.Label_pm_size,   &frm.Frame5,
                                             &frm.Chk_UseFileData, &frm.SSTab_Config};
    for (const forms::Control* control : written) {
        SCOPED_TRACE(control->displayName());
        for (const Drawn& caption : captionsOf(*window.widgetOf(*control)))
            EXPECT_EQ(cut(caption), "") << str(caption.text);
    }
}

// The client area below the menu bar holds each control of the window that shows: whole, or
// (as the developer controls placed beyond the main window's right edge) not at all.
TEST_F(EveryWindow, TheClientAreaHoldsEachControlWhole) {
    for (forms::Form* form : qt.app().windows()) {
        FormWindow& window = shown(*form);
        const QRect client(QPoint(), window.client()->size());
        for (const forms::Control* control : form->controls()) {
            QWidget* widget = window.widgetOf(*control);
            if (widget == nullptr || control->Container() != nullptr || !control->Visible())
                continue;
            SCOPED_TRACE(form->Name() + "." + control->displayName());
            const QRect place = widget->geometry();
            EXPECT_TRUE(client.contains(place) || !client.intersects(place))
                << "cut at the edge of " << client.width() << " x " << client.height();
        }
    }
}

// The main window lays out its program and EEPROM views by the device's EEPROM size: for each
// size, the views, the EEPROM size captions and the message frame that show stay clear of each
// other (a view over the frame's title showed half a row of hex through it).
TEST_F(EveryWindow, TheMainWindowsViewsStayClearForEveryEepromSize) {
    ui::frmMain& frm = qt.app().frmMain();
    FormWindow& window = shown(frm);
    // Each of these against the ones after it; the two size captions sit side by side.
    const forms::Control* const placed[] = {&frm.Label4, &frm.Label_ed_size, &frm.RichTxtPgmMem,
                                            &frm.rText_EepromMem, &frm.Frame5};
    const char* const devices[] = {"PIC10F200", "PIC16F84", "PIC12F629", "PIC16F684", "PIC18F2620"};
    for (const char* device : devices) {
        SCOPED_TRACE(device);
        qt.app().device.Device_Name = device;
        Mod_HFGrid::Device_Info_Read(qt.app());
        processEvents();
        ASSERT_EQ(qt.app().device.Device_Name, device);
        const bool eeprom = qt.app().device.values.EEPROM_BYTE != 0;
        EXPECT_EQ(window.widgetOf(frm.rText_EepromMem)->isVisible(), eeprom);
        EXPECT_EQ(window.widgetOf(frm.Label_ed_size)->isVisible(), eeprom);
        for (std::size_t a = 0; a < std::size(placed); ++a) {
            const QWidget* first = window.widgetOf(*placed[a]);
            for (std::size_t b = std::max<std::size_t>(a + 1, 2); b < std::size(placed); ++b) {
                const QWidget* second = window.widgetOf(*placed[b]);
                if (first->isVisible() && second->isVisible()) {
                    EXPECT_FALSE(first->geometry().intersects(second->geometry()))
                        << placed[a]->displayName() << " and " << placed[b]->displayName();
                }
            }
        }
    }
}

// A picture of each window as it opens, and of each page of its tab controls that holds
// controls, in build/screenshots/windows.
TEST_F(EveryWindow, PicturesForReview) {
    const QString folder = QStringLiteral(CORVEX_BINARY_DIR "/screenshots/windows");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (forms::Form* form : qt.app().windows()) {
        SCOPED_TRACE(form->Name());
        FormWindow& window = shown(*form);
        ASSERT_TRUE(window.grab().save(folder + "/" + qs(form->Name()) + ".png", "PNG"));
        for (forms::Control* control : form->controls()) {
            if (control->kind() != forms::Kind::TabControl || !control->shownOnScreen())
                continue;
            auto& tabs = static_cast<forms::TabControl&>(*control);
            const int first = tabs.Tab();
            for (int page = 0; page < tabs.Tabs(); ++page) {
                const bool holdsControls = std::any_of(
                    form->controls().begin(), form->controls().end(), [&](forms::Control* c) {
                        return c->Container() == &tabs && c->containerTab() == page;
                    });
                if (!holdsControls || page == first)
                    continue;
                tabs.Tab = page;
                processEvents();
                const QString name =
                    qs(form->Name() + "_" + tabs.Name() + "_" + std::to_string(page) + ".png");
                ASSERT_TRUE(window.grab().save(folder + "/" + name, "PNG"));
            }
            tabs.Tab = first;
        }
    }
}

} // namespace
} // namespace corvex::gui::test
