// The HEX file commands of the main window: open, recent entries, reload, save, history clear
// and the two buffer fills, with the shipped device list and a work folder of their own.

#include "core/ops/HexFileMenus.h"
#include "core/ops/SettingsKeys.h"

#include "support/BufferBench.h"
#include "support/WorkFolderApp.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace corvex;
using test::hexRecord;

namespace {

const std::string End = ":00000001FF\r\n";

struct HexFileMenus : ::testing::Test {
    test::WorkFolderApp work{CORVEX_DATA};
    App& app = *work.app;
    ui::frmMain& main = app.frmMain();
    forms::TestHost& host = *work.host;

    HexFileMenus() {
        app.startUp.Title_Text = "T ";
        work.loadDeviceList();
        EXPECT_TRUE(work.chooseDevice("PIC16F84A"));
    }

    std::string status() { return main.LabelCmt.Caption(); }
    std::string stored(const std::string& key) { return app.settings().read(key, "<none>"); }
    // A HEX file in folder (below the documents) with one program word at word 0.
    std::string hexFile(const std::string& folder, const std::string& name, int word = 0x1234,
                        const std::string& extra = "") {
        std::filesystem::create_directories(work.documents.file(folder));
        return work.documents.write(folder + "/" + name,
                                    extra +
                                        hexRecord(0, {static_cast<std::uint8_t>(word),
                                                      static_cast<std::uint8_t>(word >> 8)}) +
                                        End);
    }
    void open(const std::string& path) {
        host.answerFileDialog(path);
        main.mnuFileOpen_Click();
    }
    int word(std::size_t w) const {
        return app.buffers.PGM_Buffer[2 * w] << 8 | app.buffers.PGM_Buffer[2 * w + 1];
    }
    std::vector<std::string> recent() {
        return {main.nmuFile1.Caption(), main.nmuFile2.Caption(), main.nmuFile3.Caption(),
                main.nmuFile4.Caption(), main.nmuFile5.Caption()};
    }
};

} // namespace

// The device selection of an open erases the buffers; their views are drawn once, with the
// file's contents, and the file is read once.
TEST_F(HexFileMenus, OpenDrawsEachViewOnceWithTheFile) {
    int programViews = 0;
    int eepromViews = 0;
    main.RichTxtPgmMem.onChange = [&] { ++programViews; };
    main.rText_EepromMem.onChange = [&] { ++eepromViews; };
    open(hexFile("Work", "once.hex", 0x0ABC));
    EXPECT_EQ(word(0), 0x0ABC);
    EXPECT_EQ(word(1), 0x3FFF); // erased before the load
    EXPECT_NE(main.RichTxtPgmMem.Text().find("0ABC 3FFF"), std::string::npos);
    // The selection clears each view, the load draws it.
    EXPECT_EQ(programViews, 2);
    EXPECT_EQ(eepromViews, 2);
}

TEST_F(HexFileMenus, OpenLoadsTheFileAndPutsItsFolderFirstInTheRecentList) {
    settings::save(app, &Settings6::OPEN_DIR0, work.documents.file("Start"));
    const std::string path = hexFile("Work/Led", "a.hex");
    open(path);
    ASSERT_EQ(host.dialogs.size(), 1u);
    const auto& dialog = host.dialogs[0];
    EXPECT_EQ(dialog.title, "");
    EXPECT_EQ(dialog.initDir, work.documents.file("Start"));
    EXPECT_EQ(dialog.filter, "Hexファイル|*.HEX|全てのファイル|*.*|");
    EXPECT_EQ(dialog.defaultExt, "HEX");
    EXPECT_EQ(dialog.fileName, "*.HEX");
    EXPECT_EQ(dialog.flags, 4);

    EXPECT_EQ(word(0), 0x1234);
    EXPECT_EQ(word(1), 0x3FFF); // erased before the load
    EXPECT_EQ(status(), "ファイルロード完了 ");
    EXPECT_EQ(main.Caption(), "T " + path);
    EXPECT_EQ(app.files.Hex_Path_Text, path);
    EXPECT_EQ(app.buffers.Hex_File_Path, path);
    // The folder keeps its letter case: on Linux another case is another folder.
    const std::string folder = work.documents.file("Work/Led");
    EXPECT_EQ(stored("OPEN_DIR0"), folder);
    EXPECT_EQ(main.nmuFile1.Caption(), folder + "    PIC16F84A");
    EXPECT_TRUE(main.nmuFile1.Visible());
    EXPECT_FALSE(main.nmuFile2.Visible());
    EXPECT_EQ(main.nmuDevice1.Caption(), std::to_string(main.Combo_device.ListIndex()));
    EXPECT_EQ(stored("OPEN_DIR1"), folder + "    PIC16F84A");
    EXPECT_EQ(stored("OPEN_Device1"), main.nmuDevice1.Caption());
    EXPECT_EQ(stored("OPEN_DIR2"), "");
    EXPECT_EQ(main.MousePointer(), forms::vbDefault);
}

