#pragma once
// A board bench whose socket holds a device of the program's device database and whose App has
// that device selected, for the board-resident verifications: the chip and the PC buffers can
// be given the same contents, then told apart in one place.

#include "support/BoardBench.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace corvex::test {

class VerifyBench {
public:
    explicit VerifyBench(std::string_view deviceName);

    App& app() { return bench_.app(); }
    BoardBench& bench() { return bench_; }
    sim::Chip& chip() { return bench_.board().chip(); }
    sim::Board& board() { return bench_.board(); }

    // Program word w (byte address on a PIC18) in the chip and in PGM_Buffer.
    void setProgram(std::uint32_t word, std::uint16_t value);
    // Program memory of both filled with a pattern of the core's width.
    void fillProgram();
    // EEPROM location k with data byte value in the chip and in EE_Buffer.
    void setEeprom(std::uint32_t location, std::uint8_t value);
    void fillEeprom();

    std::string programView() { return app().frmMain().RichTxtPgmMem.Text(); }
    std::string eepromView() { return app().frmMain().rText_EepromMem.Text(); }
    // The status line without the blank that joins the message to its empty second part.
    std::string status() {
        std::string text = app().frmMain().LabelCmt.Caption();
        if (text.ends_with(' '))
            text.pop_back();
        return text;
    }

private:
    BoardBench bench_;
};

} // namespace corvex::test
