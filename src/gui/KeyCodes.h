#pragma once
// Keys, mouse buttons and shift states as the windows' key and mouse events pass them
// (the key codes of Windows: vbKeyReturn 13, vbKeyF1 112 ...).

#include <QKeyEvent>

namespace corvex::gui {

// The key code of a Qt key; 0 for a key the windows have no code for.
int vbKeyCode(int qtKey);
// The character of a key press as KeyPress passes it (13 Enter, 8 Backspace, 27 Escape, the
// code of a typed character); 0 when the key types nothing.
int vbKeyAscii(const QKeyEvent& key);
// The Qt key that types keyAscii.
Qt::Key qtKeyOfAscii(int keyAscii);
// Shift 1, Ctrl 2, Alt 4.
int vbShift(Qt::KeyboardModifiers modifiers);
// Left 1, right 2, middle 4.
int vbButton(Qt::MouseButton button);
int vbButtons(Qt::MouseButtons buttons);

} // namespace corvex::gui
