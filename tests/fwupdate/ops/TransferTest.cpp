// The update itself against the board's emulated loader: the file checked before anything is
// sent, the packets byte by byte, the image the board ends up with, the log, and each way a
// transfer fails or is stopped.
#include "UpdateBench.h"

#include "core/model/HexLoad.h"
#include "fwupdate/ops/UpdateTexts.h"
#include "platform/FileIo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace corvex::fwupdate::test {
namespace {

const std::string kNow = "2026/01/05 9:00:00";
const std::string kRule(48, '-');

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

class TransferTest : public ::testing::Test {
protected:
    explicit TransferTest(sim::BoardConfig config = {}) : u(std::move(config)) { u.open(); }

    void update(const std::string& file) {
        u.choose(file);
        dlg.CmdUpdate_Click();
    }
    std::vector<std::string> logLines() { return lines(u.log()); }
    // The four lines that begin each transfer's log.
    std::vector<std::string> startLines() {
        return {kRule, kNow + "QX-BRD877A V6.76", kNow + dlg.Text_File.Text(), kRule};
    }

    UpdateBench u;
    Dialog_Update& dlg = u.dlg();
};

// Two words at 2 and 3: the holes at 0 and 1 are filled first.
const std::string kSmallFile = updateFile({{2, 0x2805}, {3, 0x0185}});

TEST_F(TransferTest, ASmallFileByteByByteWithItsLog) {
    update(kSmallFile);
    EXPECT_EQ(u.bench().transcript(), "> \"U\"\n"
                                      "< \"U\"\n"
                                      "> 00 00 \"?\" FF\n"
                                      "< \">\"\n"
                                      "> 00 01 \"?\" FF\n"
                                      "< \"?\"\n"
                                      "> 00 02 \"(\" 05\n"
                                      "< \"/\"\n"
                                      "> 00 03 01 85\n"
                                      "< 89\n"
                                      "> FF FF FF FF\n");
    std::vector<std::string> expected = startLines();
    expected.push_back(kNow + "U");
    const std::vector<std::string> packets = {"\t\t←U",   "0000003FFF(2805)1→",
                                              "\t\t\t3E", "0000013FFF(2805)1→",
                                              "\t\t\t3F", "0000022805(    )2→",
                                              "\t\t\t2F", "0000030185(    )2→",
                                              "\t\t\t89", kNow + "アップデート完了。  0sec"};
    expected.insert(expected.end(), packets.begin(), packets.end());
    EXPECT_EQ(logLines(), expected);

    EXPECT_EQ(u.status(), "アップデート完了。  0sec");
    ASSERT_EQ(u.host().boxes.size(), 1u);
    EXPECT_EQ(u.host().boxes[0].prompt, texts::CompletedBox);
    EXPECT_EQ(u.host().boxes[0].title, "ファームウエアアップデート");
    EXPECT_TRUE(dlg.Update_OK_Flag);
    EXPECT_TRUE(dlg.CmdUpdate.Enabled() && dlg.CmdOpen.Enabled() && dlg.CmdVersion.Enabled());
    const auto& image = u.board().state().firmware.image();
    EXPECT_EQ(image[2], 0x2805);
    EXPECT_EQ(image[3], 0x0185);
}

TEST_F(TransferTest, PacketsArePacedByAckWaitAndTenMilliseconds) {
    dlg.Combo_ACK_WAIT.ListIndex = 20;
    update(updateFile({{0, 0x2805}}));
    EXPECT_EQ(dlg.Ack_Wait, 20);
    std::vector<sim::Micros> sent;
    for (const auto& e : u.board().transcript().entries())
        if (e.direction == sim::Direction::ToBoard)
            sent.push_back(e.time);
    ASSERT_EQ(sent.size(), 9u); // "U", one packet, the end packet
    // "U", 20 ms, the answer; the packet, 20 ms + 10 ms, its acknowledgement; the end packet.
    EXPECT_GE(sent[1] - sent[0], std::chrono::milliseconds(20));
    EXPECT_GE(sent[5] - sent[1], std::chrono::milliseconds(30));
    EXPECT_LT(sent[5] - sent[1], std::chrono::milliseconds(31));
}

TEST_F(TransferTest, AWholeImageEndsUpInTheBoardAndTheVersionQueryShowsTheNewVersion) {
    std::map<unsigned, std::uint16_t> words;
    for (unsigned a = 0; a < 0x1F00; ++a)
        words[a] = static_cast<std::uint16_t>((a * 7 + 1) & 0x3FFF);
    putIdentity(words, "QX-BRD877A V6.80");
    words[0x2007] = 0x3F32; // the configuration word is no program word: never sent
    update(updateFile(words));

    const auto& image = u.board().state().firmware.image();
    ASSERT_EQ(image.size(), 0x2000u);
    for (unsigned a = 0; a < 0x2000; ++a) {
        const auto it = words.find(a);
        ASSERT_EQ(image[a], it == words.end() ? 0x3FFF : it->second) << std::hex << a;
    }
    const auto log = logLines();
    ASSERT_EQ(log.size(), 4u + 2u + 2u * (0x1F00u + 16u) + 1u);
    EXPECT_EQ(log[6], "0000000001(    )2→");
    EXPECT_EQ(log[log.size() - 3], "001FEF3430(    )2→");
    EXPECT_TRUE(log.back().ends_with(u.status())) << log.back();
    EXPECT_TRUE(u.status().starts_with("アップデート完了。  ")) << u.status();

    dlg.CmdVersion_Click();
    EXPECT_EQ(dlg.Text_FirmwareVersion.Text(), "QX-BRD877A V6.80");
}

TEST_F(TransferTest, EachFailureEndsTheTransferWithItsTexts) {
    struct Case {
        const char* what;
        std::function<void(sim::Board&)> fault;
        std::string status;
        std::vector<std::string> box;
        std::vector<std::string> logTail;
        std::string errorData; // "" when Label3 keeps the help text
    };
    const Case cases[] = {
        {"a wrong sum",
         [](sim::Board& b) { b.state().firmware.weakCell = 2; },
         std::string(texts::ReplyError),
         {},
         {"0000022805(    )2→", "\t\t\t40", "\t\t\t2_正データ2F2_戻データ：40",
          kNow + "途中でファームウエアアップデートが失敗しました。"},
         "40"},
        {"a silent entry",
         [](sim::Board& b) { b.inject(sim::Fault::silence("U")); },
         std::string(texts::EntryFailed),
         {std::string(texts::EntryFailedBox)},
         {kNow + "U", "2026/01/05 9:00:05\t***　アップデートエントリー失敗　タイムアウト ***"},
         ""},
        {"a packet without an answer",
         [](sim::Board& b) { b.inject(sim::Fault::truncate("U", 3)); },
         std::string(texts::ReplyError),
         {std::string(texts::PacketFailedBox)},
         {"0000022805(    )2→",
          "2026/01/05 9:00:02"
          "2***　アップデート失敗　タイムアウト *** Address=0x2 Data=0x285",
          "2026/01/05 9:00:02途中でファームウエアアップデートが失敗しました。"},
         "3F"},
        {"an entry answer that is not \"U\"",
         [](sim::Board& b) { b.inject(sim::Fault::garbage("U", {'X'})); },
         std::string(texts::ReplyError),
         {},
         {kNow + "U", "\t\t←X", kNow + "途中でファームウエアアップデートが失敗しました。"},
         "58"},
    };
    for (const Case& c : cases) {
        UpdateBench fresh;
        fresh.open();
        c.fault(fresh.board());
        fresh.choose(kSmallFile);
        fresh.dlg().CmdUpdate_Click();
        Dialog_Update& d = fresh.dlg();
        EXPECT_EQ(fresh.status(), c.status) << c.what;
        std::vector<std::string> boxes;
        for (const auto& b : fresh.host().boxes)
            boxes.push_back(b.prompt);
        EXPECT_EQ(boxes, c.box) << c.what;
        const auto log = lines(fresh.log());
        ASSERT_GE(log.size(), c.logTail.size()) << c.what;
        EXPECT_EQ(
            std::vector<std::string>(log.end() - static_cast<long>(c.logTail.size()), log.end()),
            c.logTail)
            << c.what;
        if (c.errorData.empty()) {
            EXPECT_TRUE(d.Update_OK_Flag) << c.what;
            EXPECT_EQ(d.Label3.Caption(), texts::Help) << c.what;
        } else {
            EXPECT_FALSE(d.Update_OK_Flag) << c.what;
            EXPECT_EQ(d.Label3.BackColor(), forms::RGB(255, 0, 0)) << c.what;
            EXPECT_EQ(d.Label3.Caption(), std::string(texts::FailureBeforeReply) + c.errorData +
                                              std::string(texts::FailureAfterReply))
                << c.what;
        }
        EXPECT_TRUE(d.CmdUpdate.Enabled() && d.CmdOpen.Enabled() && d.CmdVersion.Enabled());
        EXPECT_EQ(fresh.bench().transcript().find("> FF FF FF FF"), std::string::npos) << c.what;
    }
}

TEST_F(TransferTest, TheUpdateAfterAFailureShowsTheRetryNoteAndGoesThrough) {
    u.board().state().firmware.weakCell = 2;
    update(kSmallFile);
    ASSERT_FALSE(dlg.Update_OK_Flag);
    u.board().state().firmware.weakCell.reset();
    u.bench().clock().sleep(3000); // the user reads the message; the board drops the update
    dlg.CmdUpdate_Click();
    EXPECT_EQ(dlg.Label3.Caption(), texts::RetryHelp);
    EXPECT_EQ(dlg.Label3.BackColor(), forms::vbButtonFace);
    EXPECT_TRUE(dlg.Update_OK_Flag);
    EXPECT_EQ(u.board().state().firmware.image()[2], 0x2805);
}

TEST_F(TransferTest, ADamagedFileIsRefusedBeforeTheBoardHearsAnything) {
    const std::string damaged = ":040000000528850149\r\n:04000400052885018A\r\n:00000001FF\r\n";
    update(damaged);
    EXPECT_EQ(u.bench().transcript(), "");
    EXPECT_EQ(u.status(),
              "アップデートファイルを使用できません。2行目のチェックサムが合いません。");
    ASSERT_EQ(u.host().boxes.size(), 1u);
    EXPECT_EQ(u.host().boxes[0].prompt,
              std::string(texts::FileRefusedBox) + "2行目のチェックサムが合いません。");
    EXPECT_EQ(u.log(), "");
    EXPECT_TRUE(dlg.Update_OK_Flag);
    EXPECT_EQ(dlg.Label3.Caption(), texts::Help);

    // A file that is gone by the time of the update is refused the same way.
    u.host().boxes.clear();
    std::filesystem::remove(dlg.UpdateFilePath);
    dlg.CmdUpdate_Click();
    EXPECT_EQ(u.status(), "アップデートファイルを使用できません。ファイルを読み込めませんでした。");
    EXPECT_EQ(u.bench().transcript(), "");

    // So is a file too large to be a HEX file (a disk image chosen by mistake), by its size,
    // without reading it. The file is sparse: it takes no room on the disk.
    platform::replaceFile(dlg.UpdateFilePath, kSmallFile);
    std::filesystem::resize_file(dlg.UpdateFilePath, MaxHexFileBytes + 1);
    dlg.CmdUpdate_Click();
    EXPECT_EQ(u.status(),
              "アップデートファイルを使用できません。ファイルが大きすぎます (64 MB まで)。 " +
                  dlg.UpdateFilePath);
    EXPECT_EQ(u.bench().transcript(), "");
}

TEST_F(TransferTest, UpdateNeedsAPortAndAFile) {
    dlg.CmdUpdate_Click();
    EXPECT_EQ(u.status(), "アップデートファイルがロードされていません。");
    u.choose(kSmallFile);
    dlg.Combo_ComPort.Text = "";
    dlg.CmdUpdate_Click();
    ASSERT_EQ(u.host().boxes.size(), 1u);
    EXPECT_EQ(u.host().boxes[0].prompt, "ポート番号を設定してください。");
    dlg.Combo_ComPort.Text = "9";
    dlg.CmdUpdate_Click();
    EXPECT_EQ(u.status(), "通信ポートをオープンできませんでした。");
    EXPECT_TRUE(dlg.CmdUpdate.Enabled() && dlg.CmdOpen.Enabled() && dlg.CmdVersion.Enabled());
    EXPECT_EQ(u.bench().transcript(), "");
}

TEST_F(TransferTest, AWorkFolderThatTakesNoLogStopsTheUpdateBeforeItStartsAndSaysSo) {
    std::filesystem::remove_all(u.documents.file("TAVLIN4_TEMP"));
    update(kSmallFile);
    EXPECT_EQ(u.bench().transcript(), "");
    EXPECT_EQ(u.status(), texts::LogNotOpened);
    ASSERT_EQ(u.host().boxes.size(), 1u);
    EXPECT_EQ(u.host().boxes[0].prompt, texts::LogNotOpened);
    EXPECT_TRUE(dlg.CmdUpdate.Enabled());
}

TEST_F(TransferTest, ClosingInTheMiddleAsksAndAConfirmedCloseStopsTheTransferCleanly) {
    std::map<unsigned, std::uint16_t> words;
    for (unsigned a = 0; a < 200; ++a)
        words[a] = 0x0100;
    u.host().answerMsgBox(forms::vbNo);
    u.host().answerMsgBox(forms::vbYes);
    int events = 0;
    u.host().duringDoEvents = [&] {
        if (++events == 50 || events == 150)
            dlg.close();
    };
    update(updateFile(words));
    u.host().duringDoEvents = nullptr;

    ASSERT_EQ(u.host().boxes.size(), 2u);
    EXPECT_EQ(u.host().boxes[0].prompt, texts::StopQuestion);
    EXPECT_EQ(u.host().boxes[0].style,
              forms::vbYesNo + forms::vbExclamation + forms::vbDefaultButton2);
    EXPECT_FALSE(dlg.Loaded());
    EXPECT_TRUE(logLines().back().ends_with("途中でファームウエアアップデートが失敗しました。"));
    EXPECT_EQ(u.bench().transcript().find("> FF FF FF FF"), std::string::npos);
    const auto& image = u.board().state().firmware.image();
    EXPECT_EQ(image[0], 0x0100);
    EXPECT_EQ(image[199], 0x3FFF);
    auto& port = u.app().link.MSCom;
    EXPECT_FALSE(port.PortOpen());
    EXPECT_EQ(port.Settings(), "57600,n,8,1");
}

TEST_F(TransferTest, TheTestFirmwareFileFlashedFromTheMenuChangesTheVersion) {
    BoardBench board({}, documentsAt(u.documents.path()));
    board.store().write("ComNo", std::to_string(BoardBench::kComNo));
    board.host().onModal("Dialog_Update", [&](forms::Form&) {
        Dialog_Update& d = board.app().Dialog_Update();
        EXPECT_EQ(d.Text_FirmwareVersion.Text(), "QX-BRD877A V6.76");
        board.host().answerFileDialog(CORVEX_FIXTURES "/fwupdate/QX-BRD877A_V6.80.hex");
        d.CmdOpen.press();
        d.CmdUpdate.press();
        d.CmdVersion.press();
        EXPECT_EQ(d.Text_FirmwareVersion.Text(), "QX-BRD877A V6.80");
        d.OKButton.press();
    });
    board.app().frmMain().mnuFirmwareUpdate_Click();
    EXPECT_FALSE(board.app().Dialog_Update().Loaded());
    EXPECT_EQ(board.board().state().identity, "QX-BRD877A V6.80");
}

} // namespace
} // namespace corvex::fwupdate::test