// The configuration word of the file reaches the grid and stays what the file says.
TEST_F(HexFileMenus, TheFilesConfigurationWordSurvivesTheGrid) {
    const std::string path = work.documents.write("cfg.hex", hexRecord(0x400E, {0xF1, 0x3F}) + End);
    open(path);
    const auto& config = app.device.values.config;
    EXPECT_EQ(config.CFG_Value[1], (0x3FF1 & config.CFG_Mask[1]) | config.CFG_Option[1]);
    EXPECT_EQ(app.buffers.CFG_Image[15], config.CFG_Value[1] & 0xFF);
}

// The file's ID words 0x1231, 0x0002, 0x3FF3, 0x2AB4: the devices that show the four words
// take them whole; the other devices with word boxes (the enhanced midrange among them) keep
// only each word's last digit, which the boxes take from Text_ID over their erased words.
TEST_F(HexFileMenus, FileIdWordsOnTheWordBoxes) {
    struct Case {
        const char* device;
        std::vector<std::uint8_t> image; // CFG_Image bytes 0 to 7
        std::vector<std::string> boxes;  // Text_ID1 to Text_ID4; "-" where left alone
    };
    const Case cases[] = {
        {"PIC16F887",
         {0x12, 0x31, 0x00, 0x02, 0x3F, 0xF3, 0x2A, 0xB4},
         {"1231", "0002", "3FF3", "2AB4"}},
        {"PIC16F1827",
         {0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04},
         {"3FF1", "3FF2", "3FF3", "3FF4"}},
        {"PIC16F684",
         {0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04},
         {"3FF1", "3FF2", "3FF3", "3FF4"}},
        {"PIC16F877A", {0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04}, {"-", "-", "-", "-"}},
    };
    const std::string path = work.documents.write(
        "id.hex", hexRecord(0x4000, {0x31, 0x12, 0x02, 0x00, 0xF3, 0x3F, 0xB4, 0x2A}) + End);
    forms::TextBox* boxes[] = {&main.Text_ID1, &main.Text_ID2, &main.Text_ID3, &main.Text_ID4};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        for (forms::TextBox* box : boxes)
            box->Text = "-";
        ASSERT_TRUE(work.chooseDevice(c.device));
        open(path);
        EXPECT_EQ(main.Text_ID.Text(), "1234");
        EXPECT_EQ(std::vector<std::uint8_t>(app.buffers.CFG_Image.begin(),
                                            app.buffers.CFG_Image.begin() + 8),
                  c.image);
        std::vector<std::string> shown;
        for (forms::TextBox* box : boxes)
            shown.push_back(box->Text());
        EXPECT_EQ(shown, c.boxes);
    }
}

