// The scripted host: answers, defaults of a closed window, and its record.
#include "TestForm.h"

#include <gtest/gtest.h>

namespace corvex::forms::test {
namespace {

TEST(TestHost, AnUnscriptedBoxAnswersAsClosed) {
    struct Case {
        int style;
        int answer;
    };
    const Case cases[] = {
        {vbOKOnly, vbOK},
        {vbOKCancel, vbCancel},
        {273, vbCancel}, // OK/Cancel, critical, second button default
        {vbYesNo + vbQuestion, vbNo},
        {vbYesNoCancel + vbExclamation, vbCancel},
        {vbRetryCancel, vbCancel},
        {vbAbortRetryIgnore, vbAbort},
        {vbInformation, vbOK},
    };
    TestHost host;
    for (const Case& c : cases)
        EXPECT_EQ(host.MsgBox("?", c.style, "t"), c.answer) << c.style;
}

TEST(TestHost, ScriptedAnswersAreTakenInOrderAndRecorded) {
    TestHost host;
    host.answerMsgBox(vbYes);
    host.answerMsgBox(vbOK);
    EXPECT_EQ(host.pendingAnswers(), 2u);
    EXPECT_EQ(host.MsgBox("上書きしますか？", vbYesNo + vbQuestion, "確認"), vbYes);
    EXPECT_EQ(host.MsgBox("完了", vbInformation, ""), vbOK);
    EXPECT_EQ(host.MsgBox("again", vbYesNo, ""), vbNo);
    ASSERT_EQ(host.boxes.size(), 3u);
    EXPECT_EQ(host.boxes[0].prompt, "上書きしますか？");
    EXPECT_EQ(host.boxes[0].style, 36);
    EXPECT_EQ(host.boxes[0].title, "確認");
    EXPECT_EQ(host.boxes[2].answer, vbNo);
    EXPECT_EQ(host.pendingAnswers(), 0u);
}

TEST(TestHost, StyleNumbersSplitIntoButtonsIconAndDefault) {
    EXPECT_EQ(msgButtons(273), vbOKCancel);
    EXPECT_EQ(msgIcon(273), vbCritical);
    EXPECT_EQ(msgDefaultButton(273), 1);
    EXPECT_EQ(msgAnswers(vbYesNoCancel), (std::vector<int>{vbYes, vbNo, vbCancel}));
    EXPECT_EQ(msgAnswers(vbExclamation), (std::vector<int>{vbOK}));
}

TEST(TestHost, FileDialogsAreRecordedAndCancelledWithoutAnAnswer) {
    TestHost host;
    TestForm form(host);
    auto& dialog = form.Dialog;
    dialog.DialogTitle = "HEXファイルを開く";
    dialog.InitDir = "/home/user/hex";
    dialog.Filter = "Hexファイル|*.HEX|全てのファイル|*.*|";
    dialog.FileName = "old.hex";
    EXPECT_FALSE(dialog.ShowOpen());
    EXPECT_EQ(dialog.FileName(), "old.hex");

    host.answerFileDialog("/home/user/hex/blink.HEX");
    EXPECT_TRUE(dialog.ShowSave());
    EXPECT_EQ(dialog.FileName(), "/home/user/hex/blink.HEX");
    EXPECT_EQ(dialog.FileTitle(), "blink.HEX");

    ASSERT_EQ(host.dialogs.size(), 2u);
    EXPECT_EQ(host.dialogs[0].kind, FileDialogKind::Open);
    EXPECT_EQ(host.dialogs[0].title, "HEXファイルを開く");
    EXPECT_EQ(host.dialogs[0].initDir, "/home/user/hex");
    EXPECT_EQ(host.dialogs[0].fileName, "old.hex");
    EXPECT_FALSE(host.dialogs[0].answer.has_value());
    EXPECT_EQ(host.dialogs[1].kind, FileDialogKind::Save);
}

TEST(TestHost, DoEventsCountsAndRunsTheTestsHook) {
    TestHost host;
    int hooked = 0;
    host.duringDoEvents = [&] { ++hooked; };
    host.DoEvents();
    host.DoEvents();
    EXPECT_EQ(host.doEventsCount, 2);
    EXPECT_EQ(hooked, 2);
}

} // namespace
} // namespace corvex::forms::test
