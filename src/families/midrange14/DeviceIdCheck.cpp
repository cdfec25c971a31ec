// The device check of the 14-bit flash engine: the device field of the ID word in the chip's
// configuration space, as the sheet's identity reads it, against the device chosen on the
// main window; the shared wrong-chip decision asks whether to go on with another chip, and a
// device field of 0 means no chip sits properly in the socket.
#include "families/midrange14/ConfigSpace.h"

#include "app/App.h"
#include "core/ops/StatusLine.h"
#include "families/midrange14/Exchange14.h"
#include "link/ops/ChipInSocket.h"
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
    const link::Outcome reply =
        runExchange(app, sheet.opening.identityMode,
                    link::configurationBlockRead(sheet.letters.configRead, sheet.opening.identity));
    if (link::dataMissing(reply)) {
        Module1::msgCmt(app, kShort, "");
        return "NG";
    }
    if (!reply.ok()) {
        Module1::msgCmt(app, kNoEndMark, "");
        return "NG";
    }
    const unsigned field = sheet.identity.fieldOf(reply.bytes[12], reply.bytes[13]);
    const link::ChipInSocket chip{
        .expected =
            expectedField(sheet.identity.devices, app.frmMain().Combo_device.Text()) == field,
        .seated = field != 0};
    return link::judgeChipInSocket(app, chip, {.matched = kMatch});
}

} // namespace corvex::families::midrange14
