#include "gui/ScreenFit.h"

#include <algorithm>

namespace corvex::gui {

namespace {

int fitAxis(int start, int length, int areaStart, int areaLength) {
    if (length >= areaLength)
        return areaStart;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

} // namespace

QPoint fitWithin(const QRect& frame, const QRect& area) {
    return {fitAxis(frame.x(), frame.width(), area.x(), area.width()),
            fitAxis(frame.y(), frame.height(), area.y(), area.height())};
}

} // namespace corvex::gui
