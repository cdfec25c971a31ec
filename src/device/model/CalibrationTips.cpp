#include "device/model/CalibrationTips.h"

#include <algorithm>
#include <array>
#include <span>

namespace corvex {

namespace {

using Names = std::span<const std::string_view>;

// Devices whose calibration words are not published: each tab says so.
constexpr std::array<std::string_view, 3> unpublished{"PIC16F785", "PIC16HV785", "PIC12F1822"};
// Devices without some of the calibration settings.
constexpr std::array<std::string_view, 8> family609{"PIC12F609",  "PIC12F615",  "PIC16F610",
                                                    "PIC16F616",  "PIC12HV609", "PIC12HV615",
                                                    "PIC16HV610", "PIC16HV616"};
constexpr std::array<std::string_view, 8> family6xx{"PIC16F631", "PIC16F677", "PIC16F684",
                                                    "PIC16F685", "PIC16F687", "PIC16F688",
                                                    "PIC16F689", "PIC16F690"};
constexpr std::array<std::string_view, 5> family91x{"PIC16F913", "PIC16F914", "PIC16F916",
                                                    "PIC16F917", "PIC16F946"};
// Devices whose calibration word holds the settings of Combo_FCAL, Combo_BOR and Combo_POR.
constexpr std::array<std::string_view, 6> family88x{"PIC16F882", "PIC16F883", "PIC16F884",
                                                    "PIC16F886", "PIC16F887", "QX-BRD887"};

constexpr std::string_view notPublished =
    "　では「CALIBRATIONN WORD 1,2」の情報が公開されていません。　　　　"
    "このタブは情報公開後のバージョンで使用可能にする予定です。";

// One row of the tab tips: for caption, a device of one of the lists (no list: any device)
// gets text; withName puts the device name before it.
struct TabTip {
    std::string_view caption;
    std::array<Names, 3> devices;
    bool withName;
    std::string_view text;
};

// The first row that matches applies.
constexpr TabTip tabTips[] = {
    {"FCAL", {unpublished}, true, notPublished},
    {"FCAL",
     {},
     false,
     "ﾃﾞﾊﾞｲｽ内部「CALIBRATION WORD 1」中の「FCAL Calibration bits」値を表示します｡ "
     "通常は出荷時に調整されており再設定の必要はありません｡変更の場合は｢PIC内部のｷｬﾘﾌﾞﾚｰｼｮﾝ"
     "ﾃﾞｰﾀを使用する。｣のﾁｪｯｸﾎﾞｯｸｽをｸﾘｱして値を変更してください。"},
    {"POR", {family609}, true, " にはＰＯＲの設定がありません。このタブは不使用です。"},
    {"POR", {unpublished}, true, notPublished},
    {"POR",
     {},
     false,
     "ﾃﾞﾊﾞｲｽ内部「CALIBRATION WORD 1」中の「POR Calibration bits」値を表示します｡　"
     "通常は出荷時に調整されており再設定の必要はありません｡変更の場合は｢PIC内部のｷｬﾘﾌﾞﾚｰｼｮﾝ"
     "ﾃﾞｰﾀを使用する。｣のﾁｪｯｸﾎﾞｯｸｽをｸﾘｱして値を変更してください。"},
    {"BOR", {family609}, true, " にはＢＯＲの設定がありません。このタブは不使用です。"},
    {"BOR", {unpublished}, true, notPublished},
    {"BOR",
     {},
     false,
     "ﾃﾞﾊﾞｲｽ内部「CALIBRATION WORD 1」中の「BOR Calibration bits」値を表示します｡　"
     "通常は出荷時に調整されており再設定の必要はありません｡変更の場合は｢PIC内部のｷｬﾘﾌﾞﾚｰｼｮﾝ"
     "ﾃﾞｰﾀを使用する。｣のﾁｪｯｸﾎﾞｯｸｽをｸﾘｱして値を変更してください。"},
    {"LVD", {family6xx, family609}, true, " にはＬＶＤの設定がありません。このタブは不使用です。"},
    {"LVD", {unpublished}, true, notPublished},
    {"LVD",
     {},
     false,
     "ﾃﾞﾊﾞｲｽ内部「CALIBRATION WORD 2」中の「LVD Calibration bits」値を表示します｡　"
     "通常は出荷時に調整されており再設定の必要はありません｡変更の場合は｢PIC内部のｷｬﾘﾌﾞﾚｰｼｮﾝ"
     "ﾃﾞｰﾀを使用する。｣のﾁｪｯｸﾎﾞｯｸｽをｸﾘｱして値を変更してください｡ "},
    {"WUR",
     {family6xx, family91x, family609},
     true,
     " にはＷＵＲの設定がありません。このタブは不使用です。"},
    {"WUR", {unpublished}, true, notPublished},
    {"WUR",
     {},
     false,
     "ﾃﾞﾊﾞｲｽ内部「CALIBRATION WORD 2」中の「WUR Caribration bits」値を表示します｡　"
     "通常は出荷時に調整されており再設定の必要はありません｡変更の場合は｢PIC内部のｷｬﾘﾌﾞﾚｰｼｮﾝ"
     "ﾃﾞｰﾀを使用する。｣のﾁｪｯｸﾎﾞｯｸｽをｸﾘｱして値を変更してください。"},
    {"---", {}, false, "バージョンアップの為のリザーブタブです。このデバイスでは使用しません。"},
};

// The focus tips of the combo boxes; devices as in the tab tips.
struct ComboTip {
    std::string_view control;
    std::array<Names, 3> devices;
    std::string_view text;
};

constexpr ComboTip comboTips[] = {
    {"Combo_FCAL_91X",
     {},
     "デバイス内部の「CALIBRATION WORD 1」中の「Internal Oscillator Calibration "
     "bits」を変更します。"
     "通常は出荷時に調整されており再設定の必要はありません。また、この値の変更は「ＨＥＸ保存」には"
     "反映されません。ご注意ください。"},
    {"Combo_POR_91X",
     {},
     "デバイス内部の「CALIBRATION WORD 1」中の「POR Calibration bits」を変更します。"
     "通常は出荷時に調整されており再設定の必要はありません。また、この値の変更は「ＨＥＸ保存」には"
     "反映されません。ご注意ください。"},
    {"Combo_BOR_91X",
     {},
     "デバイス内部の「CALIBRATION WORD 1」中の「BOR Calibration bits」を変更します。"
     "通常は出荷時に調整されており再設定の必要はありません。また、この値の変更は「ＨＥＸ保存」には"
     "反映されません。ご注意ください。"},
    {"Combo_LVD_91X",
     {},
     "デバイス内部の「CALIBRATION WORD 2」中の「LVD Calibration bits」を変更します。"
     "通常は出荷時に調整されており再設定の必要はありません。また、この値の変更は「ＨＥＸ保存」には"
     "反映されません。ご注意ください。"},
    {"Combo_WUR_63X",
     {},
     "デバイス内部の「CALIBRATION WORD 2」中の「WUR Calibration bits」を変更します。"
     "通常は出荷時に調整されており再設定の必要はありません。"},
    {"Combo_FCAL",
     {family88x},
     "デバイス内部の「CALIBRATION WORD」中の「Industrial Oscillator Calibration "
     "bits」を変更します。"
     "通常は出荷時に調整されており再設定の必要はありません。また、この値の変更は「ＨＥＸ保存」には"
     "反映されません。ご注意ください。"},
    {"Combo_BOR",
     {family88x},
     "デバイス内部の「CALIBRATION WORD」中の「BOR Calibration bits」を変更します。"
     "通常は出荷時に調整されており再設定の必要はありません。また、この値の変更は「ＨＥＸ保存」には"
     "反映されません。ご注意ください。"},
    {"Combo_POR",
     {family88x},
     "デバイス内部の「CALIBRATION WORD」中の「POR Calibration bits」を変更します。"
     "通常は出荷時に調整されており再設定の必要はありません。"},
};

// A device of one of the lists; no list at all takes any device.
bool matches(const std::array<Names, 3>& lists, std::string_view device) {
    const bool any = std::all_of(lists.begin(), lists.end(), [](Names n) { return n.empty(); });
    return any || std::any_of(lists.begin(), lists.end(), [&](Names names) {
               return std::find(names.begin(), names.end(), device) != names.end();
           });
}

} // namespace

std::optional<StatusTip> calibrationTabTip(std::string_view caption, std::string_view deviceName) {
    for (const TabTip& tip : tabTips) {
        if (tip.caption != caption || !matches(tip.devices, deviceName))
            continue;
        if (tip.withName)
            return StatusTip{std::string(deviceName), std::string(tip.text)};
        return StatusTip{std::string(tip.text), ""};
    }
    return std::nullopt;
}

std::optional<std::string_view> calibrationComboTip(std::string_view control,
                                                    std::string_view deviceName) {
    for (const ComboTip& tip : comboTips)
        if (tip.control == control && matches(tip.devices, deviceName))
            return tip.text;
    return std::nullopt;
}

} // namespace corvex
