#include "app/App.h"
#include "core/model/HexDigits.h"
#include "core/ops/StatusLine.h"
#include "families/midrange14/ConfigSpace.h"
#include "families/midrange14/ConfigSpaceReply.h"
#include "families/midrange14/Exchange14.h"
#include "link/ops/DeviceExchange.h"

namespace corvex::families::midrange14 {

namespace {

constexpr std::string_view kVerifying = "ベリファイ中..........コンフィギュレーションワード";
constexpr std::string_view kNoEndMark = "コンフィギュレーションワードのベリファイに失敗しました。 "
                                        " 終了コードを受信できませんでした。";
constexpr std::string_view kProtected = "このデバイスはコードプロテクトされています。";
constexpr std::string_view kMismatch = "コンフィギュレーションワードのベリファイエラー\r\n"
                                       "デバイスにプログラミングされているデータ。ＣＯＮＦＩＧ：";

// "@" once the first 16 bytes are there; the end mark follows the rest.
constexpr std::size_t kFirstPortion = 16;

// Bytes of the ID words and the configuration word, then of calibration word 1.
constexpr std::size_t kLastWithoutCalibration = 15;
constexpr std::size_t kLastWithCalibration = 17;
// The reserved words and the device ID are never compared.
constexpr std::size_t kSkipFirst = 8;
constexpr std::size_t kSkipLast = 13;

} // namespace

std::string Verify_CFG(App& app, const Profile& profile) {
    Module1::msgCmt(app, kVerifying, "");
    app.host().DoEvents();
    const std::size_t words = profile.configWords();
    const link::Outcome reply = link::runDeviceExchange(
        app, configSpaceRead(words, link::AckPolicy::onceAt(kFirstPortion)));
    std::vector<std::uint8_t> r = reply.bytes;
    // The code-protect state comes from the data, also when the end mark is wrong.
    if (r.size() >= 2 * words) {
        app.run.CP_Status = "--";
        if (codeProtected(r, app.device.values.CP)) {
            app.run.CP_Status = "CP";
            Module1::msgCmt(app, kProtected, "");
        }
    }
    if (!reply.ok()) {
        Module1::msgCmt(app, kNoEndMark, "");
        return "NG";
    }
    auto& main = app.frmMain();
    const std::size_t last = main.Chk_12F_CalibData_Select.Value() != forms::vbUnchecked
                                 ? kLastWithoutCalibration
                                 : kLastWithCalibration;
    auto& image = app.buffers.CFG_Image;
    int mismatches = 0;
    for (std::size_t i = 0; i <= last; ++i) {
        if (i >= kSkipFirst && i <= kSkipLast)
            continue;
        if (i % 2 == 0) {
            r[i] &= 0x3F;
            image[i] &= 0x3F;
        }
        if (image[i] != r[i])
            ++mismatches;
    }
    if (mismatches == 0) {
        app.run.Verify_CFG_Text = "OK";
        app.run.Verify_ID_Text = "OK";
        return "OK";
    }
    std::string id;
    for (std::size_t n = 0; n < kIdWords; ++n)
        id.push_back(hexDigitChar(r[2 * n + 1]));
    std::string config;
    appendHexByte(config, r[2 * kConfigWord]);
    appendHexByte(config, r[2 * kConfigWord + 1]);
    app.run.Verify_ID_Text = id;
    app.run.Verify_CFG_Text = config;
    Module1::msgCmt(app, std::string(kMismatch) + config + "ＩＤ：" + id, "");
    return "NG";
}

} // namespace corvex::families::midrange14
