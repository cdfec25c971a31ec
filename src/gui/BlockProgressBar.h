#pragma once
// The widget of a progress bar, drawn as the original's control looks: a sunken edge, and
// inside it blocks in the selection colour on the button face, as many as the value fills.
//
// It is drawn with a few solid rectangles and no smoothing, and it paints every pixel of its
// own, so Qt draws nothing beneath it: the bar moves on hundreds of times during a run.

#include <QProgressBar>

namespace corvex::gui {

class BlockProgressBar final : public QProgressBar {
public:
    BlockProgressBar();

    // The width of the sunken edge, and the room between it and the blocks.
    static constexpr int kEdge = 2;
    static constexpr int kInset = 1;
    // The room between two blocks.
    static constexpr int kBlockGap = 2;

    // Where the blocks stand; the rest of the widget is edge and background.
    QRect blockArea() const;
    // The width of a block: two thirds of its height, as the original's control has it.
    int blockWidth() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace corvex::gui
