// Device selection on the program's own device list: the steps of one selection, the family
// rows and the power-up question, the panel of each algorithm key, the socket picture, and
// every listed device selected in turn.

#include "app/App.h"
#include "core/ops/SelectedDeviceChecksum.h"
#include "core/ops/SettingsKeys.h"
#include "device/ops/DeviceListLoad.h"
#include "link/ops/Mod_MCU.h"
#include "support/BoardBench.h"
#include "support/TempDir.h"
#include "ui/windows/Frm_VPP_DECIDE.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace corvex;

namespace {

class DeviceSelection : public ::testing::Test {
protected:
    DeviceSelection() {
        Mod_HFGrid::Device_List_Load(app, work.path() + "/");
        window.Show();
    }

    void select(const std::string& name) {
        const int index = window.Combo_device.find(name);
        ASSERT_GE(index, 0) << name;
        window.Combo_device.ListIndex = index;
        ASSERT_EQ(app.device.Device_Name, name);
    }
    // The next power-up question is answered with its first (VPP) or second (VDD) button.
    void answerPowerUp(int button) {
        bench.host().onModal("Frm_VPP_DECIDE", [button](forms::Form& form) {
            auto& question = static_cast<ui::Frm_VPP_DECIDE&>(form);
            (button == 1 ? question.Command1 : question.Command2).press();
        });
    }
    std::size_t questions() {
        return static_cast<std::size_t>(std::count(
            bench.host().shownModal.begin(), bench.host().shownModal.end(), "Frm_VPP_DECIDE"));
    }
    std::string stored(const char* key) { return bench.store().read(key, "?"); }
    std::string status() { return window.LabelCmt.Caption(); }

    test::TempDir work;
    // The emulated board on COM3, found only when a test checks for it.
    test::BoardBench bench{{}, platform::Folders{"", CORVEX_DATA, ""}};
    App& app = bench.app();
    ui::frmMain& window = app.frmMain();
};

} // namespace

TEST_F(DeviceSelection, OneSelectionStepByStep) {
    app.run.counters.Pgm_Count = 3;
    window.Chk_UseFileData.Value = forms::vbChecked;
    select("PIC16F877A");
    EXPECT_EQ(app.run.counters.Pgm_Count, 0); // another device: the run counters start again
    EXPECT_EQ(window.Chk_UseFileData.Value(), forms::vbUnchecked);
    EXPECT_FALSE(window.Chk_UseFileData.Enabled());
    EXPECT_EQ(app.device.values.PGM_TYPE, "FLASH8");
    // The grid, the words and the buffers follow the device.
    EXPECT_EQ(window.HFGrid[1].TextMatrix(0, 1), "0x3FFF");
    EXPECT_TRUE(window.HFGrid[1].Visible());
    EXPECT_EQ(app.buffers.CFG_Image[14], 0x3F);
    EXPECT_EQ(app.buffers.PGM_Buffer[0], 0x3F);
    EXPECT_EQ(window.LblCheckSUM.Caption(), Mod_MCU::CheckSUM_Calc(app));
    EXPECT_EQ(stored("deviceNew"), std::to_string(window.Combo_device.ListIndex()));
    EXPECT_EQ(stored("deviceName"), "PIC16F877A");
    EXPECT_TRUE(window.Cmd_Extend_Program.Enabled());
    // Its panel: one configuration tab, no information tab, the four-digit ID box.
    EXPECT_TRUE(window.SSTab_Config.TabVisible(0));
    EXPECT_FALSE(window.SSTab_Config.TabVisible(1));
    EXPECT_TRUE(window.SSTab_MCU_Information.Visible());
    for (int tab = 0; tab < 10; ++tab)
        EXPECT_FALSE(window.SSTab_MCU_Information.TabVisible(tab)) << tab;
    EXPECT_EQ(window.Text_ID.Text(), "FFFF");
    EXPECT_EQ(window.Text_ID.MaxLength(), 4);
    EXPECT_TRUE(window.Lbl_div.Visible());
    EXPECT_EQ(questions(), 0u);
    EXPECT_TRUE(bench.host().boxes.empty());

    app.run.counters.Pgm_Count = 3;
    select("PIC16F877A");
    EXPECT_EQ(app.run.counters.Pgm_Count, 3); // the same device again keeps them
}

TEST_F(DeviceSelection, NothingHappensWhileAFileSelectsItsDevice) {
    select("PIC16F877A");
    app.files.Hex_Device_Select = true;
    window.Combo_device.ListIndex = window.Combo_device.find("PIC18F4550");
    EXPECT_EQ(app.device.Device_Name, "PIC16F877A");
    EXPECT_EQ(stored("deviceName"), "PIC16F877A");
    app.files.Hex_Device_Select = false;
    window.Combo_device.ListIndex = -1; // no text: nothing either
    EXPECT_EQ(app.device.Device_Name, "PIC16F877A");
}

