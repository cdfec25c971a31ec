#include "gui/RichTextView.h"

#include "gui/Colors.h"
#include "gui/Text.h"
#include "gui/TextPane.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>

namespace corvex::gui {

using forms::Prop;

namespace {

QColor shownColor(forms::Color color) {
    return qtColor(color, QApplication::palette());
}

} // namespace

RichTextView::RichTextView(forms::RichTextBox& box, FormWindow& window)
    : ControlView(box, new TextPane, window), box_(box), pane_(static_cast<TextPane*>(widget())) {
    pane_->viewport()->installEventFilter(this);
    pane_->edited = [this](qsizetype from, qsizetype to, const QString& text) {
        if (!syncing())
            userEdited(from, to, text);
    };
}

void RichTextView::showWhole() {
    if (box_.Text().size() < kLongText) {
        showAll();
        return;
    }
    if (waiting_)
        return;
    waiting_ = true;
    QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
        [this] { fromModel([this] { showWaiting(); }); }, Qt::SingleShotConnection);
}

void RichTextView::showWaiting() {
    if (waiting_)
        showAll();
}

bool RichTextView::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Drop:
    case QEvent::ContextMenu:
        fromModel([this] { showWaiting(); });
        break;
    default:
        break;
    }
    // The viewport is watched for this alone; the base watches the box itself.
    return watched != pane_->viewport() && ControlView::eventFilter(watched, event);
}

ShownText RichTextView::shownText(const QString& text) const {
    std::vector<ShownText::Piece> pieces;
    pieces.reserve(box_.runs().size());
    for (const forms::TextRun& run : box_.runs())
        pieces.push_back({run.length, shownColor(run.color)});
    return {text, pieces};
}

void RichTextView::showAll() {
    waiting_ = false;
    const QString text = qs(box_.Text());
    pane_->setShownText(shownText(text));
    shownLength_ = box_.length();
    // The caret follows the model's, so the pane scrolls where the program points.
    pane_->setCaret(shownPosition(text, box_.SelStart()));
}

void RichTextView::userEdited(qsizetype from, qsizetype to, const QString& text) {
    const QString before = qs(box_.Text());
    const int start = modelPosition(before, from);
    const int end = modelPosition(before, to);
    QString inserted = text;
    inserted.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    userEditing_ = true;
    fromModel([&] {
        box_.SelStart = start;
        box_.SelLength = end - start;
        box_.SelText = str(inserted);
    });
    userEditing_ = false;
    // The model's text after the edit, the caret after what the user put in.
    pane_->setShownText(shownText(qs(box_.Text())));
    shownLength_ = box_.length();
    pane_->setCaret(from + text.size());
}

bool RichTextView::update(Prop prop, int) {
    switch (prop) {
    case Prop::Text:
        showWhole();
        return true;
    case Prop::SelText: {
        if (userEditing_)
            return true;
        if (waiting_) { // the whole text as it stands now, the insertion with it
            showAll();
            return true;
        }
        const auto& edit = box_.lastEdit();
        if (edit.removed == 0 && edit.start == shownLength_) {
            const QString inserted = qs(edit.inserted);
            pane_->append(inserted, shownColor(edit.color));
            shownLength_ += static_cast<int>(inserted.toStdU32String().size());
        } else {
            showAll();
        }
        return true;
    }
    case Prop::SelStart:
    case Prop::SelLength:
    case Prop::SelColor:
        return true;
    case Prop::Locked:
        pane_->setReadOnly(box_.Locked());
        return true;
    case Prop::ScrollBars: {
        const int bars = box_.ScrollBars();
        pane_->setHorizontalScrollBarPolicy((bars & 1) ? Qt::ScrollBarAsNeeded
                                                       : Qt::ScrollBarAlwaysOff);
        pane_->setVerticalScrollBarPolicy((bars & 2) ? Qt::ScrollBarAsNeeded
                                                     : Qt::ScrollBarAlwaysOff);
        return true;
    }
    case Prop::BorderStyle:
        pane_->setFrameStyle(box_.BorderStyle() != 0 ? QFrame::StyledPanel | QFrame::Sunken
                                                     : QFrame::NoFrame);
        return true;
    case Prop::ForeColor:
        showWhole();
        return false; // the base applies the colours as well
    default:
        return false;
    }
}

void RichTextView::refreshKind() {
    for (Prop prop : {Prop::Locked, Prop::ScrollBars, Prop::BorderStyle, Prop::Text})
        update(prop, -1);
}

} // namespace corvex::gui
