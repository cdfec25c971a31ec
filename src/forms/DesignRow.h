#pragma once
// A window's design as a table: one row per control with the values it has when the window
// is made (and again when it is loaded after an unload). A window class keeps its rows in
// the order its designer lists the controls and hands them to applyDesign() from design():
//
//     const DesignRow rows[] = {
//         {.name = "frmX", .place = {100, 100, 4000, 3000}, .caption = "タイトル"},
//         {.name = "Frame1", .index = 0, .place = {90, 450, 2580, 1365}, .caption = "枠"},
//         {.name = "Cmd_ok", .container = "Frame1(0)", .place = {90, 405, 1170, 330},
//          .caption = "OK", .flags = Default},
//     };
//     applyDesign(*this, rows);
//
// A row names a control by its member name, with index for an element of a control array
// (the element is made by its row); the window's own name is the window itself. The
// container is named as displayName() shows it ("Frame1(0)", "SSTab_Config"), with tab the
// page of a tab control or the menu whose entry a menu item is. Places are twips within the
// container. Fields left at their defaults leave the control's own defaults.

#include "forms/Color.h"

#include <optional>
#include <span>
#include <string_view>

namespace corvex::forms {

class Form;

// What a row switches on or off. Combine with |.
enum DesignFlag : unsigned {
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    Locked = 1u << 2,       // a text box the user cannot change
    NoTabStop = 1u << 3,    // Tab passes it by
    Checked = 1u << 4,      // a menu item with its check mark, a ticked check box
    ImeOff = 1u << 5,       // the input method stays off (IMEMode 3)
    Transparent = 1u << 6,  // a label without its own background (BackStyle 0)
    WordWrap = 1u << 7,     // a label that wraps
    MultiLine = 1u << 8,    // a text box of several lines
    Default = 1u << 9,      // the button Enter presses
    Cancel = 1u << 10,      // the button Escape presses
    NoMaxButton = 1u << 11, // a window without maximise box
    NoMinButton = 1u << 12, // a window without minimise box
    NoControlBox = 1u << 13 // a window without system menu and close box
};

struct DesignPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct DesignFont {
    std::string_view name = {}; // empty: the control's default ("MS UI Gothic")
    double size = 0;            // points; 0: the default 9
    bool bold = false;
};

struct DesignRow {
    std::string_view name = {};
    int index = -1;                  // element of a control array; -1: a single control
    std::string_view container = {}; // empty: the window (or the menu bar for a menu item)
    int tab = -1;                    // page of a tab control container
    DesignPlace place = {};          // not used by menu items
    // Caption, or Text of a text box, combo box or rich text box; the page captions of a
    // tab control separated by "|" (their number is the number of pages).
    std::string_view caption = {};
    DesignFont font = {};
    std::optional<Color> foreColor = {};
    std::optional<Color> backColor = {};
    std::string_view toolTip = {};
    unsigned flags = 0;                  // DesignFlag values
    std::optional<int> style = {};       // Style of buttons, combo, check and option boxes
    std::optional<int> alignment = {};   // vbLeftJustify, vbRightJustify, vbCenter
    std::optional<int> borderStyle = {}; // labels, text boxes, frames, windows
    int maxLength = 0;                   // text boxes; 0: no limit
    std::string_view picture = {};       // a button's picture name
    int tabsPerRow = 0;                  // tab controls
    int rows = 0;                        // grids
    int cols = 0;
    int rowHeightMin = 0;
    std::optional<int> tabIndex = {};
    std::optional<int> startUpPosition = {}; // windows
};

// Sets every row's values on the control it names. A row naming no control of the window,
// or a container it does not have, is a fault of the window class: std::logic_error.
void applyDesign(Form& form, std::span<const DesignRow> rows);

} // namespace corvex::forms
