#pragma once
// The marks of the socket picture (frmBoard) that a device's description sets: the package
// outline for PACKAGE and the jumper mark for JP2. Either hides the marks of its kind first; a
// value the picture has no mark for leaves them all hidden.

#include <string_view>

namespace corvex::ui {
class frmBoard;
}

namespace corvex {

// Shape_8P, Shape_18P, Shape_28P, Shape_28AP or Shape_40P for "8", "18", "28", "28A", "40".
void showPackage(ui::frmBoard& board, std::string_view PACKAGE);

// Shape_12 for "1-2", Shape_23 for "2-3", Label_sel ("どちらでも可") for "NON".
void showJumper(ui::frmBoard& board, std::string_view JP2);

} // namespace corvex
