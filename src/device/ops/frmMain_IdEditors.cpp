// The main window's handlers of the ID word editors: Text_ID and Text_ID1 to Text_ID4.
#include "ui/windows/frmMain.h"

#include "app/App.h"
#include "core/model/TextCharacters.h"
#include "core/ops/StatusLine.h"
#include "device/model/IdEditors.h"
#include "device/model/PgmTypeTraits.h"

#include <algorithm>

namespace corvex::ui {

namespace {

std::size_t length(const forms::TextBox& box) {
    return textCharacters(box.Text()).size();
}

} // namespace

forms::TextBox& frmMain::idWordBox(int k) {
    forms::TextBox* boxes[] = {&Text_ID1, &Text_ID2, &Text_ID3, &Text_ID4};
    return *boxes[std::clamp(k, 1, 4) - 1];
}

void frmMain::Text_ID_Change() {
    // Keys are filtered before they reach the box; a paste may bring anything. Only the hex
    // digits stay (the rewrite runs this handler again).
    const std::string digits = idDigitsOnly(Text_ID.Text());
    if (digits != Text_ID.Text()) {
        Text_ID.Text = digits;
        return;
    }
    if (!isLinkedIdDevice(Combo_device.Text()))
        return;
    bool& linked = app_.device.panel.ID_Link_Flag;
    linked = false;
    if (length(Text_ID) != 4)
        return;
    for (int k = 1; k <= 4; ++k)
        idWordBox(k).Text = linkedWordText(idWordBox(k).Text(), Text_ID.Text(), k);
    linked = true;
}

void frmMain::Text_ID_Click() {
    Module1::msgCmt(app_, textIdTip(Combo_device.Text()));
}

void frmMain::Text_ID_KeyPress(int& keyAscii) {
    const int key = keyAscii;
    keyAscii = 0;
    const auto edit = idKeyEdit({Text_ID.Text(), Text_ID.SelStart(), Text_ID.SelLength()}, key,
                                Text_ID.MaxLength);
    if (!edit)
        return;
    Text_ID.Text = edit->text;
    Text_ID.SelStart = edit->selStart;
    Text_ID.SelLength = edit->selLength;
}

void frmMain::Text_ID_LostFocus() {
    auto& buffers = app_.buffers;
    const std::string& type = app_.device.values.PGM_TYPE;
    if (pgmtype::isPic18F(type)) {
        Text_ID.Text = paddedPic18Id(Text_ID.Text());
        const auto bytes = pic18IdBytes(Text_ID.Text());
        std::copy(bytes.begin(), bytes.end(), buffers.ID_Buffer.begin());
        return;
    }
    Text_ID.Text = paddedShortId(Text_ID.Text());
    if (const auto bytes = idImageBytes(Text_ID.Text(), type))
        std::copy(bytes->begin(), bytes->end(), buffers.CFG_Image.begin());
}

void frmMain::idWordChange(int k) {
    forms::TextBox& box = idWordBox(k);
    if (!app_.device.panel.ID_Link_Flag || length(box) != 4)
        return;
    box.Text = Hex_Check(box.Text());
    Text_ID.Text = idWithWordDigit(Text_ID.Text(), box.Text(), k);
    box.Text = upperAscii(box.Text());
    box.Text = limitTo14Bits(box.Text());
}

void frmMain::idWordClick(int k) {
    Module1::msgCmt(app_, wordBoxTip(k));
}

void frmMain::idWordLostFocus(int k) {
    forms::TextBox& box = idWordBox(k);
    box.Text = paddedWord(box.Text());
    const std::uint16_t value = wordBoxValue(box.Text());
    app_.buffers.CFG_Image[static_cast<std::size_t>(2 * (k - 1))] =
        static_cast<std::uint8_t>(value >> 8);
    app_.buffers.CFG_Image[static_cast<std::size_t>(2 * (k - 1) + 1)] =
        static_cast<std::uint8_t>(value & 0xFF);
}

void frmMain::Text_ID1_Change() {
    idWordChange(1);
}
void frmMain::Text_ID2_Change() {
    idWordChange(2);
}
void frmMain::Text_ID3_Change() {
    idWordChange(3);
}
void frmMain::Text_ID4_Change() {
    idWordChange(4);
}
void frmMain::Text_ID1_Click() {
    idWordClick(1);
}
void frmMain::Text_ID2_Click() {
    idWordClick(2);
}
void frmMain::Text_ID3_Click() {
    idWordClick(3);
}
void frmMain::Text_ID4_Click() {
    idWordClick(4);
}
void frmMain::Text_ID1_LostFocus() {
    idWordLostFocus(1);
}
void frmMain::Text_ID2_LostFocus() {
    idWordLostFocus(2);
}
void frmMain::Text_ID3_LostFocus() {
    idWordLostFocus(3);
}
void frmMain::Text_ID4_LostFocus() {
    idWordLostFocus(4);
}

} // namespace corvex::ui
