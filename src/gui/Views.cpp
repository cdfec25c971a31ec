#include "gui/Views.h"

#include "gui/ButtonView.h"
#include "gui/ChoiceViews.h"
#include "gui/ComboBoxView.h"
#include "gui/DrawingViews.h"
#include "gui/FrameView.h"
#include "gui/GridView.h"
#include "gui/LabelView.h"
#include "gui/LineView.h"
#include "gui/ProgressBarView.h"
#include "gui/RichTextView.h"
#include "gui/StatusBarView.h"
#include "gui/TabView.h"
#include "gui/TextBoxView.h"

namespace corvex::gui {

using forms::Kind;

std::unique_ptr<ControlView> makeView(forms::Control& control, FormWindow& window) {
    switch (control.kind()) {
    case Kind::Label:
        return std::make_unique<LabelView>(static_cast<forms::Label&>(control), window);
    case Kind::CommandButton:
        return std::make_unique<ButtonView>(static_cast<forms::CommandButton&>(control), window);
    case Kind::TextBox:
        return std::make_unique<TextBoxView>(static_cast<forms::TextBox&>(control), window);
    case Kind::ComboBox:
        return std::make_unique<ComboBoxView>(static_cast<forms::ComboBox&>(control), window);
    case Kind::CheckBox:
        return std::make_unique<CheckBoxView>(static_cast<forms::CheckBox&>(control), window);
    case Kind::OptionButton:
        return std::make_unique<OptionButtonView>(static_cast<forms::OptionButton&>(control),
                                                  window);
    case Kind::Frame:
        return std::make_unique<FrameView>(static_cast<forms::Frame&>(control), window);
    case Kind::ProgressBar:
        return std::make_unique<ProgressBarView>(static_cast<forms::ProgressBar&>(control), window);
    case Kind::RichTextBox:
        return std::make_unique<RichTextView>(static_cast<forms::RichTextBox&>(control), window);
    case Kind::FlexGrid:
        return std::make_unique<GridView>(static_cast<forms::FlexGrid&>(control), window);
    case Kind::TabControl:
        return std::make_unique<TabView>(static_cast<forms::TabControl&>(control), window);
    case Kind::PictureBox:
        return std::make_unique<PictureBoxView>(static_cast<forms::PictureBox&>(control), window);
    case Kind::Shape:
        return std::make_unique<ShapeView>(static_cast<forms::Shape&>(control), window);
    case Kind::Line:
        return std::make_unique<LineView>(static_cast<forms::Line&>(control), window);
    case Kind::StatusBar:
        return std::make_unique<StatusBarView>(static_cast<forms::StatusBar&>(control), window);
    case Kind::Form:
    case Kind::Menu:
    case Kind::CommonDialog:
        break;
    }
    return nullptr;
}

} // namespace corvex::gui
