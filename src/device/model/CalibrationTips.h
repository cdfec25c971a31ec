#pragma once
// The status-line tips of the calibration editors of the device panel: the tabs of SSTab91X
// and the calibration check and combo boxes.

#include <optional>
#include <string>
#include <string_view>

namespace corvex {

// A status line as Module1::msgCmt takes it: a message and an extra text after a blank.
struct StatusTip {
    std::string message;
    std::string extra;
};

// The status line for the tab of SSTab91X captioned caption while deviceName is selected;
// nullopt leaves the status line as it is (a caption without a tip).
std::optional<StatusTip> calibrationTabTip(std::string_view caption, std::string_view deviceName);

// The tip when a calibration combo box (by control name) gets the focus; nullopt leaves the
// status line as it is.
std::optional<std::string_view> calibrationComboTip(std::string_view control,
                                                    std::string_view deviceName);

// The red tips of the two calibration check boxes ("red" marks them red on the status line).
inline constexpr std::string_view ChipCalibrationTip =
    "redﾃﾞﾊﾞｲｽ内部のｷｬﾘﾌﾞﾚｰｼｮﾝﾃﾞｰﾀ（工場出荷時の設定値）を変更したくない場合はﾁｪｯｸﾎﾞｯｸｽを"
    "ｸﾘｱしないでください。";
inline constexpr std::string_view FileCalibrationTip =
    "redファイル内のデータを使用します。現在のＯＳＣＣＡＬデータは上書きされます。";
inline constexpr std::string_view TypedCalibrationTip =
    "redＯＳＣＣＡＬデータ（１６進）を設定してください。現在のＯＳＣＣＡＬデータは上書きされます。";

} // namespace corvex
