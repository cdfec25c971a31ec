#pragma once
// The window model in one include, and how a renderer (src/gui) works with it.
//
// Model
// - A window is a Form; its controls() lists every control in declaration order (the elements
//   of a control array where the array is declared, by index), which is the stacking order
//   (later above earlier) within each container. Menu items are controls of
//   kind Menu: menuBar() gives the bar, MenuItem::items() an item's entries.
// - Each control has kind(), Name(), Index() (-1 outside a control array), Container()
//   (nullptr: the form; a Frame, PictureBox or TabControl otherwise) and containerTab() (the
//   tab page when the container is a TabControl). Left/Top/Width/Height are twips within the
//   container (a Line has its end points X1/Y1/X2/Y2 instead) (15 twips = 1 pixel at 96 dpi).
//   Colours are VB values &HBBGGRR or system colours (Color.h). FontName is the original's font
//   name; the renderer maps it to an installed one.
// - Positions within a Frame or TabControl count from its outer top-left corner (caption and
//   tab row included), as the original lays them out.
// - The shown words: Caption for Label, CommandButton, CheckBox, OptionButton, Frame, MenuItem
//   and Form; Text for TextBox, ComboBox, RichTextBox and (the current cell) FlexGrid; the
//   panel texts for StatusBar. Shape, Line and PictureBox draw; CommonDialog is not drawn.
// - Captions use "&" for the access key ("&&" is a literal "&"), as Qt does.
// - Visible is the control's own flag; shownOnScreen() adds its containers and its form, and a
//   control on a TabControl shows only while that control's Tab is its containerTab().
//
// Observing
// - Form::observeAll(observer) hears every property change of the form and of each control
//   as (control, Prop, item); Control::observe(observer) hears one control. Only changes are
//   reported. item is -1 or the index of the changed item: the cell (row * Cols + col) of a
//   grid, the column of ColWidth, the tab of TabCaption/TabVisible/TabEnabled, the inserted
//   entry of a combo list (-1: read the whole list), the added drawing operation of a picture
//   box (-1: the drawing was cleared). A rich text box reports Prop::Text for a whole new text
//   and Prop::SelText for an insertion described by lastEdit(); runs() gives every colour.
//
// User input goes back as the program's own writes would: typing sets Text, a choice in a
// list sets ListIndex, a tick sets Value (or call press()), a tab click sets Tab, a grid click
// sets Row and Col and then calls press(); a button or menu choice calls press(); a double
// click fires onDblClick; focus changes call SetFocus(); the close box calls Form::close().
// These writes raise the same events as in the original (Click, Change, RowColChange ...).
//
// Host (Host.h) is what the windows ask of the window system: DoEvents, MsgBox, showing a
// window modeless or modal, the file dialogs, focus and repaint. TestHost serves the tests.

#include "forms/CheckBox.h"
#include "forms/ComboBox.h"
#include "forms/CommandButton.h"
#include "forms/CommonDialog.h"
#include "forms/ControlArray.h"
#include "forms/FlexGrid.h"
#include "forms/Form.h"
#include "forms/Frame.h"
#include "forms/Host.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/Menu.h"
#include "forms/OptionButton.h"
#include "forms/PictureBox.h"
#include "forms/ProgressBar.h"
#include "forms/RichTextBox.h"
#include "forms/Shape.h"
#include "forms/StatusBar.h"
#include "forms/TabControl.h"
#include "forms/TextBox.h"
