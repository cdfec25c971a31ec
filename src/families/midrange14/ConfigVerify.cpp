#include "app/App.h"
#include "core/model/HexDigits.h"
#include "core/ops/StatusLine.h"
#include "families/midrange14/ConfigSpace.h"
#include "families/midrange14/ConfigSpaceReply.h"
#include "families/midrange14/Exchanges.h"

#include <algorithm>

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

// The reserved words and the device ID are never compared.
constexpr bool passedOver(std::size_t byte) {
    return byte / 2 >= kIdWords && byte / 2 < kConfigWord;
}

} // namespace

std::string Verify_CFG(App& app, const Profile& profile) {
    announceStep(app, kVerifying);
    const std::size_t words = profile.layout.verifyWords();
    const link::Outcome reply = runExchange(
        app, profile, configSpaceRead(profile, words, link::AckPolicy::onceAt(kFirstPortion)));
    std::vector<std::uint8_t> r = reply.bytes;
    // The code-protect state comes from the data, also when the end mark is wrong.
    if (r.size() >= 2 * words) {
        app.run.protect.CP_Status = "--";
        if (codeProtected(r, app.device.values.CP)) {
            app.run.protect.CP_Status = "CP";
            Module1::msgCmt(app, kProtected, "");
        }
    }
    if (!reply.ok()) {
        Module1::msgCmt(app, kNoEndMark, "");
        return "NG";
    }
    auto& main = app.frmMain();
    const std::size_t compared = main.Chk_12F_CalibData_Select.Value() != forms::vbUnchecked
                                     ? profile.layout.wordsCompared.keep
                                     : profile.layout.wordsCompared.write;
    auto& image = app.buffers.CFG_Image;
    int mismatches = 0;
    for (std::size_t i = 0; i < 2 * std::min(compared, words); ++i) {
        if (passedOver(i))
            continue;
        // A high byte counts in the 14-bit word's six bits, on the chip's side and the image's.
        std::uint8_t expected = image[i];
        if (i % 2 == 0) {
            r[i] &= 0x3F;
            expected &= 0x3F;
            if (profile.layout.verifyReducesImage)
                image[i] = expected;
        }
        if (((expected ^ r[i]) & profile.layout.bitsCompared(i)) != 0)
            ++mismatches;
    }
    if (mismatches == 0) {
        app.run.report.Verify_CFG_Text = "OK";
        app.run.report.Verify_ID_Text = "OK";
        return "OK";
    }
    std::string id;
    for (std::size_t n = 0; n < kIdWords; ++n)
        id.push_back(hexDigitChar(r[2 * n + 1]));
    // The configuration words read, "," between them.
    std::string config;
    for (std::size_t n = kConfigWord; n < kConfigWord + profile.layout.configWords; ++n) {
        if (n > kConfigWord)
            config += ',';
        appendHexByte(config, r[2 * n]);
        appendHexByte(config, r[2 * n + 1]);
    }
    app.run.report.Verify_ID_Text = id;
    app.run.report.Verify_CFG_Text = config;
    Module1::msgCmt(app, std::string(kMismatch) + config + "ＩＤ：" + id, "");
    return "NG";
}

} // namespace corvex::families::midrange14
