#include "core/ops/BufferViews.h"

#include "core/model/BufferChecksum.h"
#include "core/model/BufferViewText.h"
#include "core/model/HexDigits.h"
#include "core/ops/SelectedDevice.h"
#include "device/model/DeviceTable.h"
#include "device/model/PgmTypeTraits.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace corvex::Module1 {

namespace {

// Writes the view file and shows its text in box. A view file that cannot be written (a full
// disk, no work folder) does not stop the view: the box shows the text all the same.
// The text is handed on to the box, not copied.
void show(App& app, forms::RichTextBox& box, const std::string& fileName, std::string text) {
    const std::string folder = app.frmMain().workFolder();
    if (!folder.empty()) {
        std::ofstream file(folder + fileName, std::ios::binary | std::ios::trunc);
        file << text;
    }
    box.Text = std::move(text);
}

void showEeprom(App& app, EepromLayout layout) {
    auto& box = app.frmMain().rText_EepromMem;
    const bool wasVisible = box.Visible();
    box.Visible = false;
    box.Text = "";
    show(app, box, "eepmemory_temp.txt",
         eepromViewText(app.buffers, app.device.values.EEPROM_BYTE, layout));
    if (wasVisible)
        box.Visible = true;
}

std::string twoDigits(std::uint8_t b) {
    std::string digits;
    appendHexByte(digits, b);
    return digits;
}

// Keys whose devices never show them, whatever the name.
constexpr std::array<pgmtype::Key, 4> withoutIdWords{pgmtype::Key::k5X28, pgmtype::Key::k10F2,
                                                     pgmtype::Key::k5X18, pgmtype::Key::k12C5};

} // namespace

void PGM_Display(App& app) {
    auto& main = app.frmMain();
    app.host().DoEvents();
    const bool parity = main.Check_Parity_Disp.Value() == forms::vbChecked;
    std::string text = programViewText(app.buffers, bufferDevice(app), parity);
    main.RichTxtPgmMem.Visible = false;
    show(app, main.RichTxtPgmMem, "pgmmemory_temp.txt", std::move(text));
    main.RichTxtPgmMem.Visible = true;
}

void EEPROM_Display(App& app) {
    showEeprom(app, EepromLayout::TwoByte);
}

void EEPROM_Display_Adr(App& app) {
    showEeprom(app, EepromLayout::OneByte);
}

void CFG_ID_Display(App& app) {
    auto& main = app.frmMain();
    const auto& image = app.buffers.CFG_Image;
    const std::string& type = app.device.values.PGM_TYPE;
    if (!pgmtype::isPic18F(type)) {
        std::string id;
        for (std::size_t k = 1; k < 8; k += 2)
            id += Vb_common::Val_To_HexChar(image[k] & 0x0F);
        main.Text_ID.Text = id;
        const std::string name = main.Combo_device.Text();
        if (std::find(withoutIdWords.begin(), withoutIdWords.end(), pgmtype::keyOf(type)) ==
                withoutIdWords.end() &&
            deviceHas(name, DeviceTrait::IdWordView)) {
            forms::TextBox* boxes[] = {&main.Text_ID1, &main.Text_ID2, &main.Text_ID3,
                                       &main.Text_ID4};
            for (std::size_t n = 0; n < 4; ++n)
                boxes[n]->Text = twoDigits(image[2 * n] & 0x3F) + twoDigits(image[2 * n + 1]);
        }
        main.Text_Config1.Caption = twoDigits(image[14] & 0x3F) + twoDigits(image[15]);
        main.Text_Config2.Caption = twoDigits(image[16] & 0x3F) + twoDigits(image[17]);
    }
    main.LblCheckSUM.Caption =
        Mod_MCU::CheckSUM_Calc(app.buffers.PGM_Buffer, app.device.values.PGM_SIZE_WORD);
}

} // namespace corvex::Module1
