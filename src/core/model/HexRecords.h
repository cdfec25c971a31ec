#pragma once
// Intel HEX text as the readers see it: the file split into list-input items (ListItems.h),
// and each item that begins with ":" checked and decoded into a record. Lines are the file's
// own lines, counted from 1.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvex::hex {

enum RecordType : std::uint8_t {
    Data = 0x00,
    EndOfFile = 0x01,
    ExtendedSegment = 0x02,
    ExtendedLinear = 0x04,
};

struct Record {
    int line = 0; // the file line, from 1
    std::uint8_t type = 0;
    std::uint16_t offset = 0;
    std::uint16_t upper = 0; // the upper address of the last type-04 record before it, or 0
    std::size_t first = 0;   // where the data bytes start in Records::bytes
    std::size_t length = 0;

    // The full byte address of the record's first byte.
    std::uint32_t address() const { return static_cast<std::uint32_t>(upper) << 16 | offset; }
};

// A whole file, checked: every record well formed with a correct checksum.
struct Records {
    std::vector<Record> list;
    std::vector<std::uint8_t> bytes; // the data bytes of all records, one after another
    std::vector<int> skippedLines;   // lines with an item that does not begin with ":"
    // Whether the file has its end record. A file cut at the end of a line lacks it; the
    // readers of each kind of file decide what that means.
    bool ended = false;

    std::span<const std::uint8_t> data(const Record& r) const {
        return std::span(bytes).subspan(r.first, r.length);
    }
};

// Checks and decodes the text of a HEX file. A file that is refused has error set to the
// reason, in the words the status line shows.
struct ParseResult {
    Records records;
    std::string error;
    bool ok() const { return error.empty(); }
};
ParseResult parseRecords(std::string_view text);

// The reasons a file is refused, in the program's words.
std::string lineReason(int line, std::string_view what);
inline constexpr std::string_view NoEndRecord =
    "ファイルの終わりを示すレコード(:00000001FF)がありません。";
// For a file without a single record (empty, or text of another kind): why it holds nothing
// to load; nothing when it has a record.
std::optional<std::string> noRecordsReason(const Records& records);
std::string addressReason(int line, std::uint32_t address);

// Builds one record line ":LLAAAATT<data>CC" with upper-case digits and CR LF, appending it
// to out. The checksum is the two's complement of the byte sum, as Mod_MCU.Hex_CheckSum
// computes it from the text.
void appendRecord(std::string& out, std::uint8_t type, std::uint16_t offset,
                  std::span<const std::uint8_t> data);

} // namespace corvex::hex