TEST_F(HexFileMenus, RecentListKeepsItsOrderForAListedEntryAndDropsTheSixth) {
    for (const char* folder : {"f1", "f2", "f3", "f4", "f5"})
        open(hexFile(folder, "a.hex"));
    const auto five = recent();
    EXPECT_EQ(five[0], work.documents.file("f5") + "    PIC16F84A");
    open(hexFile("f3", "b.hex")); // listed already, not first: stays where it is
    EXPECT_EQ(recent(), five);

    ASSERT_TRUE(work.chooseDevice("PIC16F628A"));
    const std::string position = std::to_string(main.Combo_device.ListIndex());
    open(hexFile("f3", "b.hex")); // the same folder with another device is another entry
    EXPECT_EQ(main.nmuFile1.Caption(), work.documents.file("f3") + "    PIC16F628A");
    EXPECT_EQ(main.nmuDevice1.Caption(), position);
    EXPECT_EQ(main.nmuFile5.Caption(), five[3]); // the oldest entry is gone
    EXPECT_EQ(stored("OPEN_DIR5"), five[3]);
    EXPECT_EQ(stored("OPEN_Device5"), main.nmuDevice5.Caption());
}

TEST_F(HexFileMenus, RecentEntrySelectsItsDeviceByPositionAndOpensTheDialogInItsFolder) {
    ASSERT_TRUE(work.chooseDevice("PIC16F628A"));
    const int position = main.Combo_device.ListIndex();
    ASSERT_TRUE(work.chooseDevice("PIC16F84A"));
    main.nmuFile2.Caption = "/my files/pic    PIC16F628A";
    app.settings().write("OPEN_Device2", std::to_string(position));
    const std::string path = hexFile("x", "a.hex", 0x0ABC);
    host.answerFileDialog(path);
    main.nmuFile2_Click();
    EXPECT_EQ(app.device.Device_Name, "PIC16F628A");
    ASSERT_EQ(host.dialogs.size(), 1u);
    EXPECT_EQ(host.dialogs[0].initDir, "/my files/pic");
    EXPECT_EQ(host.dialogs[0].filter, "Hex File|*.HEX|All Files|*.*|");
    EXPECT_EQ(host.dialogs[0].defaultExt, "hex");
    EXPECT_EQ(word(0), 0x0ABC);
    EXPECT_EQ(stored("OPEN_DIR0"), work.documents.file("x"));
    EXPECT_EQ(main.Caption(), "T " + path);
    EXPECT_EQ(main.nmuFile1.Caption(), ""); // the direct open leaves the list alone

    // A stored position the list does not have leaves the device as it is.
    app.settings().write("OPEN_Device2", "9999");
    host.answerFileDialog(std::nullopt);
    main.nmuFile2_Click();
    EXPECT_EQ(app.device.Device_Name, "PIC16F628A");
}

TEST_F(HexFileMenus, DeviceTagSelectsTheLastNamedDeviceWhenTheOptionIsOn) {
    const std::string tagged =
        hexFile("t", "tagged.hex", 0x0055, ";PIC16F628A\r\n;PIC12F675, more\r\n");
    open(tagged); // option off: no effect
    EXPECT_EQ(app.device.Device_Name, "PIC16F84A");

    app.settings().write("CCSC_option", "1");
    open(tagged);
    EXPECT_EQ(app.device.Device_Name, "PIC12F675");
    EXPECT_EQ(main.Combo_device.Text(), "PIC12F675");
    EXPECT_EQ(word(0), 0x0055);
    EXPECT_TRUE(host.boxes.empty());

    open(hexFile("t", "lower.hex", 0x0066, ";pic16f84a\r\n;PIC16f84A\r\n"));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].prompt,
              "HEXファイル内に、サポート外のデバイス名(　PIC16f84A　)が設定されています。"
              "　　　　　　　　\r\n現在のデバイス設定のままHEXファイルをロードします。");
    EXPECT_EQ(host.boxes[0].style, forms::vbInformation);
    EXPECT_EQ(app.device.Device_Name, "PIC12F675");
    EXPECT_EQ(word(0), 0x0066); // loaded all the same
}

