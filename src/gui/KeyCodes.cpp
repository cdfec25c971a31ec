#include "gui/KeyCodes.h"

#include <utility>

namespace corvex::gui {

namespace {

constexpr std::pair<int, int> namedKeys[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},      {Qt::Key_Return, 13},   {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},    {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},      {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},    {Qt::Key_PageUp, 33},  {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},
    {Qt::Key_Home, 36},     {Qt::Key_Left, 37},    {Qt::Key_Up, 38},       {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},     {Qt::Key_Insert, 45},  {Qt::Key_Delete, 46},
};

} // namespace

int vbKeyCode(int qtKey) {
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey; // the same codes
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return 112 + (qtKey - Qt::Key_F1);
    for (const auto& [key, code] : namedKeys)
        if (key == qtKey)
            return code;
    return 0;
}

WindowKey windowKeyOf(const QEvent& event) {
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::ShortcutOverride)
        return WindowKey::None;
    const auto& key = static_cast<const QKeyEvent&>(event);
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return WindowKey::None;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return WindowKey::Enter;
    case Qt::Key_Escape:
        return WindowKey::Escape;
    default:
        return WindowKey::None;
    }
}

int vbKeyAscii(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    const QString text = key.text();
    if (text.isEmpty() || !text[0].isPrint() || (key.modifiers() & Qt::ControlModifier))
        return 0;
    return static_cast<int>(text.toUcs4().value(0));
}

Qt::Key qtKeyOfAscii(int keyAscii) {
    switch (keyAscii) {
    case 8:
        return Qt::Key_Backspace;
    case 13:
        return Qt::Key_Return;
    case 27:
        return Qt::Key_Escape;
    default:
        if (keyAscii >= 'a' && keyAscii <= 'z')
            return static_cast<Qt::Key>(keyAscii - 'a' + Qt::Key_A);
        if (keyAscii >= 0x20 && keyAscii < 0x7F)
            return static_cast<Qt::Key>(keyAscii);
        return Qt::Key_unknown;
    }
}

int vbShift(Qt::KeyboardModifiers modifiers) {
    return ((modifiers & Qt::ShiftModifier) ? 1 : 0) | ((modifiers & Qt::ControlModifier) ? 2 : 0) |
           ((modifiers & Qt::AltModifier) ? 4 : 0);
}

int vbButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

int vbButtons(Qt::MouseButtons buttons) {
    return ((buttons & Qt::LeftButton) ? 1 : 0) | ((buttons & Qt::RightButton) ? 2 : 0) |
           ((buttons & Qt::MiddleButton) ? 4 : 0);
}

} // namespace corvex::gui
