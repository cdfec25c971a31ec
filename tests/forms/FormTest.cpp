// Windows: observers, control arrays, load, show, unload and reload from the design.
#include "TestForm.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <optional>
#include <tuple>

namespace corvex::forms::test {
namespace {

using Heard = std::tuple<std::string, Prop, int>;

class Forms : public ::testing::Test {
protected:
    TestHost host;
    TestForm form{host};
};

TEST_F(Forms, ObserversHearEachChangeOnce) {
    std::vector<Heard> own, all;
    form.Label_title.observe(
        [&](Control& c, Prop p, int item) { own.emplace_back(c.displayName(), p, item); });
    form.observeAll(
        [&](Control& c, Prop p, int item) { all.emplace_back(c.displayName(), p, item); });
    form.Label_title.Caption = "New";
    form.Label_title.Caption = "New";
    form.Label_title.ForeColor = vbRed;
    form.Grid.TextMatrix(1, 1) = "x";
    form.Option_x[1].Enabled = false;
    EXPECT_EQ(own, (std::vector<Heard>{{"Label_title", Prop::Caption, -1},
                                       {"Label_title", Prop::ForeColor, -1}}));
    EXPECT_EQ(all, (std::vector<Heard>{{"Label_title", Prop::Caption, -1},
                                       {"Label_title", Prop::ForeColor, -1},
                                       {"Grid", Prop::TextMatrix, 3},
                                       {"Grid", Prop::Text, -1}, // the current cell
                                       {"Option_x(1)", Prop::Enabled, -1}}));
}

TEST_F(Forms, AnUnobservedObserverHearsNothingMore) {
    int heard = 0;
    const int token = form.observeAll([&](Control&, Prop, int) { ++heard; });
    const int own = form.Text_name.observe([&](Control&, Prop, int) { ++heard; });
    form.Text_name.Text = "a";
    form.unobserveAll(token);
    form.Text_name.unobserve(own);
    form.Text_name.Text = "b";
    EXPECT_EQ(heard, 2);
}

TEST_F(Forms, ComboListInsertionsAreReportedWithTheirPosition) {
    std::vector<int> items;
    form.Combo_edit.observe([&](Control&, Prop p, int item) {
        if (p == Prop::List)
            items.push_back(item);
    });
    form.Combo_edit.AddItem("a");
    form.Combo_edit.AddItem("b", 0);
    form.Combo_edit.Clear();
    EXPECT_EQ(items, (std::vector<int>{0, 0, -1}));
}

TEST_F(Forms, ControlArraysKeepTheirIndexes) {
    EXPECT_EQ(form.Option_x.Count(), 3);
    EXPECT_EQ(form.Option_x.LBound(), 0);
    EXPECT_EQ(form.Option_x.UBound(), 2);
    EXPECT_EQ(form.Option_x[2].Index(), 2);
    EXPECT_EQ(form.Option_x[2].Name(), "Option_x");
    EXPECT_EQ(form.Option_x[2].displayName(), "Option_x(2)");
    EXPECT_EQ(form.find("Option_x", 1), &form.Option_x[1]);
    EXPECT_EQ(form.find("Option_x"), nullptr);
    EXPECT_EQ(form.find("Command_ok"), &form.Command_ok);
    EXPECT_FALSE(form.Option_x.contains(3));
    EXPECT_THROW(form.Option_x[3], std::out_of_range);
    EXPECT_EQ(form.Option_x[0].Container(), &form.Frame1);
}

TEST_F(Forms, ArrayElementsStandWhereTheArrayIsDeclared) {
    // Made after every control of the window, an element still lies below the controls
    // declared after its array.
    form.Option_x.add(7);
    const auto& all = form.controls();
    const auto at = [&](const Control& c) { return std::find(all.begin(), all.end(), &c); };
    EXPECT_LT(at(form.Frame1), at(form.Option_x[0]));
    EXPECT_LT(at(form.Option_x[0]), at(form.Option_x[2]));
    EXPECT_EQ(at(form.Option_x[2]) + 1, at(form.Option_x[7]));
    EXPECT_EQ(at(form.Option_x[7]) + 1, at(form.Option_other));
}

TEST_F(Forms, MenusFormATree) {
    auto bar = form.menuBar();
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_EQ(bar[0], &form.mnuFile);
    auto items = form.mnuFile.items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], &form.mnuOpen);
    EXPECT_TRUE(items[1]->isSeparator());
}

