#pragma once
// The look the windows are drawn with, the same on every desktop: the Fusion style with its
// light colours and the original's text placement and frames (FormStyle), the windows' default font
// ("MS UI Gothic" 9 pt, drawn as Noto Sans CJK JP) and Qt's own dialogs in Japanese.

class QApplication;

namespace corvex::gui {

void setUpApplication(QApplication& application);

} // namespace corvex::gui
