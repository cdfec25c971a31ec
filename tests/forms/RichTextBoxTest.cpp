// The rich text box of the buffer views: insertion at the caret with colours, files.
#include "TestForm.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace corvex::forms::test {
namespace {

class RichText : public ::testing::Test {
protected:
    TestHost host;
    TestForm form{host};
    RichTextBox& rich = form.Rich;
};

TEST_F(RichText, SuccessiveInsertionsFollowEachOtherWithTheirColours) {
    int changes = 0;
    rich.onChange = [&] { ++changes; };
    rich.Text = "";
    rich.SelColor = vbBlack;
    rich.SelText = "0000 ";
    rich.SelColor = vbRed;
    rich.SelText = "3FFF";
    rich.SelColor = vbBlack;
    rich.SelText = " 0000\n";
    EXPECT_EQ(rich.Text(), "0000 3FFF 0000\n");
    EXPECT_EQ(rich.SelStart(), 15);
    EXPECT_EQ(rich.runs(), (std::vector<TextRun>{{0, 5, vbBlack}, {5, 4, vbRed}, {9, 6, vbBlack}}));
    EXPECT_EQ(rich.colorAt(6), vbRed);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(rich.lastEdit().start, 9);
    EXPECT_EQ(rich.lastEdit().inserted, " 0000\n");
}

TEST_F(RichText, InsertionsOfOneColourMergeIntoOneRun) {
    rich.SelColor = vbBlue;
    rich.SelText = "ab";
    rich.SelText = "cd";
    EXPECT_EQ(rich.runs(), (std::vector<TextRun>{{0, 4, vbBlue}}));
}

TEST_F(RichText, InsertingBeforeTheEndShiftsTheRunsAfterIt) {
    rich.SelColor = vbBlack;
    rich.SelText = "0000 0000\n";
    rich.SelStart = 5;
    rich.SelColor = vbRed;
    rich.SelText = "**";
    EXPECT_EQ(rich.Text(), "0000 **0000\n");
    EXPECT_EQ(rich.runs(), (std::vector<TextRun>{{0, 5, vbBlack}, {5, 2, vbRed}, {7, 5, vbBlack}}));
    rich.SelStart = rich.length();
    rich.SelColor = vbBlack;
    rich.SelText = "end";
    EXPECT_EQ(rich.runs().back(), (TextRun{7, 8, vbBlack}));
}

TEST_F(RichText, SelTextReplacesTheSelection) {
    rich.Text = "0123456789";
    rich.SelStart = 2;
    rich.SelLength = 3;
    EXPECT_EQ(rich.SelText(), "234");
    rich.SelColor = vbRed; // colours the selection at once
    EXPECT_EQ(rich.runs(),
              (std::vector<TextRun>{{0, 2, vbWindowText}, {2, 3, vbRed}, {5, 5, vbWindowText}}));
    rich.SelColor = vbGreen;
    rich.SelText = "xy";
    EXPECT_EQ(rich.Text(), "01xy56789");
    EXPECT_EQ(rich.runs(),
              (std::vector<TextRun>{{0, 2, vbWindowText}, {2, 2, vbGreen}, {4, 5, vbWindowText}}));
    EXPECT_EQ(rich.lastEdit().removed, 3);
    EXPECT_EQ(rich.SelStart(), 4);
    EXPECT_EQ(rich.SelLength(), 0);
}

TEST_F(RichText, PositionsCountCharactersNotBytes) {
    rich.Text = "ｱｲｳ･abc";
    EXPECT_EQ(rich.length(), 7);
    rich.SelStart = 3;
    rich.SelLength = 2;
    EXPECT_EQ(rich.SelText(), "･a");
    rich.SelText = "全";
    EXPECT_EQ(rich.Text(), "ｱｲｳ全bc");
    EXPECT_EQ(rich.length(), 6);
}

TEST_F(RichText, CaretAndSelectionStayInsideTheText) {
    rich.Text = "abc";
    rich.SelStart = 10;
    EXPECT_EQ(rich.SelStart(), 3);
    rich.SelStart = 1;
    rich.SelLength = 10;
    EXPECT_EQ(rich.SelLength(), 2);
    rich.SelStart = -4;
    EXPECT_EQ(rich.SelStart(), 0);
}

TEST_F(RichText, TheCaretTakesTheColourOfTheCharacterBeforeIt) {
    rich.SelColor = vbRed;
    rich.SelText = "red";
    rich.SelColor = vbBlue;
    rich.SelText = "blue";
    rich.SelStart = 2;
    EXPECT_EQ(rich.SelColor(), vbRed);
    rich.SelStart = 7;
    EXPECT_EQ(rich.SelColor(), vbBlue);
}

TEST_F(RichText, WritingTextStartsOverInTheForeColour) {
    rich.ForeColor = vbBlack;
    rich.SelColor = vbRed;
    rich.SelText = "old";
    rich.Text = "new text";
    EXPECT_EQ(rich.runs(), (std::vector<TextRun>{{0, 8, vbBlack}}));
    EXPECT_EQ(rich.SelStart(), 0);
    rich.Text = "";
    EXPECT_TRUE(rich.runs().empty());
}

TEST_F(RichText, ObserversAreToldOfAnInsertionAndOfAWholeText) {
    std::vector<Prop> heard;
    rich.observe([&](Control&, Prop p, int) { heard.push_back(p); });
    rich.Text = "x";
    rich.SelText = "y";
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard.front(), Prop::Text);
    EXPECT_NE(std::find(heard.begin(), heard.end(), Prop::SelText), heard.end());
}

TEST_F(RichText, LoadFileReadsPlainText) {
    corvex::test::TempDir folder;
    const std::string path = folder.write("view.txt", "0000 3FFF 3FFF\n0008 ･ｱ\n");
    rich.SelColor = vbRed;
    rich.SelText = "old";
    EXPECT_TRUE(rich.LoadFile(path));
    EXPECT_EQ(rich.Text(), "0000 3FFF 3FFF\n0008 ･ｱ\n");
    EXPECT_EQ(rich.runs().size(), 1u);
    std::filesystem::remove(path);
    EXPECT_FALSE(rich.LoadFile(path));
    EXPECT_EQ(rich.Text(), "0000 3FFF 3FFF\n0008 ･ｱ\n");
}

TEST_F(RichText, LoadFileReadsAWindowsListingInItsCodePage) {
    corvex::test::TempDir folder;
    // "; 設定 ｱ" in CP932, as an assembler on Windows writes it.
    const std::string path = folder.write("list.lst", "; \x90\xdd\x92\xe8 \xb1\r\n");
    EXPECT_TRUE(rich.LoadFile(path));
    EXPECT_EQ(rich.Text(), "; 設定 ｱ\r\n");
    EXPECT_EQ(rich.length(), 8);
}

} // namespace
} // namespace corvex::forms::test
