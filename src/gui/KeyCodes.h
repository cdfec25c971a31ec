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
// The keys a window gives its Default and Cancel buttons unless the control with the focus
// takes them: Enter (the main one or the keypad's) and Escape, without Shift, Ctrl or Alt.
enum class WindowKey { None, Enter, Escape };
// The window key that a key press or its shortcut override carries; None for any other event.
WindowKey windowKeyOf(const QEvent& event);
// Shift 1, Ctrl 2, Alt 4.
int vbShift(Qt::KeyboardModifiers modifiers);
// Left 1, right 2, middle 4.
int vbButton(Qt::MouseButton button);
int vbButtons(Qt::MouseButtons buttons);

} // namespace corvex::gui
