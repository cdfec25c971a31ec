#pragma once
// The board's firmware update file: an Intel HEX file of the board processor's program words,
// two bytes each, low byte first. The whole file is read and checked before the board is told
// to take a new firmware, so a damaged file is refused while the board still runs its old one.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvex::fwupdate {

// One program word of the file.
struct FileWord {
    std::uint16_t address = 0; // word address: the record's byte address halved
    std::uint8_t high = 0;
    std::uint8_t low = 0;

    bool operator==(const FileWord&) const = default;
};

struct FirmwareFile {
    std::vector<FileWord> words; // every word of the data records, in file order
    // Why the file is refused, in the status line's words; empty when it can be sent.
    std::string error;

    bool ok() const { return error.empty(); }
};

// Reads the text of an update file. Refused: a record that is malformed or fails its
// checksum, a missing end record, a record type a firmware file does not hold, a data record
// with an odd byte count or an odd address (no whole words), data above the first 64K bytes
// (the board takes 16-bit addresses only), and a file with no word for the board at all.
FirmwareFile readFirmwareFile(std::string_view text);

} // namespace corvex::fwupdate