// The erased-value fill runs for the device the tag chose: a PIC18 buffer holds 0xFF beyond
// the file, not the 14-bit pattern of the device chosen before.
TEST_F(HexFileMenus, BuffersAreErasedForTheDeviceTheTagChose) {
    app.settings().write("CCSC_option", "1");
    std::fill(app.buffers.PGM_Buffer.begin(), app.buffers.PGM_Buffer.end(), 0x5A);
    open(hexFile("t", "pic18.hex", 0x1234, ";PIC18F4550\r\n"));
    ASSERT_EQ(app.device.Device_Name, "PIC18F4550");
    EXPECT_EQ(app.buffers.PGM_Buffer[0x7FFE], 0xFF);
    EXPECT_EQ(app.buffers.PGM_Buffer[0x4000], 0xFF);
}

// A broken file with a device tag is refused before the tag selects its device, which would
// erase the buffers: the device and the buffers stay as they were. So is a tagged text without
// a single record (a source file chosen by mistake), which no device's reader takes, and a
// file that the reader of the tag's device refuses.
TEST_F(HexFileMenus, ABrokenTaggedFileChangesNeitherTheDeviceNorTheBuffers) {
    app.settings().write("CCSC_option", "1");
    open(hexFile("ok", "a.hex", 0x0777));
    const struct {
        std::string text;
        std::string reason;
    } cases[] = {
        {";PIC16F628A\r\n:0400000001300528AF\r\n" + End, "2行目のチェックサムが合いません。"},
        {";PIC16F628A\r\n", "ＨＥＸデータのレコードが1行もありません。"},
        {"\tLIST P=16F628A ;PIC16F628A\r\n\tEND\r\n", "ＨＥＸデータのレコードが1行もありません。"},
        {";PIC12F675\r\n" + hexRecord(0x40FF, {0x00, 0x66}) + End,
         "2行目のアドレス0x40FFは読み込める範囲の外です。"
         "ＰＩＣ１８用のファイルをロードしようとした可能性があります。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        open(work.documents.write("bad.hex", c.text));
        EXPECT_EQ(status(), "ファイルをロードできませんでした。 " + c.reason);
        EXPECT_EQ(app.buffers.Hex_Load_Msg, "NG");
        EXPECT_EQ(app.device.Device_Name, "PIC16F84A");
        EXPECT_EQ(main.Combo_device.Text(), "PIC16F84A");
        EXPECT_EQ(word(0), 0x0777);
    }
}

TEST_F(HexFileMenus, ARefusedFileLosesNothing) {
    open(hexFile("ok", "a.hex", 0x0777));
    const auto recentBefore = recent();
    const std::string bad = work.documents.write("bad.hex", ":0400000001300528AF\r\n" + End);
    open(bad);
    EXPECT_EQ(status(), "ファイルをロードできませんでした。 1行目のチェックサムが合いません。");
    EXPECT_EQ(app.buffers.Hex_Load_Msg, "NG");
    EXPECT_EQ(word(0), 0x0777);
    EXPECT_EQ(recent(), recentBefore);
    // Reloading it says so, with the reason.
    main.mnuRELOAD_Click();
    EXPECT_EQ(status(), "HEXファイルをロードできませんでした。 1行目のチェックサムが合いません。");
    EXPECT_EQ(word(0), 0x0777);
}

TEST_F(HexFileMenus, OpenWithoutADeviceOrAFileChangesNothing) {
    open(work.documents.file("missing.hex"));
    EXPECT_EQ(status(), "ファイルをオープンできませんでした。 ");
    host.answerFileDialog(std::nullopt);
    main.mnuFileOpen_Click();
    EXPECT_EQ(app.buffers.Hex_File_Path, work.documents.file("missing.hex"));

    main.Combo_device.ListIndex = -1;
    app.device.Device_Name.clear();
    main.mnuFileOpen_Click();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].prompt, "MCUを選んでください。");
    EXPECT_EQ(host.dialogs.size(), 2u); // no third dialog
}

