#include "link/ops/MainPort.h"
#include "link/ops/Mod_MCU.h"
#include "link/ops/SupportPage.h"

namespace corvex::Mod_MCU {

namespace {

constexpr float kRecommendedVersion = 6.76f;
constexpr int kMsgOkCancelCritical = 1 + 16;
constexpr int kAnswerOk = 1;

std::string warningText(const std::string& firmReply) {
    const std::string page(link::kSupportPage);
    const std::string nl = "\r\n";
    const std::string gap = "　" + nl;
    return "ファームウエアバージョンが古いのでアップデートを行なってください。　　　　" + nl + gap +
           "ファームウエアのアップデートは、メニューバー「ヘルプ」の「ファームウエアアップデート」"
           "から行います。　　　　" +
           nl + gap + "最新ファームウエアは、" + page + "より入手できます。　　　" + nl + gap +
           "アップデート方法の詳細は、ヘルプファイル、または、" + page + "をご覧ください。　　" +
           nl + gap + "現在のファームウエアバージョン　 ： " + firmReply + " " + nl +
           "推奨するファームウエアバージョン ： QX-BRD877 V" + "6.76" + " 、または、それ以降。　" +
           nl + gap +
           "（現在使用中のファームウエアバージョンは、メイン画面の右下に表示されます。）" + nl +
           gap + "[OK]ボタンを押すとアップデートホームページ(" + page + ")を開きます" + nl;
}

} // namespace

void Firm_Version_Check(App& app) {
    auto& link = app.link;
    if (!(link.Firm_Version < kRecommendedVersion))
        return;
    const int answer = app.host().MsgBox(warningText(link.Firm_Reply), kMsgOkCancelCritical,
                                         "ファームウエアのアップデートが必要です。");
    if (answer != kAnswerOk)
        return;
    link.Support_URL = std::string(link::kSupportPage);
    link.Shell_Result = link::openPage(app, link.Support_URL);
}

} // namespace corvex::Mod_MCU
