#pragma once
// A rich text box: the buffer views and listings. It keeps the text with coloured runs.
//
// Positions and lengths (SelStart, SelLength, runs) count characters (Unicode code points),
// not bytes. Writing Text replaces everything with one run in ForeColor and puts the caret at
// 0. Writing SelText replaces the selection with the text in SelColor and puts the caret after
// it, so successive insertions follow each other. LoadFile reads a file as plain text (valid
// UTF-8 as it stands, anything else as CP932). Writes that change the text raise Change.
//
// Observers: Prop::Text when the whole text was replaced, Prop::SelText after an insertion
// (lastEdit() says where and what; the caret then stands after it), Prop::SelStart /
// Prop::SelLength / Prop::SelColor for the caret and colour.

#include "forms/Control.h"

#include <string>
#include <vector>

namespace corvex::forms {

struct TextRun {
    int start = 0;  // characters from the start of the text
    int length = 0; // characters
    Color color = vbBlack;
    bool operator==(const TextRun&) const = default;
};

class RichTextBox final : public Control {
public:
    RichTextBox(Form& form, std::string name, int index = -1);

    Property<int> SelStart{*this, Prop::SelStart, 0};
    Property<int> SelLength{*this, Prop::SelLength, 0};
    Property<Color> SelColor{*this, Prop::SelColor, vbBlack};
    Property<bool> Locked{*this, Prop::Locked, false};
    Property<bool> MultiLine{*this, Prop::MultiLine, true};
    Property<int> ScrollBars{*this, Prop::ScrollBars, 3}; // 0 none, 1 horiz., 2 vert., 3 both
    Property<int> BorderStyle{*this, Prop::BorderStyle, 1};

    // rich.SelText = "text" inserts at the caret; rich.SelText() is the selected text.
    class SelTextAccess {
    public:
        explicit SelTextAccess(RichTextBox& box) : box_(box) {}
        SelTextAccess& operator=(const std::string& text) {
            box_.insert(text);
            return *this;
        }
        std::string operator()() const { return box_.selectedText(); }
        operator std::string() const { return box_.selectedText(); }

    private:
        RichTextBox& box_;
    };
    SelTextAccess SelText{*this};

    // Loads a text file as plain text. False (text unchanged) when it cannot be read.
    bool LoadFile(const std::string& path);

    // Number of characters of the text.
    int length() const { return characters_; }
    // The coloured runs, in order, covering the text without gaps; neighbours differ in colour.
    const std::vector<TextRun>& runs() const { return runs_; }
    // The colour of character position (ForeColor outside the text).
    Color colorAt(int position) const;

    struct Edit {
        int start = 0;   // where the insertion begins, in characters
        int removed = 0; // characters of the old selection it replaced
        std::string inserted;
        Color color = vbBlack;
    };
    const Edit& lastEdit() const { return lastEdit_; }

    std::function<void()> onChange;
    std::function<void()> onSelChange;

    bool propertyWritten(Prop id, bool changed) override;
    void resetState() override;

private:
    void insert(const std::string& text);
    std::string selectedText() const;
    void wholeText();

    std::vector<TextRun> runs_;
    int characters_ = 0;
    Edit lastEdit_;
};

} // namespace corvex::forms
