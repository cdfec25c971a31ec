#include "device/model/CalibrationTips.h"

#include "device/model/DeviceGroups.h"

namespace corvex {

namespace {

// Which devices a tip row is for; nullptr: any device.
using Devices = bool (*)(std::string_view device);

// Devices whose calibration words are not published: each tab says so.
bool unpublished(std::string_view device) {
    return deviceHas(device, DeviceTrait::CalibrationUnpublished);
}

// The devices of the set-up groups named: the calibration tabs follow the panel's group.
template <DeviceGroup... Groups> bool inGroups(std::string_view device) {
    const DeviceGroup group = deviceGroupOf(device);
    return ((group == Groups) || ...);
}

// Devices without some of the calibration settings.
constexpr Devices withoutPor = inGroups<DeviceGroup::F609>;
constexpr Devices withoutLvd = inGroups<DeviceGroup::F6xx, DeviceGroup::F609>;
constexpr Devices withoutWur = inGroups<DeviceGroup::F6xx, DeviceGroup::F91x, DeviceGroup::F609>;
// Devices whose calibration word holds the settings of Combo_FCAL, Combo_BOR and Combo_POR.
constexpr Devices oneCalibrationWord = inGroups<DeviceGroup::F88x>;

constexpr std::string_view notPublished =
    "　では「CALIBRATIONN WORD 1,2」の情報が公開されていません。　　　　"
    "このタブは情報公開後のバージョンで使用可能にする予定です。";

// One row of the tab tips: for caption, a device of the row gets text; withName puts the
// device name before it.
struct TabTip {
    std::string_view caption;
    Devices devices;
    bool withName;
    std::string_view text;
};

// The first row that matches applies.
constexpr TabTip tabTips[] = {
    {"FCAL", unpublished, true, notPublished},
    {"FCAL", nullptr, false,
     "ﾃﾞﾊﾞｲｽ内部「CALIBRATION WORD 1」中の「FCAL Calibration bits」値を表示します｡ "
     "通常は出荷時に調整されており再設定の必要はありません｡変更の場合は｢PIC内部のｷｬﾘﾌﾞﾚｰｼｮﾝ"
     "ﾃﾞｰﾀを使用する。｣のﾁｪｯｸﾎﾞｯｸｽをｸﾘｱして値を変更してください。"},
    {"POR", withoutPor, true, " にはＰＯＲの設定がありません。このタブは不使用です。"},
    {"POR", unpublished, true, notPublished},
    {"POR", nullptr, false,
     "ﾃﾞﾊﾞｲｽ内部「CALIBRATION WORD 1」中の「POR Calibration bits」値を表示します｡　"
     "通常は出荷時に調整されており再設定の必要はありません｡変更の場合は｢PIC内部のｷｬﾘﾌﾞﾚｰｼｮﾝ"
     "ﾃﾞｰﾀを使用する。｣のﾁｪｯｸﾎﾞｯｸｽをｸﾘｱして値を変更してください。"},
    {"BOR", withoutPor, true, " にはＢＯＲの設定がありません。このタブは不使用です。"},
    {"BOR", unpublished, true, notPublished},
    {"BOR", nullptr, false,
     "ﾃﾞﾊﾞｲｽ内部「CALIBRATION WORD 1」中の「BOR Calibration bits」値を表示します｡　"
     "通常は出荷時に調整されており再設定の必要はありません｡変更の場合は｢PIC内部のｷｬﾘﾌﾞﾚｰｼｮﾝ"
     "ﾃﾞｰﾀを使用する。｣のﾁｪｯｸﾎﾞｯｸｽをｸﾘｱして値を変更してください。"},
    {"LVD", withoutLvd, true, " にはＬＶＤの設定がありません。このタブは不使用です。"},
    {"LVD", unpublished, true, notPublished},
    {"LVD", nullptr, false,
     "ﾃﾞﾊﾞｲｽ内部「CALIBRATION WORD 2」中の「LVD Calibration bits」値を表示します｡　"
     "通常は出荷時に調整されており再設定の必要はありません｡変更の場合は｢PIC内部のｷｬﾘﾌﾞﾚｰｼｮﾝ"
     "ﾃﾞｰﾀを使用する。｣のﾁｪｯｸﾎﾞｯｸｽをｸﾘｱして値を変更してください｡ "},
    {"WUR", withoutWur, true, " にはＷＵＲの設定がありません。このタブは不使用です。"},
    {"WUR", unpublished, true, notPublished},
    {"WUR", nullptr, false,
     "ﾃﾞﾊﾞｲｽ内部「CALIBRATION WORD 2」中の「WUR Caribration bits」値を表示します｡　"
     "通常は出荷時に調整されており再設定の必要はありません｡変更の場合は｢PIC内部のｷｬﾘﾌﾞﾚｰｼｮﾝ"
     "ﾃﾞｰﾀを使用する。｣のﾁｪｯｸﾎﾞｯｸｽをｸﾘｱして値を変更してください。"},
    {"---", nullptr, false,
     "バージョンアップの為のリザーブタブです。このデバイスでは使用しません。"},
};

// The focus tips of the combo boxes; devices as in the tab tips.
struct ComboTip {
    std::string_view control;
    Devices devices;
    std::string_view text;
};

constexpr ComboTip comboTips[] = {
    {"Combo_FCAL_91X", nullptr,
     "デバイス内部の「CALIBRATION WORD 1」中の「Internal Oscillator Calibration "
     "bits」を変更します。"
     "通常は出荷時に調整されており再設定の必要はありません。また、この値の変更は「ＨＥＸ保存」には"
     "反映されません。ご注意ください。"},
    {"Combo_POR_91X", nullptr,
     "デバイス内部の「CALIBRATION WORD 1」中の「POR Calibration bits」を変更します。"
     "通常は出荷時に調整されており再設定の必要はありません。また、この値の変更は「ＨＥＸ保存」には"
     "反映されません。ご注意ください。"},
    {"Combo_BOR_91X", nullptr,
     "デバイス内部の「CALIBRATION WORD 1」中の「BOR Calibration bits」を変更します。"
     "通常は出荷時に調整されており再設定の必要はありません。また、この値の変更は「ＨＥＸ保存」には"
     "反映されません。ご注意ください。"},
    {"Combo_LVD_91X", nullptr,
     "デバイス内部の「CALIBRATION WORD 2」中の「LVD Calibration bits」を変更します。"
     "通常は出荷時に調整されており再設定の必要はありません。また、この値の変更は「ＨＥＸ保存」には"
     "反映されません。ご注意ください。"},
    {"Combo_WUR_63X", nullptr,
     "デバイス内部の「CALIBRATION WORD 2」中の「WUR Calibration bits」を変更します。"
     "通常は出荷時に調整されており再設定の必要はありません。"},
    {"Combo_FCAL", oneCalibrationWord,
     "デバイス内部の「CALIBRATION WORD」中の「Industrial Oscillator Calibration "
     "bits」を変更します。"
     "通常は出荷時に調整されており再設定の必要はありません。また、この値の変更は「ＨＥＸ保存」には"
     "反映されません。ご注意ください。"},
    {"Combo_BOR", oneCalibrationWord,
     "デバイス内部の「CALIBRATION WORD」中の「BOR Calibration bits」を変更します。"
     "通常は出荷時に調整されており再設定の必要はありません。また、この値の変更は「ＨＥＸ保存」には"
     "反映されません。ご注意ください。"},
    {"Combo_POR", oneCalibrationWord,
     "デバイス内部の「CALIBRATION WORD」中の「POR Calibration bits」を変更します。"
     "通常は出荷時に調整されており再設定の必要はありません。"},
};

bool matches(Devices devices, std::string_view device) {
    return !devices || devices(device);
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
