#pragma once
// The windows keep places and sizes in twips; the screen is drawn at 96 dots per inch, where
// 15 twips make one pixel.

#include <cmath>

namespace corvex::gui {

constexpr int twipsPerPixel = 15;

inline int px(double twips) {
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}
inline int twips(int pixels) {
    return pixels * twipsPerPixel;
}

} // namespace corvex::gui
