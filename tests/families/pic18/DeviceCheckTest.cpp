#include "families/pic18/DeviceCheck.h"
#include "device/model/DeviceTable.h"
#include "families/pic18/Modules.h"
#include "families/pic18/Read.h"
#include "families/pic18/older/Modules.h"

#include "run/MainCommandClosing.h"
#include "sim/ChipModel.h"
#include "support/Pic18Bench.h"

#include <gtest/gtest.h>

using namespace corvex;

namespace {

constexpr const char* kOtherDevice =
    "指定しているマイコンとソケットにセットしているマイコンの種類が違います。";

TEST(PIC18_DeviceCheck, TheRightChipPasses) {
    test::Pic18Bench bench("PIC18F1320");
    EXPECT_EQ(families::pic18::Device_ID_Check(bench.app(), families::pic18::kPIC18F1320), "OK");
    EXPECT_EQ(bench.status(), "書込みマイコンの種類の確認終了。 ");
    EXPECT_EQ(bench.app().run.identity.Devid_Text, "[DEVID1:0x07C0 , DEVID2:0x03]");
    EXPECT_TRUE(bench.host().boxes.empty());
}

TEST(PIC18_DeviceCheck, AnotherChipAsksWhetherToGoOn) {
    struct Answer {
        std::optional<int> answer; // nullopt: the box is closed
        const char* result;
    };
    for (const Answer& a :
         {Answer{forms::vbOK, "OK"}, Answer{forms::vbCancel, "NG"}, Answer{std::nullopt, "NG"}}) {
        test::Pic18Bench bench("PIC18F1320", *sim::findChipModel("PIC18F2320"));
        if (a.answer)
            bench.host().answerMsgBox(*a.answer);
        EXPECT_EQ(families::pic18::Device_ID_Check(bench.app(), families::pic18::kPIC18F1320),
                  a.result);
        EXPECT_EQ(bench.status(), std::string(kOtherDevice) + "[DEVID1:0x0500 , DEVID2:0x03] ");
        ASSERT_EQ(bench.host().boxes.size(), 1u);
        const auto& box = bench.host().boxes[0];
        EXPECT_EQ(box.title, "書込みマイコンの種類の確認");
        EXPECT_EQ(box.style, forms::vbOKCancel | forms::vbCritical | forms::vbDefaultButton2);
        EXPECT_EQ(box.prompt, std::string(kOtherDevice) +
                                  "\r\n[DEVID1:0x0500 , DEVID2:0x03]\r\n"
                                  "　継続する時は、　　『ＯＫ』　　 を押してください。\r\n"
                                  "　中止する時は、『キャンセル』　を押してください。");
    }
}

TEST(PIC18_DeviceCheck, AnEmptySocketIsNoChip) {
    test::Pic18Bench bench("PIC18F2320", sim::emptySocket(sim::Core::Pic18));
    EXPECT_EQ(families::pic18::Device_ID_Check(bench.app(), families::pic18::kPIC18F2320), "NG");
    EXPECT_EQ(bench.app().frmMain().LabelCmt.ForeColor(), forms::vbRed);
    EXPECT_EQ(
        bench.status(),
        "マイコンがソケットに正しくセットされていません。 キットの組立て直後の場合は、製作にミ"
        "スがある可能性があります。メニューバー ⇒ ヘルプ ⇒ "
        "製作確認資料をご覧になり確認を行ってください。　　[DEVID1:0x0000 , DEVID2:0x00]");
    EXPECT_TRUE(bench.host().boxes.empty());
}

// An ID of 0 is no chip even for a device whose expected ID is 0.
TEST(PIC18_DeviceCheck, AnIdOfZeroIsNoChipWhateverTheExpectedId) {
    test::Pic18Bench bench("PIC18F452", sim::emptySocket(sim::Core::Pic18));
    bench.app().device.values.Devid_Value = 0;
    EXPECT_EQ(families::pic18::Device_ID_Check(bench.app(), families::pic18::kPIC18F2320), "NG");
    EXPECT_TRUE(bench.status().starts_with("マイコンがソケットに正しくセットされていません。"))
        << bench.status();
    EXPECT_TRUE(bench.host().boxes.empty());
}

TEST(PIC18_DeviceCheck, SilenceAndAMissingEndMarkFailWithinTheBound) {
    const sim::Fault faults[] = {sim::Fault::silence("Xrsc"),
                                 sim::Fault::wrongEndMark("Xrsc", {0x41})};
    for (const sim::Fault& fault : faults) {
        test::Pic18Bench bench("PIC18F1320");
        bench.board().inject(fault);
        const auto start = bench.clock().now();
        EXPECT_EQ(families::pic18::Device_ID_Check(bench.app(), families::pic18::kPIC18F1320),
                  "NG");
        EXPECT_EQ(bench.status(),
                  "モジュールチェック失敗。　　終了コードを受信できませんでした。 ");
        EXPECT_LE(bench.clock().now() - start, std::chrono::seconds(11));
    }
}

// Every device of the PIC18F2550 and PIC18F8722 modules knows its own chip whatever its
// revision bits, takes no chip (ID 0) for none, and asks before going on with a chip whose ID
// reads FF FF or is another device's.
TEST(PIC18_DeviceCheck, EachDeviceOfTheSecondSetKnowsItsChip) {
    struct Socket {
        const char* name;
        std::optional<std::uint16_t> id; // nullopt: the device's own ID
        std::uint16_t revision;
        const char* result;
        std::size_t boxes;
    };
    const Socket sockets[] = {
        {"own chip", std::nullopt, 0x00, "OK", 0},
        {"own chip, revision bits set", std::nullopt, 0x1F, "OK", 0},
        {"no chip", 0x0000, 0x00, "NG", 0},
        {"ID FF FF", 0xFFFF, 0x00, "NG", 1},
        {"PIC18F1320", 0x07C0, 0x03, "NG", 1},
    };
    for (const DeviceRow& row : deviceTable()) {
        if (row.module != "PIC18F2550" && row.module != "PIC18F8722")
            continue;
        for (const Socket& socket : sockets) {
            const std::string name(row.name);
            auto chip = *sim::findChipModel(name);
            chip.deviceId =
                static_cast<std::uint16_t>(socket.id.value_or(*chip.deviceId & ~chip.revisionMask) |
                                           (socket.revision & chip.revisionMask));
            test::Pic18Bench bench(name, chip);
            const families::pic18::Profile& sheet = row.module == "PIC18F2550"
                                                        ? families::pic18::kPIC18F2550
                                                        : families::pic18::kPIC18F8722;
            EXPECT_EQ(families::pic18::Device_ID_Check(bench.app(), sheet), socket.result)
                << name << ", " << socket.name;
            EXPECT_EQ(bench.host().boxes.size(), socket.boxes) << name << ", " << socket.name;
        }
    }
}

// The device check of each module on another chip (cancelled) and on an empty socket: the
// modules of the older design say so without the ID they read, the others after their texts.
TEST(PIC18_DeviceCheck, TheTextsShowTheIdWhereTheModuleDoes) {
    struct Case {
        const char* device;
        const families::FamilyModule* module;
        const char* other; // the chip in the socket
        bool showsId;
    };
    namespace older = families::pic18::older;
    const Case cases[] = {
        {"PIC18F1320", &families::pic18::kModulePIC18F1320, "PIC18F2320", true},
        {"PIC18F2550", &families::pic18::kModulePIC18F2550, "PIC18F1320", true},
        {"PIC18F2431", &families::pic18::kModulePIC18F2431, "PIC18F1320", true},
        {"PIC18F452", &older::kModulePIC18F452, "PIC18F1320", false},
        {"PIC18F242", &older::kModulePIC18F252, "PIC18F1320", false},
        {"PIC18F8720", &older::kModulePIC18F8720, "PIC18F1320", false},
    };
    const std::string noChip =
        "マイコンがソケットに正しくセットされていません。 キットの組立て直後の場合は、製作にミ"
        "スがある可能性があります。メニューバー ⇒ ヘルプ ⇒ "
        "製作確認資料をご覧になり確認を行ってください。";
    for (const Case& c : cases) {
        test::Pic18Bench other(c.device, *sim::findChipModel(c.other));
        other.host().answerMsgBox(forms::vbCancel);
        c.module->Read_All(other.app());
        run::closeMainCommand(other.app(), run::OperationCommand::Read,
                              run::ControlsBack::BothWindows);
        const std::string& id = other.app().run.identity.Devid_Text;
        EXPECT_TRUE(id.starts_with("[DEVID1:0x")) << c.device << " " << id;
        const std::string shown = c.showsId ? id : "";
        EXPECT_EQ(other.status(), std::string(kOtherDevice) + shown + " ") << c.device;
        ASSERT_EQ(other.host().boxes.size(), 1u) << c.device;
        EXPECT_EQ(other.host().boxes[0].prompt,
                  std::string(kOtherDevice) + "\r\n" + shown +
                      "\r\n"
                      "　継続する時は、　　『ＯＫ』　　 を押してください。\r\n"
                      "　中止する時は、『キャンセル』　を押してください。")
            << c.device;
        EXPECT_EQ(other.sent().find("Xrsp"), std::string::npos) << c.device;

        test::Pic18Bench empty(c.device, sim::emptySocket(sim::Core::Pic18));
        c.module->Read_All(empty.app());
        run::closeMainCommand(empty.app(), run::OperationCommand::Read,
                              run::ControlsBack::BothWindows);
        EXPECT_EQ(empty.status(), noChip + (c.showsId ? "　　[DEVID1:0x0000 , DEVID2:0x00]" : ""))
            << c.device;
        EXPECT_EQ(empty.app().frmMain().LabelCmt.ForeColor(), forms::vbRed) << c.device;
        EXPECT_TRUE(empty.host().boxes.empty()) << c.device;
    }
}

// A failed device check reads nothing and leaves the window usable.
TEST(PIC18_DeviceCheck, ReadAllStopsAtAFailedCheck) {
    test::Pic18Bench bench("PIC18F1320", sim::emptySocket(sim::Core::Pic18));
    App& app = bench.app();
    families::pic18::Read_All(app, families::pic18::kPIC18F1320);
    run::closeMainCommand(app, run::OperationCommand::Read, run::ControlsBack::BothWindows);
    EXPECT_EQ(bench.sent().find("Xrsp"), std::string::npos);
    EXPECT_EQ(bench.workFile("LOG_NEW0.txt"), "");
    EXPECT_TRUE(app.frmMain().Command_read.Enabled());
    EXPECT_EQ(app.frmMain().MousePointer(), 0);
    EXPECT_FALSE(app.device.values.config.CFG_Read_Flag);
}

} // namespace
