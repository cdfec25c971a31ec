// The port dialog with the emulated board on COM3 and nothing behind the other numbers.

#include "ui/windows/frmOption.h"

#include "platform/InProcessLink.h"
#include "support/BoardBench.h"
#include "support/FakeProcessRunner.h"

#include <gtest/gtest.h>

using namespace corvex;

namespace {

// Fields are built in order: the bench, then its app, then the dialog taken from that app. The
// constructor then sets settings6.ComNo to 0. status() reads the main window's status label.
// chosen() gives the zero-based index of the set option button, or -1; index i stands for COM i+1.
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

// The checks on status and CommPort show that the bench's kComNo is COM3. A good OK closes the
// dialog, stores "3", leaves the port open and shows no box.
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

// With no option set, OK tries COM0 and shows one critical box. The COM5 failure also clears
// Board_Connected, keeps the dialog open and stores no ComNo.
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

// Runs once with the cancel button and once with key 27 on OK; the key 'a' leaves the dialog open.
// With settings6.ComNo still 0, both paths write the no-port status, unlike the blank status
// above.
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

namespace {

// Ports that fail each in their own way, and one that opens, with the names the system
// gives them.
struct PortReasons : ::testing::Test {
    // COM4 opens this in-process link. Every other number fails.
    platform::InProcessLink link;
    // Points into objects that the App owns after the move below, so it stays valid while app
    // lives.
    forms::TestHost* host = nullptr;
    platform::MemorySettingsStore* store = nullptr;
    std::unique_ptr<App> app;

    // Port numbers map as: 1 no permission, 2 in use, 4 opens, 5 not serial, others no such
    // device. COM1–COM4 get /dev/ttyUSB0–3, COM5 /dev/null, higher numbers an empty path. Only
    // COM4 has a stable path.
    PortReasons() {
        Platform p;
        p.clock = std::make_unique<platform::VirtualClock>();
        auto settings = std::make_unique<platform::MemorySettingsStore>();
        store = settings.get();
        p.settings = std::move(settings);
        auto testHost = std::make_unique<forms::TestHost>();
        host = testHost.get();
        p.host = std::move(testHost);
        p.processes = std::make_unique<test::FakeProcessRunner>();
        p.ports = [this](int comNo) -> platform::PortOpening {
            switch (comNo) {
            case 1:
                return {nullptr, platform::PortError::NoPermission};
            case 2:
                return {nullptr, platform::PortError::InUse};
            case 4:
                return link.open();
            case 5:
                return {nullptr, platform::PortError::NotSerial};
            default:
                return {nullptr, platform::PortError::NoSuchDevice};
            }
        };
        p.portPath = [](int comNo) {
            if (comNo == 5)
                return std::string("/dev/null");
            return comNo <= 4 ? "/dev/ttyUSB" + std::to_string(comNo - 1) : std::string();
        };
        p.stablePortPath = [](int comNo) {
            return comNo == 4 ? std::string("/dev/serial/by-id/usb-FTDI_board-if00-port0")
                              : std::string();
        };
        app = std::make_unique<App>(std::move(p));
    }

    // The box shown when OK is pressed on COM n.
    std::string failureOn(int n) {
        // Expects the port to fail, so the dialog stays loaded. It unloads the dialog so the next
        // call can load it again. Returns the latest prompt, or an empty string if none was shown.
        auto& dialog = app->frmOption();
        dialog.Load();
        dialog.Option_Com[n - 1].Value = true;
        dialog.Command_Ok_Click();
        EXPECT_TRUE(dialog.Loaded());
        dialog.Unload();
        return host->boxes.empty() ? std::string() : host->boxes.back().prompt;
    }
};

} // namespace

// Each prompt starts with the plain failure text plus "\r\r", then gives the reason and the device
// path. COM9 has an empty path and shows the none text. No failed number is stored.
TEST_F(PortReasons, AFailedOpenSaysWhyAfterTheUsualText) {
    const std::string usual =
        "　　COM1　オープンに失敗しました。　　　　　\r\r　　他のポート番号を指定してください。"
        "　　　　　\r\r";
    const std::string permission = failureOn(1);
    EXPECT_TRUE(permission.starts_with(usual)) << permission;
    EXPECT_NE(permission.find("/dev/ttyUSB0 を開く権限がありません。"), std::string::npos);
    EXPECT_NE(permission.find("sudo usermod -aG dialout $USER"), std::string::npos);

    const std::string inUse = failureOn(2);
    EXPECT_NE(inUse.find("他のソフトウエアが、すでに通信ポート使用しています。"),
              std::string::npos);
    EXPECT_NE(inUse.find("/dev/ttyUSB1"), std::string::npos);

    const std::string missing = failureOn(3);
    EXPECT_NE(missing.find("このポート番号にはデバイスがありません。"), std::string::npos);
    EXPECT_NE(failureOn(5).find("/dev/null はシリアルポートではありません。"), std::string::npos);
    const std::string nothing = failureOn(9);
    EXPECT_NE(nothing.find("デバイス：（なし）"), std::string::npos);
    EXPECT_EQ(store->read("ComNo", "none"), "none");
}

// The dialog lists /dev/ttyUSB3 for COM4, but a good OK stores the stable by-id path under
// ComDevice4.
TEST_F(PortReasons, AChosenPortKeepsItsAdaptersOwnName) {
    auto& dialog = app->frmOption();
    dialog.Load();
    EXPECT_EQ(dialog.Label_Device[3].Caption(), "/dev/ttyUSB3");
    dialog.Option_Com[3].Value = true;
    dialog.Command_Ok_Click();
    EXPECT_FALSE(dialog.Loaded());
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_EQ(store->read("ComNo", ""), "4");
    EXPECT_EQ(store->read("ComDevice4", ""), "/dev/serial/by-id/usb-FTDI_board-if00-port0");
    // A port without such a name stores none.
    EXPECT_EQ(store->read("ComDevice1", "none"), "none");
}
