// The overwrite question: its place over the main window, its answers, and the hint button's
// document, which this program does not ship.
#include "ui/windows/frmHint.h"

#include "support/TempDir.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace corvex::ui {
namespace {

struct OverwriteQuestion : ::testing::Test {
    test::TempDir program;
    test::TestApp t{platform::Folders{"", program.path(), ""}};
    App& app = t.app;
    frmHint& question = app.frmHint();

    // Shows the question modally; the user does what act does.
    void ask(std::function<void(frmHint&)> act) {
        t.host->onModal("frmHint", [act](forms::Form& f) { act(static_cast<frmHint&>(f)); });
        app.run.control.Dialog_Answer = 0;
        question.Show(forms::vbModal);
    }
};

TEST_F(OverwriteQuestion, ItsTopEdgeIsAtTheMiddleOfTheMainWindow) {
    auto& main = app.frmMain();
    main.Move(0, 0, 10710, 7860);
    question.Load();
    EXPECT_EQ(question.Top(), 3930);
    EXPECT_EQ(question.Left() + question.Width() / 2, 5355);
    EXPECT_EQ(app.run.control.Dialog_Answer, 2);
}

TEST_F(OverwriteQuestion, EachWayOfAnsweringGivesItsAnswer) {
    struct Case {
        const char* what;
        std::function<void(frmHint&)> act;
        int answer;
    };
    const Case cases[] = {
        {"yes", [](frmHint& q) { q.cmdOK.press(); }, 1},
        {"cancel", [](frmHint& q) { q.cmdCancel.press(); }, 2},
        {"close box", [](frmHint& q) { q.close(); }, 2},
        {"hint, then yes",
         [](frmHint& q) {
             q.CmdHint.press();
             q.cmdOK.press();
         },
         1},
        // Closing after the hint is no, not the hint's 3.
        {"hint, then close box",
         [](frmHint& q) {
             q.CmdHint.press();
             q.close();
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ask(c.act);
        EXPECT_FALSE(question.Loaded());
        EXPECT_EQ(app.run.control.Dialog_Answer, c.answer);
    }
}

TEST_F(OverwriteQuestion, TheHintAnswersThreeAndStaysOpen) {
    ask([](frmHint& q) {
        q.CmdHint.press();
        EXPECT_TRUE(q.Loaded());
    });
    EXPECT_EQ(t.host->shownModal, std::vector<std::string>{"frmHint"});
}

TEST_F(OverwriteQuestion, TheHintSaysWhenTheDocumentIsMissing) {
    question.Show();
    question.CmdHint.press();
    EXPECT_EQ(app.run.control.Dialog_Answer, 3);
    ASSERT_EQ(t.host->boxes.size(), 1u);
    EXPECT_TRUE(t.host->boxes[0].prompt.starts_with("　製作確認資料.pdfが見つかりませんでした。"));
    EXPECT_EQ(t.host->boxes[0].style, forms::vbCritical);
    EXPECT_TRUE(t.processes->records().empty());

    const std::string pdf = program.write("製作確認資料.pdf", "%PDF-1.4\n");
    question.CmdHint.press();
    EXPECT_EQ(t.host->boxes.size(), 1u);
    ASSERT_EQ(t.processes->records().size(), 1u);
    EXPECT_EQ(t.processes->records()[0]->argv, (std::vector<std::string>{"xdg-open", pdf}));
}

} // namespace
} // namespace corvex::ui
