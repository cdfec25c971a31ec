#pragma once
// Where a window goes so that it lies wholly within an area of the screen.

#include <QPoint>
#include <QRect>

namespace corvex::gui {

// The top-left corner of frame moved the least so that frame lies within area. On an axis
// where frame is larger than area it starts at area's edge, so that its title bar and its
// top-left controls stay reachable.
QPoint fitWithin(const QRect& frame, const QRect& area);

} // namespace corvex::gui
