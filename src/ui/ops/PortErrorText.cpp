#include "ui/ops/PortErrorText.h"

namespace corvex::ui {

std::string portErrorReason(platform::PortError error, const std::string& path) {
    using platform::PortError;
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
    case PortError::Vanished:
        return "　　このポート番号にはデバイスがありません。\r　　デバイス：" + device +
               "\r　　ライターのUSBケーブルの接続を確認してください。";
    case PortError::BadSettings:
    case PortError::NotOpen:
    case PortError::Other:
        break;
    }
    return "　　" + device + " を通信ポートとして使用できませんでした。";
}

} // namespace corvex::ui
