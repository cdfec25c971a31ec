#include "core/ops/StatusLine.h"

#include "app/App.h"

#include <cctype>

namespace corvex {

namespace {

bool startsNoCase(std::string_view text, std::string_view upperPrefix) {
    if (text.size() < upperPrefix.size())
        return false;
    for (std::size_t i = 0; i < upperPrefix.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(text[i])) != upperPrefix[i])
            return false;
    return true;
}

} // namespace

StatusText statusText(std::string_view message, std::string_view extra) {
    bool red = false;
    std::string_view shown = message;
    if (message.starts_with("<<注意>>")) {
        red = true;
    } else if (startsNoCase(message, "RED")) {
        red = true;
        shown.remove_prefix(3);
    } else if (startsNoCase(message, " RED")) {
        red = true;
        shown.remove_prefix(4);
    }
    return {std::string(shown) + " " + std::string(extra), red};
}

} // namespace corvex

namespace corvex::Module1 {

namespace {

forms::Label& showColour(App& app, const StatusText& shown) {
    forms::Label& label = app.frmMain().LabelCmt;
    label.ForeColor = shown.red ? forms::vbRed : forms::vbBlack;
    return label;
}

} // namespace

void msgCmt(App& app, std::string_view message, std::string_view extra) {
    const StatusText shown = statusText(message, extra);
    showColour(app, shown).Caption = shown.text;
}

void msgCmt_Add(App& app, std::string_view message, std::string_view extra) {
    const StatusText shown = statusText(message, extra);
    forms::Label& label = showColour(app, shown);
    label.Caption = label.Caption() + "\r\n" + shown.text;
}

} // namespace corvex::Module1

namespace corvex {

void announceStep(App& app, std::string_view message, int pauseMs) {
    Module1::msgCmt(app, message, "");
    app.host().DoEvents();
    if (pauseMs > 0)
        app.clock().sleep(pauseMs);
}

} // namespace corvex
