#pragma once
// A 12-bit flash chip in the emulated socket and its device selected, with what the tests of
// the 12-bit modules do to it: fill the program image, read cells back, answer the questions.

#include "families/baseline12/Profile.h"
#include "support/ChipBench.h"

#include <cstdint>
#include <string>

namespace corvex::test {

// The sheet of each test device.
inline const families::baseline12::Profile& profileOf(const std::string& device) {
    if (device == "PIC16F57")
        return families::baseline12::kPIC16F57;
    if (device == "PIC16F54")
        return families::baseline12::kPIC16F54;
    return families::baseline12::kPIC10F200;
}

class Bench12 : public ChipBench {
public:
    explicit Bench12(const std::string& device, std::uint32_t programWords = 0)
        : ChipBench(device, programWords), profile(profileOf(device)) {
        app().frmMain();
    }

    const families::baseline12::Profile& profile;

    std::uint32_t words() { return chip().programCells(); }
    // Opens the port again, as the main window's board check does before each command (every
    // run releases it at its end).
    void reopen() { app().link.MSCom.setPortOpen(true); }
    // A pattern in every program word of the image (the last word left to the caller), the
    // ID text and a configuration word without code protection.
    void fillImage(std::uint16_t seed) {
        auto& pgm = app().buffers.PGM_Buffer;
        for (std::uint32_t a = 0; a < words(); ++a) {
            const auto value = static_cast<std::uint16_t>((a * 0x2B7u + seed) & 0x0FFF);
            pgm[2 * a] = static_cast<std::uint8_t>(value >> 8);
            pgm[2 * a + 1] = static_cast<std::uint8_t>(value);
        }
        app().buffers.CFG_Image[14] = 0x0F;
        app().buffers.CFG_Image[15] = 0xFA;
        app().frmMain().Text_ID.Text = "12AB";
    }
    std::uint16_t programWord(std::uint32_t a) { return chip().read(a); }
    std::uint16_t osccal() { return chip().read(words() - 1); }
    std::uint16_t backup() { return chip().read(chip().backupOscCalAddress()); }
    std::uint16_t config() { return chip().read(chip().configAddress()); }
};

} // namespace corvex::test
