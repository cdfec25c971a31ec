/*
 * Turns a platform PortError into text a user can act on. There are two forms: a reason of several
 * lines split by carriage returns for the port dialog, and a one-line form for the status line.
 */
#include "link/ops/PortErrorText.h"

namespace corvex::link {

std::string portErrorReason(platform::PortError error, const std::string& path) {
    using platform::PortError;
    // When the path is empty, a placeholder in parentheses stands in for the device name.
    const std::string device = path.empty() ? std::string("（なし）") : path;
    switch (error) {
    case PortError::None:
        return {};
    case PortError::NoPermission:
        return "　　" + device +
               " を開く権限がありません。\r　　dialout グループに参加してください：\r"
               "　　sudo usermod -aG dialout $USER\r　　（その後、ログインし直してください）";
    case PortError::InUse:
        return "　　他のソフトウエアが、すでに通信ポート使用しています。\r　　" + device +
               "\r　　通信ポートを使用しているソフトウエアを終了してください。";
    case PortError::NoSuchDevice:
    // A missing device and a vanished one share the dialog text; only the one-line form tells them
    // apart.
    case PortError::Vanished:
        return "　　このポート番号にはデバイスがありません。\r　　デバイス：" + device +
               "\r　　ライターのUSBケーブルの接続を確認してください。";
    case PortError::NotSerial:
        return "　　" + device +
               " はシリアルポートではありません。\r　　ライターをつないだシリアルポート"
               "（/dev/ttyUSB0 など）を指定してください。";
    case PortError::BadSettings:
    case PortError::NotOpen:
    case PortError::Other:
        // These kinds fall through to the general "could not be used" text after the switch.
        break;
    }
    return "　　" + device + " を通信ポートとして使用できませんでした。";
}

std::string portErrorLine(platform::PortError error, int comNo, const std::string& path) {
    using platform::PortError;
    // The prefix names the COM number and, when there is one, the path in full-width parentheses.
    // For example, 3 and /dev/ttyUSB0 give "COM3（/dev/ttyUSB0）：", and 3 with an empty path gives
    // "COM3：".
    const std::string port =
        "COM" + std::to_string(comNo) + (path.empty() ? std::string() : "（" + path + "）") + "：";
    switch (error) {
    case PortError::None:
        return {};
    case PortError::NoPermission:
        return port + "開く権限がありません（dialout グループに参加してください）。";
    case PortError::InUse:
        return port + "他のソフトウエアが使用しています。";
    case PortError::NoSuchDevice:
        return port + "デバイスがありません。";
    case PortError::Vanished:
        return port + "デバイスが切断されました。";
    case PortError::NotSerial:
        return port + "シリアルポートではありません。";
    case PortError::BadSettings:
    case PortError::NotOpen:
    case PortError::Other:
        break;
    }
    return port + "通信ポートとして使用できませんでした。";
}

} // namespace corvex::link
