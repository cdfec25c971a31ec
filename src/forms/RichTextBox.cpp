#include "forms/RichTextBox.h"

#include "platform/TextDecoding.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace corvex::forms {

namespace {

bool continuationByte(char ch) {
    return (static_cast<unsigned char>(ch) & 0xC0) == 0x80;
}

int countCharacters(const std::string& text) {
    return static_cast<int>(platform::utf8CharacterCount(text));
}

// Byte offset of character position (the end of the text past the last character).
std::size_t byteOffset(const std::string& text, int position) {
    std::size_t offset = 0;
    for (int seen = 0; offset < text.size(); ++offset) {
        if (continuationByte(text[offset]))
            continue;
        if (seen++ == position)
            return offset;
    }
    return text.size();
}

// The runs after length characters at start were replaced by inserted characters of color.
std::vector<TextRun> replaceRuns(const std::vector<TextRun>& runs, int start, int length,
                                 int inserted, Color color) {
    std::vector<TextRun> pieces;
    const int end = start + length;
    for (const TextRun& run : runs) {
        const int runEnd = run.start + run.length;
        if (run.start < start)
            pieces.push_back({run.start, std::min(runEnd, start) - run.start, run.color});
        if (runEnd > end) {
            const int from = std::max(run.start, end);
            pieces.push_back({from + inserted - length, runEnd - from, run.color});
        }
    }
    if (inserted > 0)
        pieces.push_back({start, inserted, color});
    std::sort(pieces.begin(), pieces.end(),
              [](const TextRun& a, const TextRun& b) { return a.start < b.start; });
    std::vector<TextRun> merged;
    for (const TextRun& piece : pieces) {
        if (!merged.empty() && merged.back().color == piece.color)
            merged.back().length += piece.length;
        else
            merged.push_back(piece);
    }
    return merged;
}

} // namespace

RichTextBox::RichTextBox(Form& form, std::string name, int index)
    : Control(form, Kind::RichTextBox, std::move(name), index,
              {vbWindowText, vbWindowBackground, true}) {
    SelColor.store(ForeColor());
}

bool RichTextBox::LoadFile(const std::string& path) {
    // Listings and sources made on Windows come in CP932; the view holds UTF-8.
    std::optional<std::string> contents = platform::readTextFile(path);
    if (!contents)
        return false;
    Text = std::move(*contents);
    return true;
}

Color RichTextBox::colorAt(int position) const {
    for (const TextRun& run : runs_)
        if (position >= run.start && position < run.start + run.length)
            return run.color;
    return ForeColor();
}

bool RichTextBox::propertyWritten(Prop id, bool changed) {
    switch (id) {
    case Prop::Text:
        wholeText();
        if (changed)
            fire(onChange);
        return true;
    case Prop::SelStart:
        SelStart.store(std::clamp(SelStart(), 0, characters_));
        SelLength.assign(std::min(SelLength(), characters_ - SelStart()));
        if (characters_ > 0)
            SelColor.assign(colorAt(SelStart() > 0 ? SelStart() - 1 : 0));
        notify(id);
        fire(onSelChange);
        return true;
    case Prop::SelLength:
        SelLength.store(std::clamp(SelLength(), 0, characters_ - SelStart()));
        notify(id);
        fire(onSelChange);
        return true;
    case Prop::SelColor:
        // A selection takes the colour at once; the caret keeps it for the next insertion.
        if (SelLength() > 0)
            runs_ = replaceRuns(runs_, SelStart(), SelLength(), SelLength(), SelColor());
        notify(id);
        return true;
    default:
        return Control::propertyWritten(id, changed);
    }
}

void RichTextBox::resetState() {
    Control::resetState();
    wholeText();
}

void RichTextBox::wholeText() {
    characters_ = countCharacters(Text());
    runs_.clear();
    if (characters_ > 0)
        runs_.push_back({0, characters_, ForeColor()});
    SelStart.store(0);
    SelLength.store(0);
    SelColor.store(ForeColor());
    lastEdit_ = {};
    notify(Prop::Text);
}

std::string RichTextBox::selectedText() const {
    const auto from = byteOffset(Text(), SelStart());
    const auto to = byteOffset(Text(), SelStart() + SelLength());
    return Text().substr(from, to - from);
}

void RichTextBox::insert(const std::string& text) {
    const int start = SelStart();
    const int removed = SelLength();
    const int inserted = countCharacters(text);
    if (start == characters_ && removed == 0) {
        // Appending, as the views do line by line: no search through the text or the runs.
        Text.stored() += text;
        if (inserted > 0 && !runs_.empty() && runs_.back().color == SelColor())
            runs_.back().length += inserted;
        else if (inserted > 0)
            runs_.push_back({start, inserted, SelColor()});
    } else {
        const auto from = byteOffset(Text(), start);
        const auto to = byteOffset(Text(), start + removed);
        std::string updated = Text();
        updated.replace(from, to - from, text);
        Text.store(std::move(updated));
        runs_ = replaceRuns(runs_, start, removed, inserted, SelColor());
    }
    characters_ += inserted - removed;
    lastEdit_ = {start, removed, text, SelColor()};
    SelStart.store(start + inserted);
    SelLength.store(0);
    notify(Prop::SelText);
    notify(Prop::SelStart);
    if (inserted > 0 || removed > 0)
        fire(onChange);
}

} // namespace corvex::forms
