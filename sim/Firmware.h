#pragma once
// The board processor's own program memory, as its loader writes it during a firmware update:
// 0x2000 words of 14 bits. The loader sits at 0x1F00 to 0x1FDF and never overwrites itself;
// 0x1FE0 to 0x1FEF hold the firmware's identity as a table of RETLW instructions (0x34nn, one
// character each, up to the first word that is no RETLW of a printable character), which is
// what the firmware answers to "?".
//
// Until the loader first runs, the board runs its factory firmware: the image is made then,
// erased (0x3FFF) but for the identity the board answered with so far.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvex::sim {

class Firmware {
public:
    static constexpr std::uint16_t kWords = 0x2000;
    static constexpr std::uint16_t kErased = 0x3FFF;
    static constexpr std::uint16_t kLoaderFirst = 0x1F00;
    static constexpr std::uint16_t kLoaderLast = 0x1FDF;
    static constexpr std::uint16_t kIdentityTable = 0x1FE0;
    static constexpr std::uint16_t kIdentityLength = 16;
    static constexpr std::uint16_t kRetlw = 0x3400;

    // The loader starts; the first time, the image becomes the factory firmware that answered
    // with identity.
    void enter(std::string_view identity);
    // Programs word at address and reads the cell back. The loader's own block and addresses
    // beyond program memory are left alone and read back as given.
    std::uint16_t write(std::uint16_t address, std::uint16_t word);
    // The identity the image's table holds (empty when it holds none).
    std::string identity() const;
    // The words of the image; empty before the loader first ran.
    const std::vector<std::uint16_t>& image() const { return image_; }

    // A worn cell that keeps its word whatever the loader writes there (a write failure the
    // loader reports by acknowledging what the cell reads back).
    std::optional<std::uint16_t> weakCell;

private:
    std::vector<std::uint16_t> image_;
};

} // namespace corvex::sim
