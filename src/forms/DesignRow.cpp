#include "forms/DesignRow.h"

#include "forms/Forms.h"

#include <stdexcept>
#include <string>

namespace corvex::forms {

namespace {

bool has(const DesignRow& row, DesignFlag flag) {
    return (row.flags & flag) != 0;
}

std::string rowName(const DesignRow& row) {
    std::string name(row.name);
    return row.index < 0 ? name : name + "(" + std::to_string(row.index) + ")";
}

Control& controlOf(Form& form, const DesignRow& row) {
    Control* control = form.designed(row.name, row.index);
    if (control == nullptr)
        throw std::logic_error(form.Name() + " has no control " + rowName(row));
    return *control;
}

void placeIn(Form& form, Control& control, const DesignRow& row) {
    if (row.container.empty())
        return;
    Control* container = form.findShown(row.container);
    if (container == nullptr)
        throw std::logic_error(form.Name() + " has no container " + std::string(row.container) +
                               " for " + rowName(row));
    control.setContainer(*container, row.tab);
}

void setTabs(TabControl& tabs, const DesignRow& row) {
    if (row.caption.empty())
        return;
    std::vector<std::string> captions;
    std::string_view rest = row.caption;
    for (auto bar = rest.find('|'); bar != std::string_view::npos; bar = rest.find('|')) {
        captions.emplace_back(rest.substr(0, bar));
        rest.remove_prefix(bar + 1);
    }
    captions.emplace_back(rest);
    tabs.Tabs = static_cast<int>(captions.size());
    for (std::size_t t = 0; t < captions.size(); ++t)
        tabs.TabCaption(static_cast<int>(t)) = captions[t];
    if (row.tabsPerRow > 0)
        tabs.TabsPerRow = row.tabsPerRow;
}

template <class T> void setIf(Property<T>& property, const std::optional<T>& value) {
    if (value)
        property = *value;
}

// The values only some kinds have.
void setKindValues(Control& control, const DesignRow& row) {
    switch (control.kind()) {
    case Kind::Form: {
        auto& form = static_cast<Form&>(control);
        setIf(form.BorderStyle, row.borderStyle);
        setIf(form.StartUpPosition, row.startUpPosition);
        form.MaxButton = !has(row, NoMaxButton);
        form.MinButton = !has(row, NoMinButton);
        form.ControlBox = !has(row, NoControlBox);
        break;
    }
    case Kind::Label: {
        auto& label = static_cast<Label&>(control);
        setIf(label.Alignment, row.alignment);
        setIf(label.BorderStyle, row.borderStyle);
        label.BackStyle = has(row, Transparent) ? 0 : 1;
        label.WordWrap = has(row, WordWrap);
        break;
    }
    case Kind::TextBox: {
        auto& box = static_cast<TextBox&>(control);
        setIf(box.Alignment, row.alignment);
        setIf(box.BorderStyle, row.borderStyle);
        box.MaxLength = row.maxLength;
        box.Locked = has(row, Locked);
        box.MultiLine = has(row, MultiLine);
        box.IMEMode = has(row, ImeOff) ? vbIMEModeDisable : vbIMEModeNoControl;
        break;
    }
    case Kind::ComboBox: {
        auto& combo = static_cast<ComboBox&>(control);
        setIf(combo.Style, row.style);
        combo.IMEMode = has(row, ImeOff) ? vbIMEModeDisable : vbIMEModeNoControl;
        break;
    }
    case Kind::CommandButton: {
        auto& button = static_cast<CommandButton&>(control);
        setIf(button.Style, row.style);
        button.Picture = std::string(row.picture);
        button.Default = has(row, Default);
        button.Cancel = has(row, Cancel);
        break;
    }
    case Kind::CheckBox: {
        auto& box = static_cast<CheckBox&>(control);
        setIf(box.Style, row.style);
        setIf(box.Alignment, row.alignment);
        box.Value = has(row, Checked) ? vbChecked : vbUnchecked;
        break;
    }
    case Kind::OptionButton: {
        auto& option = static_cast<OptionButton&>(control);
        setIf(option.Style, row.style);
        setIf(option.Alignment, row.alignment);
        option.Value = has(row, Checked);
        break;
    }
    case Kind::Frame:
        setIf(static_cast<Frame&>(control).BorderStyle, row.borderStyle);
        break;
    case Kind::Menu:
        static_cast<MenuItem&>(control).Checked = has(row, Checked);
        break;
    case Kind::TabControl:
        setTabs(static_cast<TabControl&>(control), row);
        break;
    case Kind::FlexGrid: {
        auto& grid = static_cast<FlexGrid&>(control);
        if (row.rows > 0)
            grid.Rows = row.rows;
        if (row.cols > 0)
            grid.Cols = row.cols;
        grid.RowHeightMin = row.rowHeightMin;
        setIf(grid.BorderStyle, row.borderStyle);
        break;
    }
    default:
        break;
    }
}

void setWords(Control& control, const DesignRow& row) {
    switch (control.kind()) {
    case Kind::TabControl:
        break; // the page captions
    case Kind::TextBox:
    case Kind::RichTextBox:
        control.Text = std::string(row.caption);
        break;
    case Kind::ComboBox:
        // A drop-down list shows only its entries; a combo box starts with its text.
        if (!row.caption.empty())
            control.Text = std::string(row.caption);
        break;
    default:
        control.Caption = std::string(row.caption);
        break;
    }
}

void apply(Form& form, const DesignRow& row) {
    Control& control = controlOf(form, row);
    placeIn(form, control, row);
    if (control.kind() != Kind::Menu)
        control.Move(row.place.left, row.place.top, row.place.width, row.place.height);
    if (!row.font.name.empty())
        control.FontName = std::string(row.font.name);
    if (row.font.size > 0)
        control.FontSize = row.font.size;
    control.FontBold = row.font.bold;
    setIf(control.ForeColor, row.foreColor);
    setIf(control.BackColor, row.backColor);
    setKindValues(control, row);
    setWords(control, row);
    control.ToolTipText = std::string(row.toolTip);
    setIf(control.TabIndex, row.tabIndex);
    if (has(row, NoTabStop))
        control.TabStop = false;
    control.Enabled = !has(row, Disabled);
    control.Visible = control.kind() == Kind::Form ? control.Visible() : !has(row, Hidden);
}

} // namespace

void applyDesign(Form& form, std::span<const DesignRow> rows) {
    for (const DesignRow& row : rows)
        apply(form, row);
}

} // namespace corvex::forms
