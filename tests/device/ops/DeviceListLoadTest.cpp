#include "device/ops/DeviceListLoad.h"

#include "device/model/DeviceFile.h"

#include "app/App.h"
#include "platform/FileIo.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

using namespace corvex;

namespace {

const std::string Fixtures = std::string(CORVEX_FIXTURES) + "/device/";

std::string fixture(const std::string& name) {
    return platform::readFile(Fixtures + name).bytes;
}

} // namespace

TEST(DeviceList, ListsTheNamesThatStartWithPicOrQxAndTakesTheVersion) {
    auto read = readDeviceList(fixture("small.ini"));
    EXPECT_FALSE(read.error);
    EXPECT_EQ(read.version, "6.01");
    EXPECT_EQ(read.names,
              (std::vector<std::string>{"PIC16F84A", "PIC18F2550", "PIC10F200", "QX-BRD877"}));
}

TEST(DeviceList, NameLineRules) {
    // Further words on the name line are ignored; a name on the #BEGIN line does not count,
    // the next line names the section; a device with two sections is listed twice; "VERSION"
    // keeps its last row and words 1 to 4 only.
    auto read = readDeviceList("VERSION a b c d e\n#BEGIN PIC99\nPIC1 x y\n#END\n"
                               "#BEGIN\nQX-2\n#END\n#BEGIN\nPIC1\n#END\nVERSION 7 . 0 0\n");
    EXPECT_FALSE(read.error);
    EXPECT_EQ(read.names, (std::vector<std::string>{"PIC1", "QX-2", "PIC1"}));
    EXPECT_EQ(read.version, "7.00");
    EXPECT_EQ(readDeviceList("VERSION 6 . 0 1 ignored\n").version, "6.01");
}

TEST(DeviceList, FaultsNameTheirLine) {
    struct Case {
        std::string text;
        std::string reason;
        int line;
    };
    std::string many = "#BEGIN\nPIC1";
    for (int i = 0; i < 65; ++i)
        many += " w";
    const Case cases[] = {
        {"VERSION 1\n#BEGIN\n", "#BEGIN の次の行にデバイス名がありません。", 2},
        {"VERSION 1\n\n" + many + "\n", "1行の語が多すぎます (65 語まで)。", 4},
    };
    for (const auto& c : cases) {
        auto read = readDeviceList(c.text);
        ASSERT_TRUE(read.error) << c.text;
        EXPECT_EQ(read.error->reason, c.reason);
        EXPECT_EQ(read.error->line, c.line);
    }
    auto none = readDeviceList("#BEGIN\nPIC1\n#END\n");
    EXPECT_FALSE(none.error);
    EXPECT_FALSE(none.version);
}

TEST(DeviceList, MoreDevicesThanTheListHoldsAreRefused) {
    std::string text;
    for (std::size_t i = 0; i <= MaxDevices; ++i)
        text += "#BEGIN\nPIC" + std::to_string(i) + "\n#END\n";
    auto read = readDeviceList(text);
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.error->reason, "デバイスが多すぎます (1024 個まで)。");
    EXPECT_EQ(read.error->line, 3 * 1024 + 2);
    EXPECT_EQ(read.names.size(), MaxDevices);
}

namespace {

class DeviceListLoad : public ::testing::Test {
protected:
    void load() { Mod_HFGrid::Device_List_Load(app, work.path()); }
    const std::vector<forms::TestHost::Box>& boxes() const { return t.host->boxes; }

    test::TempDir program, work;
    test::TestApp t{platform::Folders{"", program.path(), ""}};
    App& app = t.app;
};

} // namespace

TEST_F(DeviceListLoad, FillsTheListAndWritesTheListFile) {
    program.write("device6.ini", fixture("small.ini"));
    load();
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(app.device.Ini_Error, 0);
    EXPECT_EQ(app.device.Ini_Version, "6.01");
    EXPECT_EQ(app.device.Device_List.size(), 4u);
    EXPECT_EQ(app.frmMain().Combo_device.items(), app.device.Device_List);
    EXPECT_EQ(work.read("Support_PIC_List.txt"), "PIC16F84A\nPIC18F2550\nPIC10F200\nQX-BRD877\n");
}

TEST_F(DeviceListLoad, MissingFileGivesTheOriginalMessage) {
    app.device.Device_List = {"OLD"};
    load();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, "設定ファイルを開けませんでした");
    EXPECT_EQ(boxes()[0].prompt,
              "デバイス情報設定ファイル 'device6.ini'が、以下のフォルダーに有りませんでした。" +
                  program.path());
    EXPECT_EQ(boxes()[0].style, forms::vbCritical);
    EXPECT_EQ(app.device.Ini_Error, 1);
    EXPECT_TRUE(app.device.Device_List.empty());
    EXPECT_EQ(app.frmMain().Combo_device.ListCount(), 0);
}

TEST_F(DeviceListLoad, BrokenFileSaysWhatAndWhere) {
    program.write("device6.ini", "VERSION 1\r\n#BEGIN\r\nPIC1\r\n#END\r\n#BEGIN");
    load();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].prompt,
              "デバイス情報設定ファイル 'device6.ini'を読めませんでした。\r　"
              "#BEGIN の次の行にデバイス名がありません。\r　(device6.ini 5 行目)");
    EXPECT_EQ(app.device.Ini_Error, 1);
    EXPECT_EQ(app.device.Device_List, std::vector<std::string>{"PIC1"});
}

TEST_F(DeviceListLoad, FileWithoutVersionLoadsWithANotice) {
    program.write("device6.ini", "#BEGIN\nPIC1\n#END\n");
    load();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].style, forms::vbExclamation);
    EXPECT_EQ(app.device.Ini_Error, 0);
    EXPECT_EQ(app.device.Ini_Version, "");
    EXPECT_EQ(app.frmMain().Combo_device.items(), std::vector<std::string>{"PIC1"});
}

TEST_F(DeviceListLoad, UnwritableListFileIsReported) {
    program.write("device6.ini", "VERSION 1\n#BEGIN\nPIC1\n#END\n");
    test::ReadOnlyFolder readOnly(work.path());
    if (!readOnly.enforced())
        GTEST_SKIP() << "cannot make a read-only folder here";
    load();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0].prompt.find("デバイス一覧を書き込めませんでした: "), std::string::npos);
    EXPECT_EQ(app.device.Ini_Error, 1);
}

TEST_F(DeviceListLoad, HugeFileIsRefusedBeforeItIsRead) {
    program.write("device6.ini", std::string(MaxDeviceFileBytes + 1, '\n'));
    load();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].prompt, "デバイス情報設定ファイル 'device6.ini'を読めませんでした。\r　"
                                 "ファイルが大きすぎます (16 MB まで)。");
    EXPECT_EQ(app.device.Ini_Error, 1);
}
