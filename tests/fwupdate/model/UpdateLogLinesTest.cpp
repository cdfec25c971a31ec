#include "fwupdate/model/UpdateLogLines.h"

#include <gtest/gtest.h>

namespace corvex::fwupdate {
namespace {

TEST(UpdateLogLines, EachLineAsTheLogKeepsIt) {
    const Step fill{StepKind::Fill, 0x0002, {0x0004, 0x28, 0x05}};
    const Step word{StepKind::Word, 0x1FE0, {0x1FE0, 0x34, 0x0A}};
    const std::string now = "2026/01/05 9:00:00";
    EXPECT_EQ(startLines(now, "QX-BRD877A V6.76", "/tmp/a.hex   (更新日時:2026/01/05 8:00:00)"),
              (std::vector<std::string>{std::string(48, '-'), now + "QX-BRD877A V6.76",
                                        now + "/tmp/a.hex   (更新日時:2026/01/05 8:00:00)",
                                        std::string(48, '-')}));
    const std::pair<std::string, std::string> lines[] = {
        {entrySentLine(now), now + "U"},
        {entryReplyLine("U"), "\t\t←U"},
        {packetSentLine(fill), "0000023FFF(2805)1→"},
        {packetSentLine(word), "001FE0340A(    )2→"},
        {packetReplyLine(0x0F), "\t\t\t0F"},
        {wrongReplyLine(fill, 0x00), "\t\t\t1_正データ401_戻データ：00"},
        {wrongReplyLine(word, 0xA5), "\t\t\t2_正データ3D2_戻データ：A5"},
        {entryTimeoutLine(now), now + "\t***　アップデートエントリー失敗　タイムアウト ***"},
        {packetTimeoutLine(now, fill),
         now + "1***　アップデート失敗　タイムアウト *** Address=0x4 Data=0x285"},
        {packetTimeoutLine(now, word),
         now + "2***　アップデート失敗　タイムアウト *** Address=0x1FE0 Data=0x34A"},
        {failureEndLine(now), now + "途中でファームウエアアップデートが失敗しました。"},
        {successEndLine(now, 127), now + "アップデート完了。  127sec"},
    };
    for (const auto& [line, expected] : lines)
        EXPECT_EQ(line, expected);
}

} // namespace
} // namespace corvex::fwupdate