TEST_F(Forms, LoadRunsOnceAndShowLoads) {
    EXPECT_FALSE(form.Loaded());
    form.Show();
    form.Show();
    form.Load();
    EXPECT_TRUE(form.Loaded());
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(form.events, (std::vector<std::string>{"Form_Load"}));
    EXPECT_EQ(host.shown, (std::vector<std::string>{"frmTest", "frmTest"}));
}

TEST_F(Forms, UnloadCanBeCancelled) {
    form.Show();
    form.cancelUnload = 1;
    EXPECT_FALSE(form.Unload());
    EXPECT_TRUE(form.Loaded());
    EXPECT_TRUE(form.Visible());
    form.cancelUnload = 0;
    int mode = -1;
    form.onQueryUnload = [&](int&, int unloadMode) { mode = unloadMode; };
    EXPECT_TRUE(form.close());
    EXPECT_EQ(mode, vbFormControlMenu);
    EXPECT_FALSE(form.Loaded());
    EXPECT_FALSE(form.Visible());
}

TEST_F(Forms, AReloadStartsFromTheDesign) {
    form.Show();
    form.Label_title.Caption = "changed";
    form.Label_title.Visible = false;
    form.Combo_list.ListIndex = 1;
    form.Combo_list.AddItem("extra");
    form.Grid.Rows = 5;
    form.Grid.TextMatrix(4, 1) = "cell";
    form.Rich.Text = "text";
    form.Tabs.Tab = 2;
    form.Unload();
    form.Load();
    EXPECT_EQ(form.Label_title.Caption(), "Title");
    EXPECT_TRUE(form.Label_title.Visible());
    EXPECT_EQ(form.Combo_list.ListIndex(), -1);
    EXPECT_EQ(form.Combo_list.ListCount(), 3);
    EXPECT_EQ(form.Grid.Rows(), 2);
    EXPECT_EQ(form.Grid.TextMatrix(1, 1), "");
    EXPECT_EQ(form.Rich.Text(), "");
    EXPECT_EQ(form.Rich.length(), 0);
    EXPECT_EQ(form.Tabs.Tab(), 0);
    EXPECT_EQ(form.Option_x[1].Container(), &form.Frame1);
    EXPECT_EQ(form.events, (std::vector<std::string>{"Form_Load", "Combo_list_Click:PIC16F877A",
                                                     "Tabs_Click:0", "Form_Unload", "Form_Load"}));
}

TEST_F(Forms, ModalShowRunsTheScriptedUserAndReturnsWhenClosed) {
    host.onModal("frmTest", [](Form& shown) {
        auto& f = static_cast<TestForm&>(shown);
        f.Command_ok.press();
        f.Hide();
    });
    form.Show(vbModal);
    EXPECT_FALSE(form.Visible());
    EXPECT_TRUE(form.Loaded());
    // Without a script the user closes it by its close box.
    form.Show(vbModal);
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(host.shownModal, (std::vector<std::string>{"frmTest", "frmTest"}));
    EXPECT_EQ(form.events,
              (std::vector<std::string>{"Form_Load", "Command_ok_Click", "Form_Unload"}));
}

TEST_F(Forms, AModalWindowThatRefusesToCloseIsHiddenSoTheTestGoesOn) {
    form.cancelUnload = 1;
    TestForm owner(host);
    form.Show(vbModal, &owner);
    EXPECT_FALSE(form.Visible());
    EXPECT_TRUE(form.Loaded());
    EXPECT_EQ(form.owner(), &owner);
}

TEST_F(Forms, AWindowThatUnloadsItselfWhileLoadingIsNotShown) {
    form.onLoad = [this] { form.Unload(); };
    form.Show();
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(form.Loaded());
    EXPECT_TRUE(host.shown.empty());
}

