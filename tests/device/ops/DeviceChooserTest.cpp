// The device chooser of a start-up with a HEX file, and the socket picture's place.

#include "app/App.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

using namespace corvex;

namespace {

// The fixture sets up the state start-up has when a HEX file is given. The main window's combo
// holds four device names with index 2 chosen, and Cmd_Words holds the HEX path that the chooser
// either keeps or clears.
class DeviceChooser : public ::testing::Test {
protected:
    DeviceChooser() {
        app.device.Device_List = {"PIC12F675", "PIC16F84A", "PIC16F877A", "PIC18F4550"};
        auto& list = app.frmMain().Combo_device;
        app.files.Hex_Device_Select = true; // shown in the list, not selected
        for (const std::string& name : app.device.Device_List)
            list.AddItem(name);
        // Index 2 of the four names is PIC16F877A, the name the first test expects the chooser's
        // own combo to show.
        list.ListIndex = 2;
        app.files.Hex_Device_Select = false;
        app.startUp.Cmd_Words = "/HOME/USER/LED.HEX";
    }
    ui::frmDeviceSelect& chooser() { return app.frmDeviceSelect(); }
    // What start-up does: the chooser, modally.
    void show() { chooser().Show(forms::vbModal); }

    // t is declared before app because app is bound to t.app during member initialisation, and
    // members are initialised in declaration order.
    test::TestApp t;
    App& app = t.app;
};

} // namespace

TEST_F(DeviceChooser, OffersEveryDeviceWithTheCurrentOneChosen) {
    // The handler runs while the chooser is open. It checks that the chooser copied the main list
    // and its current choice, then picks index 3 (PIC18F4550) and presses OK.
    t.host->onModal("frmDeviceSelect", [](forms::Form& form) {
        auto& window = static_cast<ui::frmDeviceSelect&>(form);
        EXPECT_EQ(window.Combo_device.items(),
                  (std::vector<std::string>{"PIC12F675", "PIC16F84A", "PIC16F877A", "PIC18F4550"}));
        EXPECT_EQ(window.Combo_device.Text(), "PIC16F877A");
        window.Combo_device.ListIndex = 3;
        window.OKButton.press();
    });
    show();
    EXPECT_EQ(app.startUp.Selected_Device, "PIC18F4550");
    EXPECT_EQ(app.startUp.Cmd_Words, "/HOME/USER/LED.HEX");
    EXPECT_TRUE(chooser().Loaded()); // OK only hides it
    EXPECT_FALSE(chooser().Visible());
    const auto& main = app.frmMain();
    // The chooser is placed at fixed offsets from the main window: 700 to the right and 2700 down.
    EXPECT_EQ(chooser().Left(), main.Left() + 700);
    EXPECT_EQ(chooser().Top(), main.Top() + 2700);
}

TEST_F(DeviceChooser, TheFirstOptionChoosesWithoutAWindow) {
    // A first option that exactly names a listed device selects it with no window. The form is
    // never loaded and the HEX path is kept.
    app.startUp.Cmd_Option1 = "PIC16F84A";
    show();
    EXPECT_TRUE(t.host->shownModal.empty());
    EXPECT_EQ(app.startUp.Selected_Device, "PIC16F84A");
    EXPECT_FALSE(chooser().Loaded());
    EXPECT_EQ(app.startUp.Cmd_Words, "/HOME/USER/LED.HEX");

    // An option that names no listed device is not taken.
    app.startUp.Selected_Device.clear();
    // "PIC16F84" is a prefix of the listed "PIC16F84A" but not equal to it. The name must match
    // whole, so this time the chooser opens once.
    app.startUp.Cmd_Option1 = "PIC16F84";
    show();
    EXPECT_EQ(t.host->shownModal, std::vector<std::string>{"frmDeviceSelect"});
    EXPECT_EQ(app.startUp.Selected_Device, "");
}

// Cancel clears Cmd_Words, so no file is loaded, and it unloads the form, while OK in the first
// test only hides it.
TEST_F(DeviceChooser, CancelAndTheCloseBoxLoadNoFile) {
    t.host->onModal("frmDeviceSelect", [](forms::Form& form) {
        static_cast<ui::frmDeviceSelect&>(form).CancelButton.press();
    });
    show();
    EXPECT_EQ(app.startUp.Cmd_Words, "");
    EXPECT_FALSE(chooser().Loaded());

    // The path is restored so the second show can be seen clearing it again.
    app.startUp.Cmd_Words = "/HOME/USER/LED.HEX";
    show(); // closed by its close box
    EXPECT_EQ(app.startUp.Cmd_Words, "");
    EXPECT_EQ(app.startUp.Selected_Device, "");
}

// The list holds 1025 names, PIC0 to PIC1024, but the chooser takes only the first 1024. PIC1024
// is therefore absent, the option does not match, and the window opens once.
TEST_F(DeviceChooser, OffersTheFirst1024Names) {
    auto& names = app.device.Device_List;
    names.clear();
    for (int i = 0; i < 1025; ++i)
        names.push_back("PIC" + std::to_string(i));
    app.startUp.Cmd_Option1 = "PIC1024";
    t.host->onModal("frmDeviceSelect", [](forms::Form& form) {
        EXPECT_EQ(static_cast<ui::frmDeviceSelect&>(form).Combo_device.ListCount(), 1024);
    });
    show();
    EXPECT_EQ(t.host->shownModal.size(), 1u); // the 1025th name is not found
}

// On a first run the picture must not cover the main window's menus, buttons and device list.
TEST(SocketPictureWindow, NeverPlacedItOpensBesideTheMainWindow) {
    test::TestApp t;
    auto& main = t.app.frmMain();
    // The main window is moved before frmBoard() first loads the board, so the board's first place
    // comes from the moved window. It sits at the main window's right edge (Left + Width) with the
    // same Top, and no BoardLeft key exists yet.
    main.Move(1200, 900);
    auto& board = t.app.frmBoard();
    EXPECT_EQ(board.Left(), main.Left() + main.Width());
    EXPECT_EQ(board.Top(), main.Top());
    EXPECT_GT(main.Width(), 5000);
    EXPECT_EQ(t.settings->read("BoardLeft", "none"), "none");

    board.Move(0, 0);
    // Once onLostFocus has stored a place, a reload takes Left from the settings (0) instead of
    // placing the board beside the main window.
    board.onLostFocus(); // from then on its own place
    board.Unload();
    board.Load();
    EXPECT_EQ(board.Left(), 0);
}

TEST(SocketPictureWindow, KeepsItsPlaceAndClosingUnticksTheMenu) {
    test::TestApp t;
    App& app = t.app;
    // Settings written before the board's first load are the ones the load reads.
    t.settings->write("BoardLeft", "1500");
    t.settings->write("BoardTop", "750");
    auto& board = app.frmBoard();
    EXPECT_EQ(board.Left(), 1500);
    EXPECT_EQ(board.Top(), 750);
    board.Move(300, 450);
    board.onLostFocus();
    EXPECT_EQ(t.settings->read("BoardLeft", ""), "300");
    // The menu is ticked so that close() can be seen unticking it. Closing also stores the place
    // (BoardTop 900) and hides the board.
    app.frmMain().mnuBoardInfomation.Checked = true;
    board.Move(600, 900);
    board.close();
    EXPECT_EQ(t.settings->read("BoardTop", ""), "900");
    EXPECT_FALSE(app.frmMain().mnuBoardInfomation.Checked());
    EXPECT_FALSE(board.Visible());
}
