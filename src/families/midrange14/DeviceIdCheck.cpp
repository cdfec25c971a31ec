// The device check of the 14-bit flash engine: the device field of the ID word in the chip's
// configuration space, as the sheet's identity reads it, against the device chosen on the
// main window. A mismatch asks whether to go on; a device field of 0 means no chip sits
// properly in the socket.
#include "families/midrange14/ConfigSpace.h"

#include "app/App.h"
#include "core/ops/StatusLine.h"
#include "families/midrange14/Exchange14.h"
#include "link/ops/ConfigurationRows.h"

#include <algorithm>
#include <optional>

namespace corvex::families::midrange14 {

namespace {

constexpr std::string_view kChecking = "マイコンの種類の確認中.....";
constexpr std::string_view kShort = "書込みマイコンの種類の確認失敗。　　読み出しデータ不足。";
constexpr std::string_view kNoEndMark =
    "モジュールチェック失敗。　　終了コードを受信できませんでした。";
constexpr std::string_view kMatch = "書込みマイコンの種類の確認終了。";
constexpr std::string_view kNoChip = "redマイコンがソケットに正しくセットされていません。";
constexpr std::string_view kNoChipHint =
    "キットの組立て直後の場合は、製作にミスがある可能性があります。メニューバー ⇒ ヘルプ ⇒ "
    "製作確認資料をご覧になり確認を行ってください。";
constexpr std::string_view kMismatch =
    "指定しているマイコンとソケットにセットしているマイコンの種類が違います。";
constexpr std::string_view kMismatchTitle = "書込みマイコンの種類の確認";

std::optional<unsigned> expectedField(std::span<const DeviceIdField> fields,
                                      std::string_view device) {
    const auto it = std::find_if(fields.begin(), fields.end(),
                                 [device](const DeviceIdField& f) { return f.device == device; });
    if (it == fields.end())
        return std::nullopt;
    return it->field;
}

} // namespace

std::string Device_ID_Check(App& app, const Profile& sheet) {
    Module1::msgCmt(app, kChecking, "");
    app.host().DoEvents();
    // Eight words: 16 data bytes, the program's "@", the board's end mark. The wait for the
    // end mark has the data's bound, so a board that stops after the data cannot hold the
    // program.
    const link::Outcome reply = runExchange(
        app, sheet, link::configurationBlockRead(sheet.letters.configRead, sheet.opening.frame));
    if (link::dataMissing(reply)) {
        Module1::msgCmt(app, kShort, "");
        return "NG";
    }
    if (!reply.ok()) {
        Module1::msgCmt(app, kNoEndMark, "");
        return "NG";
    }
    const unsigned field = sheet.identity.fieldOf(reply.bytes[12], reply.bytes[13]);
    if (expectedField(sheet.identity.devices, app.frmMain().Combo_device.Text()) == field) {
        Module1::msgCmt(app, kMatch, "");
        return "OK";
    }
    if (field == 0) {
        Module1::msgCmt(app, kNoChip, kNoChipHint);
        return "NG";
    }
    Module1::msgCmt(app, kMismatch, "");
    const std::string prompt = std::string(kMismatch) +
                               "\r\n\r\n"
                               "　継続する時は、　　『ＯＫ』　　 を押してください。\r\n"
                               "　中止する時は、『キャンセル』　を押してください。";
    const int answer =
        app.host().MsgBox(prompt, forms::vbOKCancel | forms::vbCritical | forms::vbDefaultButton2,
                          std::string(kMismatchTitle));
    return answer == forms::vbOK ? "OK" : "NG";
}

} // namespace corvex::families::midrange14
