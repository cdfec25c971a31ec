#include "link/ops/BoardIdentity.h"

#include "core/ops/SettingsKeys.h"
#include "core/ops/StatusLine.h"

#include <charconv>
#include <cmath>

namespace corvex::link {

namespace {

constexpr std::size_t kIdentityChars = 16;

std::string portCaption(int comNo, std::string_view what) {
    return "COM" + std::to_string(comNo) + " : " + std::string(what);
}

} // namespace

std::string identityText(const std::vector<std::uint8_t>& reply) {
    std::string text;
    for (std::size_t i = 0; i < reply.size() && i < kIdentityChars; ++i) {
        const std::uint8_t byte = reply[i];
        text += byte >= 0x20 && byte < 0x7F ? static_cast<char>(byte) : '?';
    }
    return text;
}

bool isBoardIdentity(std::string_view firmModule) {
    return firmModule.starts_with("QX-BRD");
}

std::optional<float> firmwareVersion(std::string_view firmModule) {
    if (firmModule.size() < 13)
        return std::nullopt;
    std::string_view digits = firmModule.substr(12, 4);
    while (!digits.empty() && digits.front() == ' ')
        digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == ' ')
        digits.remove_suffix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                              std::chars_format::fixed);
    // The parser also takes "inf" and "nan", which are no version the board could mean.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

void showBoardFound(App& app, std::optional<float> version) {
    auto& link = app.link;
    auto& label = app.frmMain().Label_FirmwareVersion;
    link.Board_Connected = true;
    link.Firm_Reply = link.FirmModule;
    Module1::msgCmt(
        app, "ライターを COM" + std::to_string(app.settings6.ComNo) + "に検出しました。", "");
    label.Caption = portCaption(app.settings6.ComNo, link.FirmModule);
    label.BackColor = kConnectedColour;
    // The update goes to a board that answered, and the version warning sends the user to
    // this item. Once a board was found it stays at hand: a board whose update failed half way
    // answers no identity, and only a new update repairs it.
    app.frmMain().mnuFirmwareUpdate.Enabled = true;
    if (version)
        link.Firm_Version = *version;
    settings::save(app, &Settings6::FirmModule, link.FirmModule.substr(0, 10));
}

void showNoBoard(App& app, bool caption) {
    auto& label = app.frmMain().Label_FirmwareVersion;
    app.link.Board_Connected = false;
    if (caption)
        label.Caption = portCaption(app.settings6.ComNo, "ライター未接続");
    label.BackColor = kButtonFaceColour;
}

} // namespace corvex::link
