#pragma once
// The style numbers and answers of a message box, as the windows pass and test them.
// A style is the sum of a button set, an icon and a default button: 273 = 256 + 16 + 1 is
// "OK and Cancel, critical icon, Cancel is the default".

#include <vector>

namespace corvex::forms {

// Button sets (style & 7).
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbAbortRetryIgnore = 2;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
constexpr int vbRetryCancel = 5;
// Icons (style & 0x70).
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;
// Default button (style & 0x300).
constexpr int vbDefaultButton1 = 0;
constexpr int vbDefaultButton2 = 256;
constexpr int vbDefaultButton3 = 512;
constexpr int vbSystemModal = 4096;

// Answers.
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbAbort = 3;
constexpr int vbRetry = 4;
constexpr int vbIgnore = 5;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

constexpr int msgButtons(int style) {
    return style & 7;
}
constexpr int msgIcon(int style) {
    return style & 0x70;
}
// 0, 1 or 2: which button is the default.
constexpr int msgDefaultButton(int style) {
    return (style >> 8) & 3;
}

// The answers a box of this style offers, in display order.
inline std::vector<int> msgAnswers(int style) {
    switch (msgButtons(style)) {
    case vbOKCancel:
        return {vbOK, vbCancel};
    case vbAbortRetryIgnore:
        return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel:
        return {vbYes, vbNo, vbCancel};
    case vbYesNo:
        return {vbYes, vbNo};
    case vbRetryCancel:
        return {vbRetry, vbCancel};
    default:
        return {vbOK};
    }
}

// The answer of a box closed without a choice: the negative one. Closing a question is "no".
constexpr int msgClosedAnswer(int style) {
    switch (msgButtons(style)) {
    case vbOKCancel:
    case vbYesNoCancel:
    case vbRetryCancel:
        return vbCancel;
    case vbAbortRetryIgnore:
        return vbAbort;
    case vbYesNo:
        return vbNo;
    default:
        return vbOK;
    }
}

} // namespace corvex::forms
