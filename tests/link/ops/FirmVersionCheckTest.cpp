/*
 * Tests Firm_Version_Check and the warning it raises for firmware below 6.76. warning() rebuilds
 * the expected box text from the board's reply and the support page constant. The queued
 * message-box answer picks the path: 1 opens the support page and records it in Support_URL, 2
 * opens nothing. Board_Search and Board_Check raise the same warning with the reply they received.
 */
#include "link/ops/Mod_MCU.h"
#include "link/ops/SupportPage.h"
#include "support/BoardBench.h"

#include <gtest/gtest.h>

using namespace corvex;
using corvex::test::BoardBench;

namespace {

// The page constant appears three times in the prompt and the board's own reply once.
std::string warning(const std::string& reply) {
    const std::string url(link::kSupportPage);
    return "ファームウエアバージョンが古いのでアップデートを行なってください。　　　　\r\n"
           "　\r\n"
           "ファームウエアのアップデートは、メニューバー「ヘルプ」の「ファームウエアアップデート」"
           "から行います。　　　　\r\n"
           "　\r\n"
           "最新ファームウエアは、" +
           url +
           "より入手できます。　　　\r\n"
           "　\r\n"
           "アップデート方法の詳細は、ヘルプファイル、または、" +
           url +
           "をご覧ください。　　\r\n"
           "　\r\n"
           "現在のファームウエアバージョン　 ： " +
           reply +
           " \r\n"
           "推奨するファームウエアバージョン ： QX-BRD877 V6.76 、または、それ以降。　\r\n"
           "　\r\n"
           "（現在使用中のファームウエアバージョンは、メイン画面の右下に表示されます。）\r\n"
           "　\r\n"
           "[OK]ボタンを押すとアップデートホームページ(" +
           url + ")を開きます\r\n";
}

} // namespace

TEST(FirmVersionCheck, WarnsBelowSixSeventySix) {
    struct Case {
        float version;
        bool warns;
    };
    // 0.0 warns too, and 6.76 is the first version that does not.
    for (const auto [version, warns] :
         {Case{6.75f, true}, Case{6.76f, false}, Case{6.8f, false}, Case{0.0f, true}}) {
        SCOPED_TRACE(version);
        BoardBench bench;
        bench.app().link.Firm_Version = version;
        bench.app().link.Firm_Reply = "QX-BRD877A V6.75";
        // Queues the answer for the box, if one is shown.
        bench.host().answerMsgBox(2);
        Mod_MCU::Firm_Version_Check(bench.app());
        ASSERT_EQ(bench.host().boxes.size(), warns ? 1u : 0u);
        if (!warns)
            continue;
        EXPECT_EQ(bench.host().boxes[0].prompt, warning("QX-BRD877A V6.75"));
        EXPECT_EQ(bench.host().boxes[0].style, 17);
        EXPECT_EQ(bench.host().boxes[0].title, "ファームウエアのアップデートが必要です。");
    }
}

TEST(FirmVersionCheck, OkOpensTheSupportPageAndCancelDoesNot) {
    BoardBench bench;
    bench.app().link.Firm_Version = 6.0f;
    bench.host().answerMsgBox(2);
    Mod_MCU::Firm_Version_Check(bench.app());
    EXPECT_TRUE(bench.processes().records().empty());
    EXPECT_EQ(bench.app().link.Support_URL, "");

    bench.host().answerMsgBox(1);
    Mod_MCU::Firm_Version_Check(bench.app());
    ASSERT_EQ(bench.processes().records().size(), 1u);
    // The page opens through xdg-open with the page constant as its only argument.
    EXPECT_EQ(bench.processes().records()[0]->argv,
              (std::vector<std::string>{"xdg-open", std::string(link::kSupportPage)}));
    EXPECT_EQ(bench.app().link.Support_URL, link::kSupportPage);
    EXPECT_EQ(bench.app().link.Shell_Result, "");
}

TEST(FirmVersionCheck, SupportPageIsThisProjectsOwn) {
    // Only the scheme and the project name are pinned, not the whole address.
    EXPECT_TRUE(link::kSupportPage.starts_with("https://"));
    EXPECT_NE(link::kSupportPage.find("corvex-writer"), std::string_view::npos);
}

TEST(FirmVersionCheck, SearchWithOldFirmwareWarnsWithItsReply) {
    BoardBench bench(test::withIdentity("QX-BRD877A V6.75"));
    bench.host().answerMsgBox(2);
    Mod_MCU::Board_Search(bench.app());
    ASSERT_EQ(bench.host().boxes.size(), 1u);
    EXPECT_EQ(bench.host().boxes[0].prompt, warning("QX-BRD877A V6.75"));
    EXPECT_TRUE(bench.app().link.Board_Connected);
}

// A board that first answers an operation's check (plugged in after start-up) is warned about
// with its own reply, as after a search.
TEST(FirmVersionCheck, CheckWarnsWithItsOwnReply) {
    BoardBench bench(test::withIdentity("QX-BRD877A V6.75"));
    bench.host().answerMsgBox(2);
    // Two answers are queued, one for each Board_Check below.
    bench.host().answerMsgBox(2);
    EXPECT_EQ(Mod_MCU::Board_Check(bench.app()), "OK"); // the warning does not stop the operation
    ASSERT_EQ(bench.host().boxes.size(), 1u);
    EXPECT_EQ(bench.host().boxes[0].prompt, warning("QX-BRD877A V6.75"));

    // A changed identity makes the second check warn again with the new reply.
    bench.board().state().identity = "QX-BRD877A V6.74";
    Mod_MCU::Board_Check(bench.app());
    ASSERT_EQ(bench.host().boxes.size(), 2u);
    EXPECT_EQ(bench.host().boxes[1].prompt, warning("QX-BRD877A V6.74"));
}
