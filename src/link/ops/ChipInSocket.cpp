/*
 * Turns the two flags of a chip check into "OK" or "NG". The expected chip passes with its matched
 * text on the status line, a chip that is not seated stops with the no-chip line and its hint, and
 * any other chip raises an OK/Cancel question whose answer decides.
 */
#include "link/ops/ChipInSocket.h"

#include "app/App.h"
#include "core/ops/StatusLine.h"

namespace corvex::link {

namespace {

constexpr std::string_view kNoChip = "redマイコンがソケットに正しくセットされていません。";
constexpr std::string_view kNoChipHint =
    "キットの組立て直後の場合は、製作にミスがある可能性があります。メニューバー ⇒ ヘルプ ⇒ "
    "製作確認資料をご覧になり確認を行ってください。";
constexpr std::string_view kOtherChip =
    "指定しているマイコンとソケットにセットしているマイコンの種類が違います。";
constexpr std::string_view kQuestionTitle = "書込みマイコンの種類の確認";

std::string askToGoOn(App& app, std::string_view idText) {
    Module1::msgCmt(app, std::string(kOtherChip) + std::string(idText), "");
    const std::string prompt = std::string(kOtherChip) + "\r\n" + std::string(idText) + "\r\n" +
                               "　継続する時は、　　『ＯＫ』　　 を押してください。\r\n" +
                               "　中止する時は、『キャンセル』　を押してください。";
    const int answer =
        app.host().MsgBox(prompt, forms::vbOKCancel | forms::vbCritical | forms::vbDefaultButton2,
                          std::string(kQuestionTitle));
    // Only OK goes on: Cancel or closing the box gives "NG", and vbDefaultButton2 makes Cancel the
    // button that Enter presses.
    return answer == forms::vbOK ? "OK" : "NG";
}

} // namespace

std::string judgeChipInSocket(App& app, ChipInSocket chip, const ChipCheckTexts& texts) {
    // Tested before seated, so an expected chip passes whatever seated holds.
    if (chip.expected) {
        Module1::msgCmt(app, texts.matched, "");
        return "OK";
    }
    if (!chip.seated) {
        // An empty ID text leaves the hint alone; otherwise the ID follows it after two full-width
        // spaces.
        const std::string hint =
            texts.idText.empty() ? std::string(kNoChipHint)
                                 : std::string(kNoChipHint) + "　　" + std::string(texts.idText);
        Module1::msgCmt(app, kNoChip, hint);
        return "NG";
    }
    return askToGoOn(app, texts.idText);
}

} // namespace corvex::link
