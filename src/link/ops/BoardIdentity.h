#pragma once
// The board's answer to "?" and how the main window shows it: at least 18 bytes of text, of
// which the first 16 count ("QX-BRD877A V6.76": model prefix, module, version).

#include "app/App.h"
#include "forms/Color.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvex::link {

inline constexpr std::size_t kIdentityLength = 18;
// Light orange while a board answers; the system button face when none does.
inline constexpr forms::Color kConnectedColour = forms::RGB(255, 224, 192);
inline constexpr forms::Color kButtonFaceColour = forms::vbButtonFace;

// The hint that follows every "no board" message.
inline constexpr std::string_view kChoosePort =
    "メニューバーの [オプション] から [ＣＯＭポート設定] を選択してください。";

// The first 16 characters of a reply. Bytes that are not printable ASCII become "?", so a
// garbled reply cannot put broken text into the label or the settings file.
std::string identityText(const std::vector<std::uint8_t>& reply);
// True when the identity begins with the board's model prefix "QX-BRD".
bool isBoardIdentity(std::string_view firmModule);
// Characters 13 to 16 as a decimal number, or nothing when they do not form one.
std::optional<float> firmwareVersion(std::string_view firmModule);

// Shows a board that answered: connection flag, the reply kept as the board's identity (the
// firmware that device selection and the version warning quote, whichever exchange found the
// board), status line, label and colour, the firmware update menu item, version and the
// "FirmModule" setting. Without a version the previous one stays.
void showBoardFound(App& app, std::optional<float> version);
// Shows that no board answers: connection flag off and the label's colour; the label's
// caption only when asked (the check leaves it).
void showNoBoard(App& app, bool caption);

} // namespace corvex::link
