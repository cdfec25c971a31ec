// The chip check of the 14-bit flash engine: the device field of the ID word in the chip's
// configuration space, as the sheet's identity reads it. A device check compares it with the
// device chosen on the main window and ends in the shared wrong-chip decision, which asks
// whether to go on with another chip; a module check compares it with the board's firmware
// module the sheet serves and refuses another module. A device field of 0 means that no chip
// sits properly in the socket.
#include "families/midrange14/ConfigSpace.h"

#include "app/App.h"
#include "core/ops/StatusLine.h"
#include "device/model/DeviceTable.h"
#include "families/midrange14/Exchanges.h"
#include "link/ops/ChipInSocket.h"
#include "link/ops/ConfigurationRows.h"

#include <algorithm>
#include <optional>

namespace corvex::families::midrange14 {

namespace {

// The texts of a check as it runs: announced, the data missing, the expected chip found.
struct CheckTexts {
    std::string_view checking;
    std::string_view shortReply;
    std::string_view matched;
};

constexpr CheckTexts kDeviceTexts{"マイコンの種類の確認中.....",
                                  "書込みマイコンの種類の確認失敗。　　読み出しデータ不足。",
                                  "書込みマイコンの種類の確認終了。"};
constexpr CheckTexts kModuleTexts{"モジュールチェック中.....",
                                  "モジュールチェック失敗。　　読み出しデータ不足。",
                                  "モジュールチェック終了。"};
constexpr std::string_view kNoEndMark =
    "モジュールチェック失敗。　　終了コードを受信できませんでした。";

// The device field of a chip of the row's device: its device ID, when the device is one of the
// sheet's module; nothing for another module's device or no row.
std::optional<unsigned> fieldOf(const Profile& sheet, const DeviceRow* row) {
    if (!row || row->module != sheet.name || row->devid == 0)
        return std::nullopt;
    return row->devid >> sheet.identity.fieldShift;
}

// The device field of a chip of device, as the device table gives it.
std::optional<unsigned> expectedField(const Profile& sheet, std::string_view device) {
    return fieldOf(sheet, deviceRowOf(device));
}

// The device field of the firmware module a sheet serves: its device's (the module's first
// device in the device table).
std::optional<unsigned> moduleField(const Profile& sheet) {
    const auto table = deviceTable();
    const auto row = std::ranges::find(table, sheet.name, &DeviceRow::module);
    return row == table.end() ? std::nullopt : fieldOf(sheet, &*row);
}

// The module check's end: the sheet's module, none in the socket (red), or another module,
// which the box names with its HEX file; only the sheet's module goes on.
std::string judgeModule(App& app, const Profile& sheet, const CheckTexts& texts, unsigned field) {
    const Identity& identity = sheet.identity;
    if (moduleField(sheet) == field) {
        Module1::msgCmt(app, texts.matched, "");
        return "OK";
    }
    if (field == 0) {
        Module1::msgCmt(app, identity.module.notSeated, "");
        return "NG";
    }
    Module1::msgCmt(app, "モジュールが違います。", "");
    const std::string other(identity.module.otherModule);
    app.host().MsgBox("『" + other + "』モジュールがセットされている可能性があります。\r\n" +
                          "「デバイス選択」で『" + other + "』を選んでやり直してください。\r\n" +
                          "ＨＥＸファイルは、" + other + "用を使用してください。",
                      forms::vbOKOnly | forms::vbCritical, "モジュールチェック");
    return "NG";
}

} // namespace

std::string Device_ID_Check(App& app, const Profile& sheet) {
    const Identity& identity = sheet.identity;
    const bool module = identity.check == ChipCheck::Module;
    const CheckTexts& texts = module ? kModuleTexts : kDeviceTexts;
    announceStep(app, texts.checking);
    // Eight words: 16 data bytes, the program's "@", the board's end mark. The wait for the
    // end mark has the data's bound, so a board that stops after the data cannot hold the
    // program.
    const link::Outcome reply =
        runExchange(app, sheet.opening.identityMode,
                    link::configurationBlockRead(sheet.letters.configRead, sheet.opening.identity));
    if (link::dataMissing(reply)) {
        Module1::msgCmt(app, texts.shortReply, "");
        return "NG";
    }
    if (!reply.ok()) {
        Module1::msgCmt(app, kNoEndMark, "");
        return "NG";
    }
    const unsigned field = identity.fieldOf(reply.bytes[12], reply.bytes[13]);
    if (module)
        return judgeModule(app, sheet, texts, field);
    const link::ChipInSocket chip{
        .expected = expectedField(sheet, app.frmMain().Combo_device.Text()) == field,
        .seated = field != 0};
    return link::judgeChipInSocket(app, chip, {.matched = texts.matched});
}

} // namespace corvex::families::midrange14
