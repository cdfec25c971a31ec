#include "ui/frmMain.h"

#include "core/App.h"
#include "core/ProgramVersion.h"
#include "forms/Host.h"

#include <charconv>
#include <cmath>

namespace corvex::ui {

namespace {

constexpr int defaultLeft = 100;
constexpr int defaultTop = 100;
constexpr int defaultHeight = 7860;
// Stored places further out than this are not a window's place (a damaged settings file).
constexpr double farthestTwips = 1.0e7;

// A stored place in twips; fallback when the text is not a number of a sane size.
int storedTwips(App& app, const std::string& key, int fallback) {
    const std::string text = app.settings().read(key, std::to_string(fallback));
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        std::fabs(value) > farthestTwips)
        return fallback;
    return static_cast<int>(std::lround(value));
}

} // namespace

frmMain::frmMain(App& app) : Form(app.host(), "frmMain"), app_(app) {
    design();
    connectEvents();
}

void frmMain::connectEvents() {
    onLoad = [this] { Form_Load(); };
    onUnload = [this](int& cancel) { Form_Unload(cancel); };
}

void frmMain::Form_Load() {
    Left = storedTwips(app_, "MainLeft", defaultLeft);
    Top = storedTwips(app_, "MainTop", defaultTop);
    const int height = storedTwips(app_, "MainHeight", defaultHeight);
    Height = height > 0 ? height : defaultHeight;
    host().DoEvents();
    Label_back.Width = Width - 120;
    host().DoEvents();
    Lbl_PcVersion.Caption = "tavlin6.exe : Ver " + std::to_string(ProgramVersion::Major) + "." +
                            std::to_string(ProgramVersion::Minor) + "." +
                            std::to_string(ProgramVersion::Revision);
    Text1.each([](int, forms::TextBox& t) { t.Visible = false; });
    Label12.each([](int, forms::Label& l) { l.Visible = false; });
    Command4.Visible = false;
    Text2.Visible = false;
    Text3.Visible = false;
    Width = designWidth;
}

void frmMain::Form_Unload(int&) {
    if (WindowState != forms::vbMinimized) {
        app_.settings().write("MainLeft", std::to_string(Left()));
        app_.settings().write("MainTop", std::to_string(Top()));
        app_.settings().write("MainHeight", std::to_string(Height()));
    }
}

} // namespace corvex::ui
