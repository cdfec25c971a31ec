// The firmware update window without a transfer: what it shows when it opens, the version
// query, the file choice, the settings it keeps, its progress bar and the port it gives back.
#include "UpdateBench.h"

#include "fwupdate/ops/UpdateTexts.h"
#include "link/ops/Mod_MCU.h"
#include "platform/FileTime.h"

#include <gtest/gtest.h>

#include <regex>

namespace corvex::fwupdate::test {
namespace {

class Dialog_UpdateTest : public ::testing::Test {
protected:
    UpdateBench u;
    Dialog_Update& dlg = u.dlg();
};

TEST_F(Dialog_UpdateTest, OpeningFillsTheBoxesAndReadsTheVersion) {
    dlg.Load();
    EXPECT_EQ(dlg.Caption(), "tvln ファームウェアアップデート");
    EXPECT_EQ(dlg.Combo_ComPort.ListCount(), 20);
    EXPECT_EQ(dlg.Combo_ComPort.List(19), "20");
    EXPECT_EQ(dlg.Combo_ComPort.Text(), "3");
    EXPECT_EQ(dlg.Combo_speed.items(), std::vector<std::string>{"57600"});
    EXPECT_EQ(dlg.Combo_speed.Text(), "57600");
    ASSERT_EQ(dlg.Combo_ACK_WAIT.ListCount(), 21);
    EXPECT_EQ(dlg.Combo_ACK_WAIT.List(0), " 0");
    EXPECT_EQ(dlg.Combo_ACK_WAIT.List(20), "20");
    EXPECT_EQ(dlg.Combo_ACK_WAIT.Text(), " 2");
    EXPECT_EQ(dlg.Label3.Caption(), texts::Help);
    EXPECT_FALSE(dlg.CmdUpdate.Enabled());
    EXPECT_EQ(dlg.Line2.X1(), dlg.Line1.X1() + 20);
    EXPECT_EQ(dlg.Line2.Y2(), dlg.Line1.Y2() + 20);

    EXPECT_EQ(u.bench().transcript(), "> \"?\"\n< \"QX-BRD877A V6.76\" 0D 0A\n");
    EXPECT_EQ(dlg.Text_FirmwareVersion.Text(), "QX-BRD877A V6.76");
    EXPECT_EQ(u.status(), "ファームウエアバージョンをリードしました。");
    EXPECT_EQ(u.app().link.MSCom.Settings(), "57600,n,8,1");
    EXPECT_TRUE(u.app().link.MSCom.PortOpen());
    EXPECT_TRUE(u.host().boxes.empty());
}

TEST_F(Dialog_UpdateTest, WithoutASavedPortNothingIsAskedAndNothingIsSaid) {
    BoardBench noSetting; // "ComNo" was never saved
    Dialog_Update& first = noSetting.app().Dialog_Update();
    first.Load();
    EXPECT_EQ(first.Combo_ComPort.Text(), "?");
    EXPECT_EQ(noSetting.transcript(), "");
    EXPECT_TRUE(noSetting.host().boxes.empty());
    EXPECT_EQ(noSetting.app().settings6.ComNo, BoardBench::kComNo); // the program's port stays

    u.bench().store().write("ComNo", ""); // an emptied setting: an empty box, skipped too
    dlg.Load();
    EXPECT_EQ(dlg.Combo_ComPort.Text(), "");
    EXPECT_EQ(u.bench().transcript(), "");
    EXPECT_TRUE(u.host().boxes.empty());
}

TEST_F(Dialog_UpdateTest, VersionQueryTakesSixteenCharactersOrSaysTheBoardIsSilent) {
    u.open();
    u.board().state().identity = "QX-BRD877 V6.75_ABCD"; // 22 bytes with CR LF
    dlg.CmdVersion_Click();
    EXPECT_EQ(dlg.Text_FirmwareVersion.Text(), "QX-BRD877 V6.75_");

    u.board().inject(sim::Fault::silence("?"));
    dlg.CmdVersion_Click();
    ASSERT_EQ(u.host().boxes.size(), 1u);
    EXPECT_EQ(u.host().boxes[0].prompt, texts::VersionSilent);
    EXPECT_EQ(u.host().boxes[0].style, forms::vbInformation);
    EXPECT_EQ(dlg.Text_FirmwareVersion.Text(), "QX-BRD877 V6.75_");
}

TEST_F(Dialog_UpdateTest, APortThatCannotBeUsedIsSaidOnTheStatusLineAndInABox) {
    u.open();
    for (const char* port : {"?", "4", "0"}) {
        u.host().boxes.clear();
        dlg.Combo_ComPort.Text = port;
        dlg.CmdVersion_Click();
        EXPECT_EQ(u.status(), "通信ポートをオープンできませんでした。") << port;
        ASSERT_EQ(u.host().boxes.size(), 1u) << port;
        EXPECT_EQ(u.host().boxes[0].prompt, "通信ポートをオープンできませんでした。");
    }
    u.host().boxes.clear();
    dlg.Combo_ComPort.Text = "";
    dlg.CmdVersion_Click();
    dlg.CmdOpen_Click();
    ASSERT_EQ(u.host().boxes.size(), 2u);
    EXPECT_EQ(u.host().boxes[0].prompt, "ポート番号を設定してください。");
    EXPECT_EQ(u.host().boxes[1].prompt, "ポート番号を設定してください。");
    EXPECT_TRUE(u.host().dialogs.empty());
    EXPECT_EQ(u.bench().transcript(), "");
}

TEST_F(Dialog_UpdateTest, ChoicesOfThePortAndSpeedAreKeptUnderTheirOwnKeys) {
    u.open();
    dlg.Combo_ComPort.ListIndex = 6;
    dlg.Combo_speed.ListIndex = 0;
    EXPECT_EQ(u.bench().store().read("Com", ""), "7");
    EXPECT_EQ(u.bench().store().read("Speed", ""), "57600");
    EXPECT_EQ(u.bench().store().read("ComNo", ""), "3");
    EXPECT_EQ(u.app().settings6.ComNo, BoardBench::kComNo);
}

TEST_F(Dialog_UpdateTest, ChoosingAFileShowsItWithItsDateAndRemembersItsFolder) {
    u.open();
    u.app().settings6.OPEN_DIR0 = "/old/folder";
    u.bench().store().write("OPEN_DIR0", "/old/folder");
    u.choose(":00000001FF\r\n", "new/V6.80.HEX");
    ASSERT_EQ(u.host().dialogs.size(), 1u);
    const auto& d = u.host().dialogs[0];
    EXPECT_EQ(d.title, "アップデータを開く");
    EXPECT_EQ(d.filter, "アップデータファイル|*.HEX|全てのファイル|*.*|");
    EXPECT_EQ(d.defaultExt, "HEX");
    EXPECT_EQ(d.fileName, "*.HEX");
    EXPECT_EQ(d.initDir, "/old/folder");
    EXPECT_EQ(d.flags, forms::cdlOFNHideReadOnly);

    const std::string path = u.documents.file("new/V6.80.HEX");
    EXPECT_EQ(dlg.UpdateFilePath, path);
    const std::regex date(R"(\(更新日時:\d{4}/\d\d/\d\d \d{1,2}:\d\d:\d\d\))");
    const std::string text = dlg.Text_File.Text();
    ASSERT_TRUE(text.starts_with(path + "   "));
    EXPECT_TRUE(std::regex_match(text.substr(path.size() + 3), date)) << text;
    EXPECT_EQ(u.status(),
              "ファイル名：V6.80.HEX" + text.substr(path.size() + 3) + "を指定しました。");
    EXPECT_EQ(u.bench().store().read("OPEN_DIR0", ""), u.documents.file("new"));
    EXPECT_EQ(u.app().settings6.OPEN_DIR0, u.documents.file("new"));
    EXPECT_TRUE(dlg.CmdUpdate.Enabled());

    // A cancelled dialog changes nothing.
    dlg.CmdOpen_Click();
    EXPECT_EQ(dlg.UpdateFilePath, path);
    EXPECT_EQ(dlg.Text_File.Text(), text);
}

TEST_F(Dialog_UpdateTest, TheProgressBarMovesEveryHundredthOfItsRangeAndEmptiesAtTheEnd) {
    u.open();
    struct Case {
        const char* mode;
        int max, value;
        double shown;
    };
    const Case cases[] = {
        {"on", 0x1F00, 79, 79},       {"on", 0x1F00, 80, 79},   {"ON", 0x1F00, 158, 158},
        {"on", 0x1F00, 0x1F00, 0},    {"on", 0x1F00, 158, 158}, {"on", 0x1F00, 0x1FE0, 0},
        {"on", 0x1F00, 158, 158},     {"Off", 0, 0, 0},         {"on", 99, 0, 0},
        {"sideways", 0x1F00, 237, 0}, {"on", 250, 4, 4},        {"on", 250, 3, 4},
    };
    for (const Case& c : cases) {
        dlg.msgProgressBar(c.mode, 0, c.max, c.value);
        EXPECT_EQ(dlg.ProgressBar1.Value(), c.shown) << c.mode << " " << c.value;
    }
}

TEST_F(Dialog_UpdateTest, ClosingGivesThePortBackAsTheWindowFoundIt) {
    auto& port = u.app().link.MSCom;
    ASSERT_EQ(port.Settings(), "57600,n,8,1");
    ASSERT_EQ(port.InputMode(), platform::ComInputMode::Text);
    dlg.Load();
    dlg.Combo_speed.Text = "19200";
    dlg.CmdVersion_Click();
    EXPECT_EQ(port.Settings(), "19200,n,8,1");
    EXPECT_TRUE(port.PortOpen());
    dlg.OKButton_Click();
    EXPECT_FALSE(dlg.Loaded());
    EXPECT_FALSE(port.PortOpen());
    EXPECT_EQ(port.CommPort(), BoardBench::kComNo);
    EXPECT_EQ(port.Settings(), "57600,n,8,1");
    EXPECT_EQ(port.InputMode(), platform::ComInputMode::Text);
    // The board check of the next operation finds the board.
    EXPECT_EQ(Mod_MCU::Board_Check(u.app()), "OK");
}

TEST_F(Dialog_UpdateTest, TheHelpMenuOpensTheWindowModally) {
    u.app().frmMain().mnuFirmwareUpdate_Click();
    EXPECT_EQ(u.host().shownModal, std::vector<std::string>{"Dialog_Update"});
    EXPECT_EQ(dlg.owner(), &u.app().frmMain());
    EXPECT_FALSE(dlg.Loaded()); // the test host closes it
}

} // namespace
} // namespace corvex::fwupdate::test
