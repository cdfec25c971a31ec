#pragma once
// The base of every control in the window model: a retained copy of what a window control of
// the original holds (name, index in a control array, place in twips, colours, font, state),
// the events it raises, and observers that hear of every property change.
//
// For a renderer: each control reports each change of a property to its observers and to the
// observers of its form (Form::observeAll) as (control, Prop, item). A renderer reads the
// property back from the control; it writes a user's input back as a property write (a typed
// text, a chosen list entry, a ticked box), which raises the same events as the program's own
// writes, and calls press() for a click on a button or menu item.

#include "forms/Color.h"
#include "forms/Property.h"

#include <functional>
#include <string>
#include <vector>

namespace corvex::forms {

class Form;

enum class Kind {
    Form,
    Label,
    CommandButton,
    TextBox,
    ComboBox,
    CheckBox,
    OptionButton,
    Frame,
    Menu,
    ProgressBar,
    RichTextBox,
    FlexGrid,
    TabControl,
    PictureBox,
    Shape,
    Line,
    CommonDialog,
    StatusBar,
};

class Control;
using Observer = std::function<void(Control&, Prop, int item)>;

// Raises an event if a handler is connected.
template <class Event, class... Args> void fire(const Event& event, Args&&... args) {
    if (event)
        event(std::forward<Args>(args)...);
}

// Values of MousePointer and of the shift and button masks of the mouse events.
constexpr int vbDefault = 0;
constexpr int vbArrow = 1;
constexpr int vbHourglass = 11;

// Text alignment of labels, text boxes and check boxes.
constexpr int vbLeftJustify = 0;
constexpr int vbRightJustify = 1;
constexpr int vbCenter = 2;

// IMEMode of text boxes and combo boxes: 3 switches the input method off.
constexpr int vbIMEModeNoControl = 0;
constexpr int vbIMEModeDisable = 3;

class Control : public PropertyOwner {
public:
    // Design look of a control kind before its window sets anything.
    struct Defaults {
        Color foreColor = vbButtonText;
        Color backColor = vbButtonFace;
        bool tabStop = true;
    };

    // A control of form; index >= 0 makes it element index of the control array name.
    Control(Form& form, Kind kind, std::string name, int index, Defaults defaults);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    Kind kind() const { return kind_; }
    // Whether a control of its kind can have the keyboard focus (labels, frames, pictures and
    // the other drawn controls cannot).
    bool takesFocus() const;
    const std::string& Name() const { return name_; }
    // Position in its control array; -1 for a control that is not in one.
    int Index() const { return index_; }
    // "Text1(3)" for an array element, else the name.
    std::string displayName() const;
    Form& form() const { return *form_; }

    // The frame, picture box or tab control that holds this control; nullptr: the form itself.
    Control* Container() const { return container_; }
    // The tab (from 0) that holds the control when its container is a tab control, else -1.
    int containerTab() const { return containerTab_; }
    void setContainer(Control& container, int tab = -1);

    Property<std::string> Caption;
    Property<std::string> Text;
    Property<bool> Enabled;
    Property<bool> Visible;
    // Place within the container, in twips (15 twips are one pixel at 96 dpi).
    Property<int> Left;
    Property<int> Top;
    Property<int> Width;
    Property<int> Height;
    Property<Color> ForeColor;
    Property<Color> BackColor;
    Property<std::string> FontName;
    Property<double> FontSize;
    Property<bool> FontBold;
    Property<bool> FontItalic;
    Property<bool> FontUnderline;
    Property<std::string> ToolTipText;
    Property<int> TabIndex;
    Property<bool> TabStop;

    // Events, connected by the window to its handlers (Command_program_Click ...).
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;
    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void(int& keyCode, int shift)> onKeyDown;
    std::function<void(int& keyCode, int shift)> onKeyUp;
    std::function<void(int button, int shift, float x, float y)> onMouseDown;
    std::function<void(int button, int shift, float x, float y)> onMouseUp;
    std::function<void(int button, int shift, float x, float y)> onMouseMove;

    void Move(int left, int top, int width, int height);
    void Move(int left, int top);
    // Gives the control the keyboard focus (raises LostFocus and GotFocus, asks the host); in
    // a window not shown yet it is the focus the window opens with. False, and nothing
    // changes, while the control cannot take it: it or a container is hidden or disabled, or
    // its window is disabled (the original raises an error there; callers that ignore it go
    // on).
    bool SetFocus();
    // Redraws the control at once: asks the host to repaint its form.
    void Refresh();

    // What a user's click does: raises Click. Ignored while the control cannot be used (it,
    // a container or the form is disabled or hidden), as a real window ignores it.
    virtual void press();
    // Enabled and visible, and so are all its containers and its form. With evenHidden the
    // control and its containers may be hidden (a key reaches a window's unseen cancel button);
    // the form must still be shown.
    bool usable(bool evenHidden = false) const;
    bool shownOnScreen() const;

    // Observers of this control's changes. Returns a token for unobserve.
    int observe(Observer observer);
    void unobserve(int token);

    bool propertyWritten(Prop id, bool changed) override;
    void notify(Prop id, int item = -1) override;

    // Back to the values it had when made (and as the window sets it up afterwards).
    virtual void resetState() { resetProperties(); }

protected:
    // For Form only: the form is its own form.
    Control(Kind kind, std::string name, Defaults defaults);

private:
    Control(Form* form, Kind kind, std::string name, int index, Defaults defaults);

    Kind kind_;
    std::string name_;
    int index_;
    Form* form_;
    Control* container_ = nullptr;
    int containerTab_ = -1;
    int order_ = 0; // place among the window's controls (Form::controls())
    std::vector<std::pair<int, Observer>> observers_;
    int nextToken_ = 1;

    friend class Form;
};

} // namespace corvex::forms
