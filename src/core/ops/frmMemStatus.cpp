// The program-memory usage window's handlers: the map of used and blank words, drawn on the
// four picture boxes from the PC buffer.

#include "core/windows/frmMemStatus.h"

#include "app/App.h"
#include "core/ops/SelectedDevice.h"

namespace corvex {

namespace core {

namespace {

constexpr std::size_t PageWords = 2048;
// The first words that colour page 0 in part, in whole, and pages 1 and 2 to 3.
constexpr std::int32_t QuarterPage = 0x200;
constexpr std::int32_t HalfPage = 0x400;

// A word that is 0x3FFF exactly is blank; any other value, check bits included, is used.
bool isBlank(const PcBuffers& b, std::size_t word) {
    return b.PGM_Buffer[2 * word] == 0x3F && b.PGM_Buffer[2 * word + 1] == 0xFF;
}

} // namespace

frmMemStatus::frmMemStatus(App& app) : Form(app.host(), "frmMemStatus"), app_(app) {
    design();
    connectEvents();
}

void frmMemStatus::CmdDisplay_Click() {
    const auto strips = pages();
    const double width = Picture0.ScaleWidth();
    const double height = Picture0.ScaleHeight();
    for (forms::PictureBox* strip : strips) {
        strip->Cls();
        strip->Visible = false;
        strip->BackColor = forms::vbButtonFace;
    }
    const std::int32_t size = app_.device.values.PGM_SIZE_WORD;
    if (size >= QuarterPage)
        Picture0.Line(0, 0, width / 4.05, height, UsedColor, forms::LineKind::FilledBox);
    if (size >= HalfPage)
        Picture0.Line(0, 0, width / 2.05, height, UsedColor, forms::LineKind::FilledBox);
    if (size >= static_cast<std::int32_t>(PageWords))
        Picture0.BackColor = UsedColor;
    if (size >= static_cast<std::int32_t>(2 * PageWords))
        Picture1.BackColor = UsedColor;
    if (size >= static_cast<std::int32_t>(4 * PageWords)) {
        Picture2.BackColor = UsedColor;
        Picture3.BackColor = UsedColor;
    }
    const double scale = (width - 75) / PageWords;
    const std::size_t words = std::min(programWords(bufferDevice(app_)), strips.size() * PageWords);
    for (std::size_t w = 0; w < words; ++w) {
        if (!isBlank(app_.buffers, w))
            continue;
        const std::size_t page = w / PageWords;
        const double x = static_cast<double>(w - page * PageWords) * scale;
        strips[page]->Line(x, 0, x, height, forms::vbBlack);
    }
    for (forms::PictureBox* strip : strips)
        strip->Visible = true;
}

void frmMemStatus::CMD_RELOAD_Click() {
    app_.frmMain().mnuRELOAD_Click();
    CmdDisplay_Click();
}

void frmMemStatus::CMD_GEN_RELOAD_Click() {
    app_.frmMain().mnuASMwithRELOAD_Click();
    CmdDisplay_Click();
}

void frmMemStatus::Cmd_close_Click() {
    Unload();
}

} // namespace core

namespace ui {

void frmMain::nmuMemStatus_Click() {
    app_.frmMemStatus().Show();
}

} // namespace ui

} // namespace corvex
