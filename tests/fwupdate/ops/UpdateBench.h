#pragma once
// The firmware update window on an App whose main port reaches the emulated board (COM 3, its
// number saved as "ComNo"), with a work folder for Update_Log.txt and helpers to write update
// files.

#include "app/App.h"
#include "core/model/HexRecords.h"
#include "fwupdate/windows/Dialog_Update.h"
#include "support/BoardBench.h"
#include "support/TempDir.h"

#include <map>
#include <string>

namespace corvex::fwupdate::test {

using corvex::test::BoardBench;
using corvex::test::TempDir;

// An update file of words (word address → word), in records of up to eight words.
inline std::string updateFile(const std::map<unsigned, std::uint16_t>& words) {
    std::string out;
    auto it = words.begin();
    while (it != words.end()) {
        const unsigned first = it->first;
        std::vector<std::uint8_t> bytes;
        for (unsigned next = first; it != words.end() && it->first == next && bytes.size() < 16;
             ++it, ++next) {
            bytes.push_back(static_cast<std::uint8_t>(it->second & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>(it->second >> 8));
        }
        hex::appendRecord(out, hex::Data, static_cast<std::uint16_t>(first * 2), bytes);
    }
    return out + ":00000001FF\r\n";
}

// The identity table of a firmware image: one RETLW a character from 0x1FE0.
inline void putIdentity(std::map<unsigned, std::uint16_t>& words, std::string_view identity) {
    for (std::size_t i = 0; i < identity.size(); ++i)
        words[0x1FE0 + static_cast<unsigned>(i)] =
            static_cast<std::uint16_t>(0x3400 | static_cast<std::uint8_t>(identity[i]));
}

// Folders with only the documents folder known.
inline platform::Folders documentsAt(const std::string& path) {
    platform::Folders folders;
    folders.documents = path;
    return folders;
}

class UpdateBench {
public:
    explicit UpdateBench(sim::BoardConfig config = {})
        : bench_(std::move(config), documentsAt(documents.path())) {
        documents.write("TAVLIN4_TEMP/.keep", "");
        bench_.store().write("ComNo", std::to_string(BoardBench::kComNo));
    }

    App& app() { return bench_.app(); }
    BoardBench& bench() { return bench_; }
    forms::TestHost& host() { return bench_.host(); }
    sim::Board& board() { return bench_.board(); }
    Dialog_Update& dlg() { return app().Dialog_Update(); }
    std::string status() { return dlg().StatusBar1.panelText(1); }
    std::string log() const { return documents.read("TAVLIN4_TEMP/Update_Log.txt"); }

    // Loads the window (its version query included) and forgets that exchange.
    void open() {
        dlg().Load();
        bench_.clearTranscript();
        host().boxes.clear();
    }
    // Chooses the update file holding text with OPEN.
    void choose(std::string_view text, std::string_view name = "FIRM.HEX") {
        const std::string path = documents.write(name, text);
        host().answerFileDialog(path);
        dlg().CmdOpen_Click();
    }

    TempDir documents;

private:
    BoardBench bench_;
};

} // namespace corvex::fwupdate::test
