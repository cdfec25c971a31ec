// The port dialog with the emulated board on COM3 and nothing behind the other numbers.

#include "ui/windows/frmOption.h"

#include "support/BoardBench.h"

#include <gtest/gtest.h>

using namespace corvex;

namespace {

struct PortDialog : ::testing::Test {
    test::BoardBench bench;
    App& app = bench.app();
    ui::frmOption& dialog = app.frmOption();

    PortDialog() { app.settings6.ComNo = 0; }
    std::string status() { return app.frmMain().LabelCmt.Caption(); }
    int chosen() {
        int index = -1;
        dialog.Option_Com.each([&](int i, forms::OptionButton& o) {
            if (o.Value())
                index = i;
        });
        return index;
    }
};

} // namespace

TEST_F(PortDialog, TheStoredPortIsPreselected) {
    dialog.Load();
    EXPECT_EQ(chosen(), -1);
    EXPECT_EQ(app.settings6.ComNo, 0);
    dialog.Unload();
    app.settings().write("ComNo", "7");
    dialog.Load();
    EXPECT_EQ(chosen(), 6);
    EXPECT_EQ(app.settings6.ComNo, 7);
    dialog.Unload();
    app.settings().write("ComNo", "42"); // no such option: none is chosen
    dialog.Load();
    EXPECT_EQ(chosen(), -1);
}

TEST_F(PortDialog, OkOpensTheChosenPortAndStoresIt) {
    dialog.Load();
    dialog.Option_Com[test::BoardBench::kComNo - 1].Value = true;
    dialog.Command_Ok_Click();
    EXPECT_FALSE(dialog.Loaded());
    EXPECT_EQ(status(), "COM3を選択しました。 ");
    EXPECT_EQ(app.settings().read("ComNo", ""), "3");
    EXPECT_TRUE(app.link.MSCom.PortOpen());
    EXPECT_EQ(app.link.MSCom.CommPort(), 3);
    EXPECT_TRUE(bench.host().boxes.empty());
}

TEST_F(PortDialog, APortThatDoesNotOpenIsReportedAndTheDialogStays) {
    dialog.Load();
    dialog.Command_Ok_Click(); // nothing chosen
    ASSERT_EQ(bench.host().boxes.size(), 1u);
    EXPECT_EQ(bench.host().boxes[0].title, "COM0　エラー");
    EXPECT_EQ(bench.host().boxes[0].prompt,
              "　　COM0　オープンに失敗しました。　　　　　\r\r　　他のポート番号を指定してくださ"
              "い。　　　　　");
    EXPECT_EQ(bench.host().boxes[0].style, forms::vbCritical);
    EXPECT_FALSE(app.link.MSCom.PortOpen());

    dialog.Option_Com[4].Value = true; // COM5: nothing there
    app.link.Board_Connected = true;
    dialog.Command_Ok_Click();
    EXPECT_EQ(bench.host().boxes.back().title, "COM5　エラー");
    EXPECT_FALSE(app.link.Board_Connected);
    EXPECT_TRUE(dialog.Loaded());
    EXPECT_EQ(app.settings().read("ComNo", "none"), "none");

    // CANCEL keeps the number tried last and says nothing.
    dialog.Command1_Click();
    EXPECT_FALSE(dialog.Loaded());
    EXPECT_EQ(app.settings6.ComNo, 5);
    EXPECT_EQ(status(), " ");
}

TEST_F(PortDialog, CancelOrEscapeWithoutAPort) {
    for (bool escape : {false, true}) {
        dialog.Load();
        if (escape) {
            int key = 'a';
            dialog.Command_Ok_KeyPress(key); // other keys do nothing
            EXPECT_TRUE(dialog.Loaded());
            key = 27;
            dialog.Command_Ok_KeyPress(key);
        } else {
            dialog.Command1_Click();
        }
        EXPECT_FALSE(dialog.Loaded());
        EXPECT_EQ(status(), "通信ポートを選択しませんでした。 ");
    }
}