TEST_F(DeviceSelection, FirmwareOfTheBoard) {
    select("PIC16F877A");
    EXPECT_EQ(status(), ""); // the first selection without a board says nothing
    select("PIC16F84A");
    EXPECT_EQ(status(), "指定したＰＩＣマイコンは、ファームウエアバージョン QX-BRD877 V6.76 "
                        "以降でサポートしています。 ");
    EXPECT_EQ(window.LabelCmt.ForeColor(), forms::RGB(255, 0, 0));
    // The board first answers an operation's check, not a search: its reply is the firmware
    // every later selection compares with.
    ASSERT_EQ(Mod_MCU::Board_Check(app), "OK");
    Mod_MCU::Com_Release(app);
    select("PIC16F84A");
    EXPECT_EQ(status(), app.device.values.COMMENT + " ");
    EXPECT_EQ(window.LabelCmt.ForeColor(), forms::RGB(0, 0, 0));
}

TEST_F(DeviceSelection, FamilyRowsAndThePowerUpQuestion) {
    struct Row {
        const char* device;
        bool asked;
        bool sstab91x, fcal91x, por91x, bor91x, lvd91x, wur63x, idWords, calib88x;
    };
    // Selected after PIC12F635, whose row shows all six 91x editors, so that a row that
    // leaves one alone shows it.
    const Row rows[] = {
        {"PIC16F1823", true, false, true, true, true, true, true, true, false},
        {"PIC16F887", true, false, true, true, true, true, true, true, true},
        {"PIC16F917", true, true, true, true, true, true, false, true, false},
        {"PIC16F684", true, true, true, true, true, false, false, true, false},
        {"PIC12F609", true, true, true, false, false, false, false, true, false},
        {"PIC16F785", true, true, false, false, false, false, false, true, false},
        {"PIC16F716", false, false, false, false, false, false, false, true, false},
        {"PIC16F877A", false, false, true, true, true, true, true, false, false},
        // PIC16F737's family lays its panel out in its own set-up: the ID box alone, the 91x
        // editors left as they were.
        {"PIC16F737", false, false, true, true, true, true, true, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.device);
        select("PIC12F635");
        select(row.device);
        EXPECT_EQ(window.SSTab91X.Visible(), row.sstab91x);
        EXPECT_EQ(window.Combo_FCAL_91X.Visible(), row.fcal91x);
        EXPECT_EQ(window.Combo_POR_91X.Visible(), row.por91x);
        EXPECT_EQ(window.Combo_BOR_91X.Visible(), row.bor91x);
        EXPECT_EQ(window.Combo_LVD_91X.Visible(), row.lvd91x);
        EXPECT_EQ(window.Combo_WUR_63X.Visible(), row.wur63x);
        EXPECT_EQ(window.Text_ID3.Visible(), row.idWords);
        EXPECT_EQ(window.Label10[3].Visible(), row.idWords);
        EXPECT_EQ(window.Combo_POR.Visible(), row.calib88x);
        EXPECT_EQ(window.Label11[2].Visible(), row.calib88x);
        EXPECT_EQ(questions(), row.asked ? 2u : 1u);
        bench.host().shownModal.clear();
    }
    select("PIC16F785");
    EXPECT_FALSE(window.Chk_12F_CalibData_Select.Enabled());
}

TEST_F(DeviceSelection, ThePowerUpAnswerSetsTheOrder) {
    answerPowerUp(1);
    select("PIC16F684");
    EXPECT_EQ(app.device.values.POWER_MODE, "VPP");
    answerPowerUp(2);
    select("PIC16F684");
    EXPECT_EQ(app.device.values.POWER_MODE, "VDD");
    select("PIC16F684"); // closed without an answer: VDD first
    EXPECT_EQ(app.device.values.POWER_MODE, "VDD");
    EXPECT_EQ(app.run.control.Dialog_Answer, 2);
    answerPowerUp(1);
    select("PIC16F1826");
    EXPECT_EQ(app.device.values.POWER_MODE, "VPP");
    const auto& question = app.Frm_VPP_DECIDE();
    EXPECT_TRUE(question.Label1.Caption().starts_with("PIC16F1826は\r\n「内部オシレータモード」"));
}

