// The serial-number settings: end address and byte count, switching on and off, the steps in
// both display radixes, and a fresh start at every opening.

#include "ui/windows/frmSerialPgmSetting.h"

#include "support/BufferBench.h"
#include "support/WorkFolderApp.h"

#include <gtest/gtest.h>

using namespace corvex;

namespace {

struct SerialSettings : ::testing::Test {
    test::WorkFolderApp work;
    App& app = *work.app;
    ui::frmSerialPgmSetting& window = app.frmSerialPgmSetting();

    // Every test starts with PIC16F877A selected from the FLASH4 family, with sizes 8192 and 256.
    SerialSettings() { work.selectDevice("FLASH4", "PIC16F877A", 8192, 256); }

    std::string message() { return window.Label2.Caption(); }
    bool on() { return window.ChkSettingEnable.Value() == forms::vbChecked; }
    // The checkbox toggles, so the same press also switches off, and switching on can be refused,
    // leaving on() false.
    void switchOn() { window.ChkSettingEnable.press(); }
    // The settings of a run: start value, increment, quantity, byte count (list position).
    void settle(const char* start, const char* increment, const char* quantity, int countEntry) {
        window.TxtDataStart.Text = start;
        window.TxtDataIncrement.Text = increment;
        window.TxtDataFinsh.Text = quantity;
        window.TxtWriteByteNumber.ListIndex = countEntry;
    }
    // Returns the written bytes in hex, the written value in decimal and the count of chips done,
    // separated by spaces, for example "00:64 100 1".
    std::string step() {
        window.Command1.press();
        return window.TxtWrotDataHex.Caption() + " " + window.TxtWrotDataDec.Caption() + " " +
               window.TxtFinshCount.Text();
    }
};

} // namespace

TEST_F(SerialSettings, OpeningShowsTheDesignContents) {
    // This is set before Show, because the label takes the value when the window loads.
    app.buffers.LastAddressOfUserCodeForPIC18_Word = 16384;
    window.Show();
    EXPECT_EQ(window.TxtWriteByteNumber.Text(), "1");
    EXPECT_EQ(window.TxtStartAddress.Text(), "0");
    EXPECT_EQ(window.TxtEndAddress.Caption(), "1");
    EXPECT_EQ(window.TxtWrotDataHex.Caption(), "00");
    EXPECT_EQ(window.TxtDataStart.Text(), "0");
    EXPECT_EQ(window.TxtDataIncrement.Text(), "1");
    EXPECT_TRUE(window.Option_Dec.Value());
    EXPECT_FALSE(on());
    EXPECT_EQ(message(),
              "【設定を有効にする】をチェックすると、シリアライゼーション・プログラミング"
              "を開始します。");
    EXPECT_EQ(window.LBL_LAOUCFPIC18.Caption(), "LastAddressOfUserCodeForPIC18_Word = 16384");
    EXPECT_EQ(window.Serial_Data, 0);
}

TEST_F(SerialSettings, TheEndAddressFollowsTheStartAndThePickedCount) {
    window.Show();
    window.TxtStartAddress.Text = "10";
    window.TxtWriteByteNumber.ListIndex = 3;
    // The end is the start plus the byte count, read as hex: 10 plus 4 gives 14, and F000 plus 4
    // gives F004.
    EXPECT_EQ(window.TxtEndAddress.Caption(), "14");
    EXPECT_EQ(window.TxtWrotDataHex.Caption(), "00:00:00:00");
    window.TxtStartAddress.Text = "F000";
    EXPECT_EQ(window.TxtEndAddress.Caption(), "F004");
    window.TxtWriteByteNumber.ListIndex = 1;
    EXPECT_EQ(window.TxtWrotDataHex.Caption(), "00:00");
    // A typed count waits until an entry is picked or the start changes.
    window.TxtWriteByteNumber.Text = "3";
    // Picking position 1 had already moved the end to F000 + 2; the typed 3 is only used once the
    // start changes, giving 0 + 3 = 3.
    EXPECT_EQ(window.TxtEndAddress.Caption(), "F002");
    window.TxtStartAddress.Text = "0";
    EXPECT_EQ(window.TxtEndAddress.Caption(), "3");
}