TEST_F(HexFileMenus, ReloadUsesTheCurrentFileOrAsksWithItsOwnTitle) {
    host.answerFileDialog(std::nullopt);
    main.mnuRELOAD_Click();
    ASSERT_EQ(host.dialogs.size(), 1u);
    EXPECT_EQ(host.dialogs[0].title,
              "HEXファイルが未指定なので、ロードするHEXファイルを指定してください。");
    EXPECT_EQ(host.dialogs[0].filter, "HEXファイル|*.HEX|全てのファイル|*.*|");
    EXPECT_EQ(status(), "HEXファイルをロードできませんでした。 ");

    const std::string path = hexFile("r", "a.hex", 0x0101);
    host.answerFileDialog(path);
    main.mnuRELOAD_Click();
    EXPECT_EQ(word(0), 0x0101);
    EXPECT_EQ(app.buffers.Hex_File_Path, path);
    EXPECT_EQ(stored("OPEN_DIR0"), work.documents.file("r"));
    EXPECT_EQ(main.nmuFile1.Caption(), ""); // a reload writes nothing to the recent list
    EXPECT_FALSE(app.files.Reload_Flag);

    hexFile("r", "a.hex", 0x0202);
    main.mnuRELOAD_Click();
    EXPECT_EQ(host.dialogs.size(), 2u); // no dialog for a current file
    EXPECT_EQ(word(0), 0x0202);
    EXPECT_EQ(main.Caption(), "T " + path);

    std::filesystem::remove(path);
    main.mnuRELOAD_Click();
    EXPECT_EQ(status(), "ファイルをオープンできませんでした。 ");
    EXPECT_EQ(word(0), 0x0202);
}

// A reload selects the device again; for a device of the families that ask the power-up
// question, every reload asks it again.
TEST_F(HexFileMenus, EveryReloadAsksThePowerUpQuestionAgain) {
    ASSERT_TRUE(work.chooseDevice("PIC16F684"));
    open(hexFile("p", "a.hex"));
    for (std::size_t reloads = 1; reloads <= 2; ++reloads) {
        host.shownModal.clear();
        main.mnuRELOAD_Click();
        EXPECT_EQ(host.shownModal, std::vector<std::string>{"Frm_VPP_DECIDE"}) << reloads;
    }
}

TEST_F(HexFileMenus, SaveWritesAsksBeforeOverwritingAndReportsWhatHappened) {
    const std::string current = hexFile("s", "current.hex");
    open(current);
    const std::string existing = work.documents.write("s/old.hex", "old contents");
    host.answerFileDialog(existing);
    host.answerMsgBox(forms::vbCancel);
    main.Cmd_save_Click();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].prompt, "ファイルが存在します。上書きしますか？");
    EXPECT_EQ(host.boxes[0].title, "上書き保存");
    EXPECT_EQ(host.boxes[0].style, forms::vbOKCancel | forms::vbQuestion);
    EXPECT_EQ(status(), "ファイル保存をキャンセルしました。  ");
    EXPECT_EQ(work.documents.read("s/old.hex"), "old contents");
    EXPECT_EQ(app.buffers.Hex_File_Path, current); // the refused name is not the current file

    const std::string saved = work.documents.file("s/new.hex");
    host.answerFileDialog(saved);
    main.mnuFileSave_Click();
    EXPECT_EQ(host.dialogs.back().kind, forms::FileDialogKind::Save);
    EXPECT_EQ(host.dialogs.back().filter, "Hexファイル|*.hex|全てのファイル|*.*|");
    EXPECT_EQ(host.dialogs.back().defaultExt, "Hex");
    EXPECT_EQ(status(), "ファイル保存完了。 " + saved + " ");
    EXPECT_EQ(app.buffers.Hex_File_Path, saved);
    EXPECT_EQ(main.Caption(), "T " + saved);
    EXPECT_EQ(stored("SAVE_DIR"), work.documents.file("s"));
    EXPECT_TRUE(work.documents.read("s/new.hex").starts_with(":100000003412FF3F"));

    // A file that cannot be written is reported, and the current file stays the current one.
    const std::string unwritable = work.documents.file("no/such/folder/x.hex");
    host.answerFileDialog(unwritable);
    main.mnuFileSave_Click();
    EXPECT_EQ(status(), "ファイルを保存できませんでした。 " + unwritable);
    EXPECT_EQ(app.buffers.Hex_File_Path, saved);
    EXPECT_EQ(main.Caption(), "T " + saved);

    host.answerFileDialog(std::nullopt); // cancelled: nothing at all
    main.mnuFileSave_Click();
    EXPECT_EQ(status(), "ファイルを保存できませんでした。 " + unwritable);
}

