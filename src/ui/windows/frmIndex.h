#pragma once
// The device index: a picture of the programmer's 40-pin ZIP socket, where each package goes
// and which socket pins carry the programming signals. Shown modally from the help menu.

#include "forms/CommandButton.h"
#include "forms/ControlArray.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/Shape.h"

namespace corvex {
class App;
}

namespace corvex::ui {

class frmIndex final : public forms::Form {
public:
    explicit frmIndex(App& app);

    // Pins a side of the socket.
    static constexpr int RowsOfPins = 20;

    // The socket body and its pins: Shape_Pin(r) is pin r + 1 on the left side, top down,
    // Shape_Pin(20 + r) pin 40 - r on the right side.
    forms::Shape Shape_Socket{*this, "Shape_Socket"};
    forms::ControlArray<forms::Shape> Shape_Pin{*this, "Shape_Pin"};
    // The extent of each package from pin 1: a line down and a tick at its end.
    forms::ControlArray<forms::Line> Line1{*this, "Line1"};
    forms::ControlArray<forms::Label> Label1{*this, "Label1"};
    forms::Label Label8{*this, "Label8"};
    forms::Label Label7{*this, "Label7"};
    forms::Label Label4{*this, "Label4"};
    forms::Label Label3{*this, "Label3"};
    forms::Label Label6{*this, "Label6"};
    forms::ControlArray<forms::Label> Label5{*this, "Label5"};
    forms::ControlArray<forms::Label> Label2{*this, "Label2"};
    forms::CommandButton Command1{*this, "Command1"};

    // Handler (ui/ops/frmIndex.cpp).
    void Command1_Click();

protected:
    void design() override;

private:
    void connectEvents();
};

} // namespace corvex::ui
