#pragma once
// A window: a Control that holds the other controls of its window class.
//
// A window class derives from Form, declares its controls as members in the order the
// renderer should stack them (later ones lie above earlier ones), sets their design values in
// design() and connects their events to its handlers in its constructor:
//
//     class frmX : public forms::Form {
//     public:
//         explicit frmX(forms::Host& host) : Form(host, "frmX") {
//             design();
//             Command_ok.onClick = [this] { Command_ok_Click(); };
//         }
//         forms::CommandButton Command_ok{*this, "Command_ok"};
//     protected:
//         void design() override;
//     };
//
// Life of a window, as in the original: Load() runs Form_Load once (onLoad); Show() loads and
// shows; Show(vbModal) returns when the window is hidden or unloaded; Unload() raises
// QueryUnload and Unload (either may cancel) and hides the window. A window loaded again after
// an unload starts from its design values: every property is reset and design() runs again.
// The control objects stay the same, so references to them stay valid.
//
// The first show after a load places the window as its StartUpPosition asks and opens with the
// focus on the first control in tab order (TabIndex, then the order of declaration) that takes
// it, unless the program gave a control the focus before; a window that was only hidden opens
// again where it was, with the focus it had.

#include "forms/Control.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvex::forms {

class ControlArrayBase;
class Host;
class MenuItem;

constexpr int vbModeless = 0;
constexpr int vbModal = 1;

// Why a window is being unloaded (QueryUnload's UnloadMode).
constexpr int vbFormControlMenu = 0; // the user closed it (close box)
constexpr int vbFormCode = 1;        // the program unloaded it

// WindowState.
constexpr int vbNormal = 0;
constexpr int vbMinimized = 1;
constexpr int vbMaximized = 2;

class Form : public Control {
public:
    Form(Host& host, std::string name);
    ~Form() override;

    Host& host() const { return host_; }

    Property<int> MousePointer;
    Property<int> WindowState;
    Property<int> BorderStyle; // 0 none, 1 fixed single, 2 sizable, 3 fixed dialog
    Property<bool> ControlBox;
    Property<bool> MinButton;
    Property<bool> MaxButton;
    Property<int> StartUpPosition; // 0 manual, 1 centre owner, 2 centre screen
    Property<bool> Loaded;         // read it; Load() and Unload() change it

    std::function<void()> onLoad;
    std::function<void(int& cancel)> onUnload;
    std::function<void(int& cancel, int unloadMode)> onQueryUnload;
    std::function<void()> onActivate;
    std::function<void()> onDeactivate;
    std::function<void()> onResize;

    // Runs Form_Load if the window is not loaded.
    void Load();
    // Loads and shows the window; with vbModal returns only when it is hidden or unloaded.
    // owner: the window it belongs to (it stays above its owner).
    void Show(int modal = vbModeless, Form* owner = nullptr);
    Form* owner() const { return owner_; }
    void Hide();
    // Unloads the window. Returns false when QueryUnload or Unload cancelled it.
    bool Unload(int unloadMode = vbFormCode);
    // The user's close box.
    bool close() { return Unload(vbFormControlMenu); }
    // The host tells the window that it became the active window.
    void activated() { fire(onActivate); }

    // Inner size in twips: the window less its border, caption bar and menu bar.
    int ScaleWidth() const;
    int ScaleHeight() const;
    // Height of the menu bar, which lies outside the inner area, as in the original.
    static constexpr int menuBarTwips = 300;

    // The controls of the window in the order they are declared, menus included; the
    // elements of a control array stand where the array is declared, by index.
    const std::vector<Control*>& controls() const { return controls_; }
    // A control by name (and index for array elements); nullptr when there is none.
    Control* find(const std::string& name, int index = -1) const;
    // A control by its displayName() ("Frame1(0)", "Label8"); nullptr when there is none.
    Control* findShown(std::string_view displayName) const;
    // What a design row names: the window itself (its own name), a control, or element index
    // of one of its control arrays, made when it is not there yet. nullptr when the window
    // has no such control.
    Control* designed(std::string_view name, int index);
    // The items of the menu bar in display order.
    std::vector<MenuItem*> menuBar() const;

    Control* ActiveControl() const { return active_; }
    // The controls in tab order: by TabIndex, then in the order they are declared.
    std::vector<Control*> tabOrder() const;

    // Observers of every change of the window and of each of its controls.
    int observeAll(Observer observer);
    void unobserveAll(int token);

    void resetState() override;

    // Control arrays register themselves, so that design rows can make their elements.
    void addArray(ControlArrayBase& array);
    void removeArray(ControlArrayBase& array);

protected:
    // Sets the design values of the controls. The window class calls it from its constructor;
    // a reload after an unload calls it again.
    virtual void design() {}

private:
    friend class Control;
    void add(Control& control);
    void remove(Control& control);
    void relay(Control& control, Prop id, int item);
    void focus(Control& control);
    // Gives the focus to the first control in tab order that takes it.
    void focusFirstControl();

    Host& host_;
    std::vector<Control*> controls_;
    struct ArrayPlace {
        ControlArrayBase* array;
        int order; // where the array is declared among the controls
    };
    std::vector<ArrayPlace> arrays_;
    int nextOrder_ = 0;
    Control* active_ = nullptr;
    Form* owner_ = nullptr;
    bool unloadedOnce_ = false;
    bool shownSinceLoad_ = false;
    std::vector<std::pair<int, Observer>> allObservers_;
    int nextToken_ = 1;
};

} // namespace corvex::forms