TEST_F(DeviceSelection, PanelOfEachAlgorithmKey) {
    // What a key's stage leaves alone keeps the previous device's state: nullopt here.
    using Maybe = std::optional<bool>;
    struct Key {
        const char* device;
        const char* key;
        int tab; // the information tab selected and shown, -1 none
        bool calibCheck;
        Maybe calibCheckEnabled, siliconLabels, bandGapLabel;
        const char* calibText;
        int idLength;
    };
    const Key keys[] = {
        {"PIC16F57", "5F28", 3, false, true, false, false, "--", 4},
        {"PIC10F200", "10F2", 5, true, true, false, false, "--", 4},
        {"PIC12C508", "12C5", 0, true, true, {}, false, "FF", 4},
        {"PIC12C672", "12C6", 0, true, true, {}, false, "FF", 4},
        {"PIC12F629", "12F6", 0, true, true, {}, true, "FF", 4},
        {"PIC16C715", "EPROM2", 1, false, {}, {}, {}, "--", 4},
        {"PIC18F4550", "18F_00", 2, false, {}, false, {}, "--", 8},
        {"PIC16F84A", "FLASH0", -1, false, {}, true, {}, "--", 4},
    };
    for (const Key& k : keys) {
        SCOPED_TRACE(k.device);
        select(k.device);
        ASSERT_EQ(app.device.values.PGM_TYPE, k.key);
        auto& info = window.SSTab_MCU_Information;
        for (int tab = 0; tab < 10; ++tab)
            EXPECT_EQ(info.TabVisible(tab), tab == k.tab) << tab;
        if (k.tab >= 0) {
            EXPECT_EQ(info.Tab(), k.tab);
        }
        EXPECT_EQ(window.Chk_12F_CalibData_Select.Visible(), k.calibCheck);
        if (k.calibCheckEnabled) {
            EXPECT_EQ(window.Chk_12F_CalibData_Select.Enabled(), *k.calibCheckEnabled);
        }
        if (k.siliconLabels) {
            EXPECT_EQ(window.Lbl_ID_Dev.Visible(), *k.siliconLabels);
        }
        if (k.bandGapLabel) {
            EXPECT_EQ(window.Label_BG.Enabled(), *k.bandGapLabel);
        }
        EXPECT_EQ(window.Text_Calib_Data.Text(), k.calibText);
        EXPECT_FALSE(window.Text_Calib_Data.Enabled());
        EXPECT_EQ(window.Text_ID.MaxLength(), k.idLength);
        EXPECT_EQ(window.Text_ID.Text(), std::string(static_cast<std::size_t>(k.idLength), 'F'));
        EXPECT_EQ(app.buffers.ID_Text, window.Text_ID.Text());
    }
    select("PIC12F629");
    EXPECT_TRUE(window.Label_BG.Enabled());
    select("PIC12C508");
    EXPECT_FALSE(window.Label_BG.Enabled()); // after a "12F6" part a "12C5" part disables it
    select("PIC16C715");
    EXPECT_TRUE(window.Check_Parity_Disp.Enabled());
    select("PIC10F200");
    EXPECT_EQ(window.Chk_12F_CalibData_Select.Value(), forms::vbChecked);
    EXPECT_FALSE(window.Text_OSCCAL_Data.Enabled());
    EXPECT_EQ(window.Text_BG.Text(), "3");
}

TEST_F(DeviceSelection, SocketPicture) {
    window.mnuBoardInfomation.Checked = true;
    select("PIC16F84A"); // PACKAGE 18, JP2 NON
    auto& board = app.frmBoard();
    EXPECT_TRUE(board.Visible());
    EXPECT_EQ(board.owner(), &window);
    EXPECT_TRUE(board.Shape_18P.Visible());
    for (forms::Control* other : {static_cast<forms::Control*>(&board.Shape_8P),
                                  static_cast<forms::Control*>(&board.Shape_28P),
                                  static_cast<forms::Control*>(&board.Shape_28AP),
                                  static_cast<forms::Control*>(&board.Shape_40P),
                                  static_cast<forms::Control*>(&board.Shape_12),
                                  static_cast<forms::Control*>(&board.Shape_23)})
        EXPECT_FALSE(other->Visible()) << other->Name();
    EXPECT_TRUE(board.Label_sel.Visible());
    select("PIC16F684"); // PACKAGE 14: the socket has no outline for it
    EXPECT_FALSE(board.Shape_18P.Visible());

    window.mnuBoardInfomation.Checked = false;
    select("PIC16F877A");
    EXPECT_FALSE(board.Visible());
    EXPECT_TRUE(board.Shape_40P.Visible());
}

TEST_F(DeviceSelection, EveryListedDeviceSelects) {
    const std::vector<std::string> names = window.Combo_device.items();
    ASSERT_GT(names.size(), 150u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        select(name);
        EXPECT_TRUE(bench.host().boxes.empty());
        EXPECT_TRUE(window.SSTab_MCU_Information.Visible());
        EXPECT_TRUE(window.SSTab_Config.TabVisible(0) || !app.device.values.CONFIG_Present[1]);
        const bool pic18 = app.device.values.PGM_TYPE.starts_with("18");
        EXPECT_EQ(window.Text_ID.MaxLength(), pic18 ? 8 : 4);
        for (int n = 1; n <= 7; ++n)
            EXPECT_TRUE(window.HFGrid[n].Visible());
    }
}

// Selection never touches the calibration box of a 14-bit flash device, so the first run after
// start-up keeps the chip's own calibration unless the user unticks the box.
TEST_F(DeviceSelection, TheChipsOwnCalibrationIsKeptFromStartUp) {
    answerPowerUp(1);
    select("PIC16F684");
    EXPECT_EQ(window.Chk_12F_CalibData_Select.Value(), forms::vbChecked);
    EXPECT_FALSE(window.Combo_FCAL_91X.Enabled());
}