TEST_F(SerialSettings, SwitchingOnNeedsAQuantityAndALoadedFile) {
    window.Show();
    switchOn();
    EXPECT_FALSE(on());
    EXPECT_EQ(message(), "書き込み数量を設定してください。");
    EXPECT_TRUE(window.TxtDataStart.Enabled());

    window.TxtDataFinsh.Text = "3";
    switchOn();
    EXPECT_FALSE(on());
    EXPECT_EQ(message(),
              "HEXファイルが開かれていません。メニューバの 【ファイル】【開く】から、HEXファ"
              "イルを開いてください。");
    EXPECT_TRUE(window.TxtStartAddress.Enabled());

    // The third press succeeds only with a quantity and a file path, and it reloads the file, so
    // EE_Buffer[1] goes from 0x00 back to the file's 0x11.
    app.buffers.Hex_File_Path = test::hexFixture("midrange14.hex");
    app.buffers.EE_Buffer[1] = 0x00;
    switchOn();
    EXPECT_TRUE(on());
    EXPECT_EQ(message(), "シリアライゼーションが有効になりました。\r\n設定変更はできません。");
    EXPECT_EQ(app.buffers.EE_Buffer[1], 0x11); // the file was loaded again
    EXPECT_FALSE(app.files.Reload_Flag);
    for (forms::Control* box : std::initializer_list<forms::Control*>{
             &window.TxtStartAddress, &window.TxtWriteByteNumber, &window.TxtDataStart,
             &window.TxtDataIncrement, &window.TxtDataFinsh})
        EXPECT_FALSE(box->Enabled()) << box->Name();

    switchOn(); // off again
    EXPECT_EQ(message(), "シリアライゼーションが無効になりました。\r\n設定変更できます。");
    EXPECT_TRUE(window.TxtDataFinsh.Enabled());
}

TEST_F(SerialSettings, StepsInBothRadixesWriteTheSameBytes) {
    app.buffers.Hex_File_Path = test::hexFixture("midrange14.hex");
    // The same run is done in both radixes: start 100 decimal and 64 hex name the same value, and
    // "5" and "3" read the same either way, so each step adds 5 and both give identical two-byte
    // output.
    for (bool hexadecimal : {false, true}) {
        window.Show();
        if (hexadecimal)
            window.Option_Hex.press();
        settle(hexadecimal ? "64" : "100", "5", "3", 1);
        switchOn();
        ASSERT_TRUE(on());
        EXPECT_EQ(step(), "00:64 100 1");
        EXPECT_EQ(step(), "00:69 105 2");
        EXPECT_EQ(step(), "00:6E 110 3");
        // A fourth step after the quantity of 3 has been reached writes nothing new and only shows
        // the finished message.
        EXPECT_EQ(step(), "00:6E 110 3");
        EXPECT_EQ(message(),
                  "予定の書き込み数量に達しました。【設定を有効にする】のチェックをはずして"
                  "、再設定を行って下さい。");
        window.OKButton.press();
        EXPECT_FALSE(window.Loaded());
    }
}

TEST_F(SerialSettings, AStepNeedsSerializationOnAndANumberToAdd) {
    app.buffers.Hex_File_Path = test::hexFixture("midrange14.hex");
    window.Show();
    // While serialization is off, a step only shows the hint to switch on.
    window.Command1.press();
    EXPECT_EQ(message(),
              "【設定を有効にする】をチェックすると、シリアライゼーションプログラミングを"
              "開始します。");
    // The increment "." is not a number, yet switching on is accepted; the step is what refuses
    // it, and the count stays 0.
    settle("922337203685477", "1", "5", 3);
    window.TxtDataIncrement.Text = ".";
    switchOn();
    window.Command1.press();
    EXPECT_EQ(message(), "増分データ値を設定してください。");
    EXPECT_EQ(window.TxtFinshCount.Text(), "0");
    // The settings are locked while on, so the increment can only be changed after switching off.
    switchOn(); // off, to change the increment
    window.TxtDataIncrement.Text = "1";
    switchOn();
    window.Command1.press();
    EXPECT_EQ(message(),
              "シリアルデータが範囲を超えます。開始データ値と増分データ値を確認してください。");
    EXPECT_EQ(window.TxtFinshCount.Text(), "0");
    // The refused step leaves Serial_Data at the start value, scaled the same way as the 287 ×
    // FixedPointOne below.
    EXPECT_EQ(window.Serial_Data, 9223372036854770000);
}