TEST_F(Forms, SetFocusMovesTheFocusAndTellsTheHost) {
    std::vector<std::string> seen;
    form.Text_name.onGotFocus = [&] { seen.push_back("got"); };
    form.Text_name.onLostFocus = [&] { seen.push_back("lost"); };
    form.Text_name.Visible = false;
    EXPECT_FALSE(form.Text_name.SetFocus());
    EXPECT_EQ(form.ActiveControl(), nullptr);
    form.Text_name.Visible = true;
    EXPECT_TRUE(form.Text_name.SetFocus());
    form.Enabled = false;
    EXPECT_FALSE(form.Command_ok.SetFocus());
    form.Enabled = true;
    form.Command_ok.SetFocus();
    EXPECT_EQ(form.ActiveControl(), &form.Command_ok);
    EXPECT_EQ(seen, (std::vector<std::string>{"got", "lost"}));
    EXPECT_EQ(host.focus, (std::vector<std::string>{"frmTest.Text_name", "frmTest.Command_ok"}));
    form.Refresh();
    EXPECT_EQ(host.repaintCount, 1);
}

// A window opens on the first control in tab order that takes the focus after each load, as a
// window loaded anew does; one only hidden opens again with the focus it had.
TEST_F(Forms, EachLoadOpensOnTheFirstControlInTabOrder) {
    std::vector<std::string> got;
    form.Command_ok.onGotFocus = [&] { got.push_back("Command_ok"); };
    form.Show();
    EXPECT_EQ(form.ActiveControl(), &form.Command_ok);
    EXPECT_EQ(got, std::vector<std::string>{"Command_ok"});
    form.Text_name.SetFocus();
    form.Hide();
    form.Show();
    EXPECT_EQ(form.ActiveControl(), &form.Text_name) << "only hidden";

    struct Case {
        const char* name;
        void (*setUp)(TestForm&);
        const char* first;
    };
    const Case cases[] = {
        {"as designed", [](TestForm&) {}, "Command_ok"},
        {"disabled", [](TestForm& f) { f.Command_ok.Enabled = false; }, "Text_name"},
        {"no tab stop, hidden",
         [](TestForm& f) {
             f.Command_ok.TabStop = false;
             f.Text_name.Visible = false;
         },
         "Combo_list"},
        {"tab index",
         [](TestForm& f) {
             f.Command_ok.TabIndex = 2;
             f.Text_name.TabIndex = 1;
         },
         "Combo_list"},
        {"focus given before the show", [](TestForm& f) { f.Check_a.SetFocus(); }, "Check_a"},
        {"a picture box first in tab order",
         [](TestForm& f) {
             for (Control* control : f.controls())
                 control->TabIndex = control == &f.Picture ? 0 : 1;
         },
         "Command_ok"},
    };
    for (const Case& c : cases) {
        form.Unload();
        form.Load();
        c.setUp(form);
        form.Show();
        ASSERT_NE(form.ActiveControl(), nullptr) << c.name;
        EXPECT_EQ(form.ActiveControl()->displayName(), c.first) << c.name;
        EXPECT_EQ(host.focus.back(), "frmTest." + std::string(c.first)) << c.name;
    }
}

TEST_F(Forms, ShownOnScreenFollowsTheContainers) {
    form.Show();
    EXPECT_TRUE(form.Option_x[0].shownOnScreen());
    form.Frame1.Visible = false;
    EXPECT_FALSE(form.Option_x[0].shownOnScreen());
    EXPECT_TRUE(form.Option_x[0].Visible());
}

// The inner area a window's Width and Height leave for its controls: less the border of its
// BorderStyle on each side, the caption bar and the menu bar. The main window's default size
// 10710 x 7860 leaves the 10590 x 7155 its background band fills.
TEST(FormInnerArea, IsTheWindowLessItsBorderCaptionAndMenuBar) {
    struct Case {
        int borderStyle;
        bool menus;
        int width, height;
        int innerWidth, innerHeight;
    };
    const Case cases[] = {
        {1, true, 10710, 7860, 10590, 7155}, {2, true, 10710, 7860, 10590, 7155},
        {3, false, 2880, 4455, 2790, 4080},  {0, false, 3000, 2000, 3000, 2000},
        {4, false, 3000, 2000, 2910, 1670},  {1, true, 100, 100, 0, 0},
    };
    TestHost host;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.borderStyle);
        Form form(host, "frmInner");
        std::optional<MenuItem> menu;
        if (c.menus)
            menu.emplace(form, "mnuFile");
        form.BorderStyle = c.borderStyle;
        form.Move(0, 0, c.width, c.height);
        EXPECT_EQ(form.ScaleWidth(), c.innerWidth);
        EXPECT_EQ(form.ScaleHeight(), c.innerHeight);
    }
}

} // namespace
} // namespace corvex::forms::test
