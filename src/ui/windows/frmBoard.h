#pragma once
// The socket picture: how the chip goes into the board's socket for the selected device, which
// package outline applies and where the jumper JP2 goes. Reading a device's description sets
// its marks (device/ops/SocketPicture.cpp); device selection and the main window's menu item
// show or hide it. It keeps its place in the settings.
//
// Controls are declared back to front; places are twips in a client area 2730 x 2355.

#include "forms/ControlArray.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/Shape.h"

namespace corvex {
class App;
}

namespace corvex::ui {

class frmBoard final : public forms::Form {
public:
    explicit frmBoard(App& app);

    // The fixed drawing: the two sockets and the three pins of JP2.
    forms::Shape Shape_SocketL{*this, "Shape_SocketL"};
    forms::Shape Shape_SocketR{*this, "Shape_SocketR"};
    forms::ControlArray<forms::Shape> Shape_Pin{*this, "Shape_Pin"};
    // The package outlines; at most one is shown.
    forms::Shape Shape_28P{*this, "Shape_28P"};
    forms::Shape Shape_18P{*this, "Shape_18P"};
    forms::Shape Shape_40P{*this, "Shape_40P"};
    forms::Shape Shape_28AP{*this, "Shape_28AP"};
    forms::Shape Shape_8P{*this, "Shape_8P"};
    // The jumper marks.
    forms::Shape Shape_12{*this, "Shape_12"};
    forms::Shape Shape_23{*this, "Shape_23"};
    forms::Label Label_sel{*this, "Label_sel"};
    forms::ControlArray<forms::Label> Label1{*this, "Label1"};
    forms::Label Label2{*this, "Label2"};

    void Form_Load();
    void Form_LostFocus();
    void Form_Unload(int& cancel);

protected:
    void design() override;

private:
    void connectEvents();
    // Stores the window's place under "BoardLeft" and "BoardTop".
    void storePlace();

    App& app_;
};

} // namespace corvex::ui
