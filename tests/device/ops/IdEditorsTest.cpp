// The ID word editors of the main window: Text_ID and the four word boxes in step for linked
// devices, the key filter, and what a box stores when it is left.

#include "PanelFixture.h"

using namespace corvex;

namespace {

class IdEditors : public test::PanelTest {
protected:
    forms::TextBox& box(int k) {
        forms::TextBox* boxes[] = {&window.Text_ID1, &window.Text_ID2, &window.Text_ID3,
                                   &window.Text_ID4};
        return *boxes[k - 1];
    }
    std::vector<std::string> boxes() {
        return {box(1).Text(), box(2).Text(), box(3).Text(), box(4).Text()};
    }
    // Types key into Text_ID as the keyboard does: the handler sees it first.
    void type(int key) {
        int keyAscii = key;
        window.Text_ID.onKeyPress(keyAscii);
        EXPECT_EQ(keyAscii, 0);
    }
    std::vector<int> image(std::size_t from, std::size_t count) {
        const auto& b = app.buffers.CFG_Image;
        return {b.begin() + static_cast<long>(from), b.begin() + static_cast<long>(from + count)};
    }
};

} // namespace

TEST_F(IdEditors, LinkedBoxesFollowTextIdAndTextIdFollowsThem) {
    select("PIC16F684");
    for (int k = 1; k <= 4; ++k)
        box(k).Text = "3ff0";
    window.Text_ID.Text = "12AB";
    EXPECT_EQ(boxes(), (std::vector<std::string>{"3FF1", "3FF2", "3FFA", "3FFB"}));
    EXPECT_TRUE(app.device.panel.ID_Link_Flag);

    box(1).Text = "ffff"; // typed over the whole box
    EXPECT_EQ(box(1).Text(), "3FFF");
    EXPECT_EQ(window.Text_ID.Text(), "F2AB");
    box(3).Text = "12G4";
    EXPECT_EQ(box(3).Text(), "1204");
    EXPECT_EQ(window.Text_ID.Text(), "F24B");
    EXPECT_EQ(boxes(), (std::vector<std::string>{"3FFF", "3FF2", "1204", "3FFB"}));

    // Three digits break the link until four stand there again.
    window.Text_ID.Text = "F24";
    EXPECT_FALSE(app.device.panel.ID_Link_Flag);
    box(2).Text = "0005";
    EXPECT_EQ(window.Text_ID.Text(), "F24");
    window.Text_ID.onLostFocus();
    EXPECT_EQ(window.Text_ID.Text(), "0F24");
    EXPECT_EQ(boxes(), (std::vector<std::string>{"3FF0", "000F", "1202", "3FF4"}));
    EXPECT_TRUE(app.device.panel.ID_Link_Flag);
}

TEST_F(IdEditors, BoxesOfAnotherDeviceAreNotLinked) {
    select("PIC12C508");
    box(1).Text = "1111";
    window.Text_ID.Text = "2345";
    EXPECT_EQ(box(1).Text(), "1111");
    box(1).Text = "2222";
    EXPECT_EQ(window.Text_ID.Text(), "2345");
}

TEST_F(IdEditors, KeyFilterEditsTheTextItself) {
    select("PIC16F684");
    auto& id = window.Text_ID;
    id.MaxLength = 4;
    id.Text = "";
    for (int key : {'1', 'g', 'a', ' ', 'B', '\r'})
        type(key);
    EXPECT_EQ(id.Text(), "1AB");
    EXPECT_EQ(id.SelStart(), 3);
    id.SelStart = 1;
    id.SelLength = 1;
    type('c');
    EXPECT_EQ(id.Text(), "1CB");
    EXPECT_EQ(id.SelStart(), 2);
    type(8); // Backspace
    EXPECT_EQ(id.Text(), "1B");
    EXPECT_EQ(id.SelStart(), 1);
    type('2');
    type('3');
    type('4'); // the box is full
    EXPECT_EQ(id.Text(), "123B");
    id.SelStart = 0;
    type(8);
    EXPECT_EQ(id.Text(), "123B");
}

TEST_F(IdEditors, APasteBringsOnlyHexDigits) {
    select("PIC16F684");
    window.Text_ID.Text = "1z2y3";
    EXPECT_EQ(window.Text_ID.Text(), "123");
    window.Text_ID.Text = "ab-cd";
    EXPECT_EQ(window.Text_ID.Text(), "ABCD");
    window.Text_ID.onLostFocus();
    EXPECT_EQ(image(0, 8), (std::vector<int>{0x3F, 0xFA, 0x3F, 0xFB, 0x3F, 0xFC, 0x3F, 0xFD}));
}

TEST_F(IdEditors, LeavingTextIdStoresTheIdWords) {
    select("PIC16F684");
    app.buffers.CFG_Image.fill(0x55);
    window.Text_ID.Text = "FFFF";
    window.Text_ID.onLostFocus();
    EXPECT_EQ(image(0, 8), std::vector<int>(8, 0x55)); // the erased ID keeps what is there
    window.Text_ID.Text = "1234";
    window.Text_ID.onLostFocus();
    EXPECT_EQ(image(0, 8), (std::vector<int>{0x3F, 0xF1, 0x3F, 0xF2, 0x3F, 0xF3, 0x3F, 0xF4}));

    select("PIC12C508");
    window.Text_ID.Text = "1234";
    window.Text_ID.onLostFocus();
    EXPECT_EQ(image(0, 8), (std::vector<int>{0, 1, 0, 2, 0, 3, 0, 4}));
    window.Text_ID.Text = "7";
    window.Text_ID.onLostFocus();
    EXPECT_EQ(window.Text_ID.Text(), "0007");

    select("PIC18F2550");
    window.Text_ID.Text = "ABC";
    window.Text_ID.onLostFocus();
    EXPECT_EQ(window.Text_ID.Text(), "00000ABC");
    EXPECT_EQ(std::vector<int>(app.buffers.ID_Buffer.begin(), app.buffers.ID_Buffer.begin() + 8),
              (std::vector<int>{0, 0, 0, 0, 0, 10, 11, 12}));
}

TEST_F(IdEditors, LeavingAWordBoxStoresItsWord) {
    select("PIC12C508"); // stored for any device
    box(1).Text = "5";
    box(1).onLostFocus();
    EXPECT_EQ(box(1).Text(), "0005");
    box(2).Text = "1ff0";
    box(2).onLostFocus();
    box(4).Text = "";
    box(4).onLostFocus();
    // Word 3, whose box was not left, keeps the erased 0x0FFF of the selection.
    EXPECT_EQ(image(0, 8), (std::vector<int>{0x00, 0x05, 0x1F, 0xF0, 0x0F, 0xFF, 0x00, 0x00}));
}

TEST_F(IdEditors, ClickTips) {
    select("PIC16F684");
    window.Text_ID.press();
    EXPECT_TRUE(status().starts_with("ＩＤ番号の表示。従来の表示形式を踏襲する為に"));
    box(2).press();
    EXPECT_TRUE(status().starts_with("ＩＤ２の１４ｂｉｔデータを表示します。"));
    select("PIC18F2550");
    window.Text_ID.press();
    EXPECT_TRUE(status().starts_with("ＩＤ番号の表示。変更するときは４桁の16進数を入力します。"));
}