TEST_F(SerialSettings, TheRadixSwitchRewritesTheBoxesAndRestartsTheValue) {
    app.buffers.Hex_File_Path = test::hexFixture("midrange14.hex");
    window.Show();
    settle("255", "16", "20", 3);
    switchOn();
    step();
    step();
    // Serial_Data holds the next value to write: two steps from 255 by 16 write 255 and 271 and
    // leave 287.
    EXPECT_EQ(window.Serial_Data, 287 * FixedPointOne);
    // Switching radix rewrites the boxes (255 as FF, 16 as 10, 20 as 14) and puts Serial_Data back
    // to the start, while the count of 2 carries on to 3.
    window.Option_Hex.press();
    EXPECT_EQ(window.TxtDataStart.Text(), "FF");
    EXPECT_EQ(window.TxtDataIncrement.Text(), "10");
    EXPECT_EQ(window.TxtDataFinsh.Text(), "14");
    EXPECT_EQ(window.Serial_Data, 255 * FixedPointOne);
    EXPECT_EQ(step(), "00:00:00:FF 255 3"); // the quantity is read as hexadecimal: 20 chips
    window.Option_Dec.press();
    EXPECT_EQ(window.TxtDataFinsh.Text(), "20");
    // The same text in both radixes restarts the value all the same.
    switchOn();
    settle("1", "1", "20", 3);
    switchOn();
    step();
    window.Option_Hex.press();
    // After one step from 1 the value was 2; the switch still restarts it at 1, even though "1"
    // reads the same in both radixes.
    EXPECT_EQ(window.Serial_Data, FixedPointOne);
}

TEST_F(SerialSettings, KeyFiltersFollowTheRadix) {
    window.Show();
    int key = 'a';
    window.Key_Check(key);
    // In decimal the filter changes the letter 'a' to 1; in hex it raises lowercase letters to
    // uppercase, and the start-address box filters its keys the same way.
    EXPECT_EQ(key, 1);
    window.Option_Hex.press();
    key = 'a';
    window.Key_Check(key);
    EXPECT_EQ(key, 'A');
    key = 'b';
    window.TxtStartAddress.onKeyPress(key);
    EXPECT_EQ(key, 'B');
}

TEST_F(SerialSettings, ClosingSwitchesOffAndReopeningStartsAfresh) {
    app.buffers.Hex_File_Path = test::hexFixture("midrange14.hex");
    window.Show();
    settle("100", "5", "3", 2);
    switchOn();
    step();
    window.Top = 2400;
    // Closing while on switches off and saves Top under SPSTop; reopening restores Top but clears
    // the values, the count and Serial_Data, and enables the boxes again.
    window.close();
    EXPECT_FALSE(on());
    EXPECT_EQ(work.settings->read("SPSTop", ""), "2400");
    window.Show();
    EXPECT_EQ(window.Top(), 2400);
    EXPECT_FALSE(on());
    EXPECT_EQ(window.TxtDataStart.Text(), "0");
    EXPECT_EQ(window.TxtFinshCount.Text(), "0");
    EXPECT_EQ(window.TxtWrotDataDec.Caption(), "0");
    EXPECT_EQ(window.Serial_Data, 0);
    EXPECT_TRUE(window.TxtDataStart.Enabled());
}

TEST_F(SerialSettings, TheMenuItemShowsTheWindowAndTheMainWindowClosesIt) {
    auto& main = app.frmMain();
    main.Show();
    // The menu item is made visible here first, since the test needs it pressable.
    main.mnuSerialPgmSetting.Visible = true; // as the version window's icon makes it
    main.mnuSerialPgmSetting.press();
    EXPECT_TRUE(window.Visible());
    // Unloading the main window also unloads this one.
    main.Unload();
    EXPECT_FALSE(window.Loaded());
}

// Switching on loads the file again into erased buffers: an EEPROM byte the file does not hold
// loses the edit made since, like every other byte of the buffers.
TEST(SerialReload, TheBuffersAreErasedBeforeTheFileIsReadAgain) {
    // CORVEX_DATA gives the real device list, so PIC16F84A can be chosen by name.
    test::WorkFolderApp work(CORVEX_DATA);
    App& app = *work.app;
    work.loadDeviceList();
    ASSERT_TRUE(work.chooseDevice("PIC16F84A"));
    app.buffers.Hex_File_Path = test::hexFixture("midrange14.hex");
    app.files.Reload_Flag = true;
    app.frmMain().mnuFileOpen_Click();
    app.files.Reload_Flag = false;
    ASSERT_EQ(app.buffers.EE_Buffer[1], 0x11);
    // The erased value is read from the buffer itself rather than assumed, so the check holds
    // whatever value erasing leaves.
    const std::uint8_t erased = app.buffers.EE_Buffer[2 * 20 + 1];

    app.buffers.EE_Buffer[1] = 0x99;          // a byte of the file
    app.buffers.EE_Buffer[2 * 20 + 1] = 0x5A; // a byte the file does not hold
    auto& window = app.frmSerialPgmSetting();
    window.Show();
    window.TxtDataFinsh.Text = "3";
    window.ChkSettingEnable.press();
    ASSERT_EQ(window.ChkSettingEnable.Value(), forms::vbChecked);
    EXPECT_EQ(app.buffers.EE_Buffer[1], 0x11);
    EXPECT_EQ(app.buffers.EE_Buffer[2 * 20 + 1], erased);
}