TEST_F(HexFileMenus, HistoryClearEmptiesAndHidesEveryEntry) {
    open(hexFile("h", "a.hex"));
    main.nmuHistryClear_Click();
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(stored("OPEN_DIR" + std::to_string(k)), "");
        EXPECT_EQ(stored("OPEN_Device" + std::to_string(k)), "0");
    }
    EXPECT_EQ(recent(), std::vector<std::string>(5));
    EXPECT_FALSE(main.nmuFile1.Visible());
    EXPECT_EQ(stored("OPEN_DIR0"), work.documents.file("h")); // the open folder stays
}

TEST_F(HexFileMenus, FillsByFamily) {
    struct Case {
        const char* device;
        bool zero;
        std::string textId;
        std::string idBox; // Text_ID1 after the fill; "-" when the fill leaves it
    };
    const Case cases[] = {
        {"PIC18F4550", true, "00000000", "-"}, {"PIC18F4550", false, "FFFFFFFF", "-"},
        {"PIC16F887", true, "0000", "0000"},   {"PIC16F887", false, "FFFF", "3FFF"},
        {"QX-BRD887", true, "0000", "0000"},   {"QX-BRD887", false, "FFFF", "-"},
        {"PIC16F84A", false, "FFFF", "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.device) + (c.zero ? " zero" : " erased"));
        ASSERT_TRUE(work.chooseDevice(c.device));
        main.Text_ID1.Text = "-";
        app.buffers.ID_Buffer.fill(0x5A);
        main.SSTab_Config.Tab = 1;
        if (c.zero)
            main.mnuPcBufferMemory_0_Click();
        else
            main.mnuPcBufferMemoryClear_Click();
        EXPECT_EQ(main.Text_ID.Text(), c.textId);
        EXPECT_EQ(app.buffers.ID_Text, c.textId);
        EXPECT_EQ(main.Text_ID1.Text(), c.idBox);
        EXPECT_EQ(main.SSTab_Config.Tab(), 0);
        const bool pic18 = c.textId.size() == 8;
        if (pic18) {
            EXPECT_EQ(app.buffers.ID_Buffer[7], c.zero ? 0x00 : 0xFF);
            EXPECT_EQ(main.Label_DEV_id.Caption(), "--");
            EXPECT_EQ(app.buffers.PGM_Buffer[0], c.zero ? 0x00 : 0xFF);
        } else {
            EXPECT_EQ(app.buffers.ID_Buffer[7], 0x5A);
            // The words through the grid refresh: the fill's value within each word's mask.
            const auto& config = app.device.values.config;
            for (int n : {1, 7})
                EXPECT_EQ(config.CFG_Value[n],
                          ((c.zero ? 0 : 0x3FFF) & config.CFG_Mask[n]) | config.CFG_Option[n])
                    << n;
            EXPECT_EQ(word(0), c.zero ? 0 : 0x3FFF);
        }
    }
    main.Combo_device.ListIndex = -1;
    app.device.Device_Name.clear();
    main.mnuPcBufferMemoryClear_Click();
    EXPECT_EQ(host.boxes.back().prompt, "MCUを選んでください。");
}
