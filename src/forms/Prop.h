#pragma once
// The names of the observable properties. An observer is told the control, the property and,
// for properties with many items, which item changed (-1: the whole property).

namespace corvex::forms {

enum class Prop {
    // Every control.
    Caption,
    Text,
    Enabled,
    Visible,
    Left,
    Top,
    Width,
    Height,
    ForeColor,
    BackColor,
    FontName,
    FontSize,
    FontBold,
    FontItalic,
    FontUnderline,
    ToolTipText,
    TabIndex,
    TabStop,
    Container, // moved to another container or tab page
    // Appearance of single kinds.
    Style,
    Picture,
    Alignment,
    BorderStyle,
    BackStyle,
    Appearance,
    AutoSize,
    WordWrap,
    MaxLength,
    Locked,
    MultiLine,
    ScrollBars,
    IMEMode,
    PasswordChar,
    Default,
    Cancel,
    // Values.
    List,      // item: the changed entry, -1 the whole list
    ListIndex, // also reported as Text when the shown text changes with it
    Value,
    Checked,
    Min,
    Max,
    SelStart,
    SelLength,
    SelColor,
    SelText, // an insertion at the caret; RichTextBox::lastEdit() tells where and what
    // Flex grid.
    Rows,
    Cols,
    FixedRows,
    FixedCols,
    TextMatrix,    // item: row * Cols + col
    CellBackColor, // item: row * Cols + col
    CellForeColor, // item: row * Cols + col
    CellAlignment, // item: row * Cols + col
    ColWidth,      // item: column
    ColAlignment,  // item: column
    RowHeight,     // item: row
    RowHeightMin,
    Row,
    Col,
    RowSel,
    ColSel,
    TopRow,
    LeftCol,
    GridLines,
    FormatString,
    // Tab control.
    Tabs,
    Tab,
    TabCaption, // item: tab
    TabVisible, // item: tab
    TabEnabled, // item: tab
    TabsPerRow,
    // Picture box and shape.
    Drawing, // item: index of the added drawing operation, -1 after Cls
    AutoRedraw,
    Shape,
    BorderColor,
    BorderWidth,
    FillColor,
    FillStyle,
    X1, // line control end points
    Y1,
    X2,
    Y2,
    // Status bar.
    Panels,
    PanelText,  // item: panel (from 1)
    PanelWidth, // item: panel (from 1)
    // Common dialog.
    DialogTitle,
    InitDir,
    Filter,
    FilterIndex,
    DefaultExt,
    FileName,
    FileTitle,
    Flags,
    CancelError,
    // Form.
    MousePointer,
    WindowState,
    Loaded,
    ActiveControl,
    ControlBox,
    MinButton,
    MaxButton,
    StartUpPosition,
};

} // namespace corvex::forms
