#pragma once
// What a HEX reader leaves for its caller besides the buffers: the status line and the
// texts of the main window's controls that it rebuilds.

#include "core/model/HexRecords.h"
#include "core/model/PcBuffers.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvex {

struct HexLoadOutcome {
    bool ok = false;
    // The status line: message and extra text (Module1.msgCmt).
    std::string message;
    std::string extra;
    // 12/14-bit reader: the caption of the version window's Label_ID_Word ("OPEN:...").
    std::string idWordLabel;
    // PIC18 reader: the eight ID digits of Text_ID.
    std::string idDigits;
    // Further status lines (loadNotices): a file that holds data beyond the device's program
    // memory or EEPROM (the bytes stay in the buffers but are never written to the chip), a
    // file without its end record. Empty when there is nothing to say.
    std::string notice;
};

// Checks and loads the text of a HEX file into the buffers. A file that is refused leaves
// every buffer and value as it was, except Hex_Load_Msg = "NG".
HexLoadOutcome loadHex1214(PcBuffers& buffers, const BufferDevice& device,
                           const ConfigWordsView& cfg, std::string_view text);
HexLoadOutcome loadHex18(PcBuffers& buffers, const BufferDevice& device, const ConfigWordsView& cfg,
                         std::string_view text);

// The same for a file on disk, refusing a file that cannot be read.
HexLoadOutcome loadHexFile1214(PcBuffers& buffers, const BufferDevice& device,
                               const ConfigWordsView& cfg, const std::string& path);
HexLoadOutcome loadHexFile18(PcBuffers& buffers, const BufferDevice& device,
                             const ConfigWordsView& cfg, const std::string& path);

// The reason the reader would refuse the text of a file, or nothing when it takes it. Nothing
// is stored: the open commands ask before they erase the buffers, so that a refused file
// loses nothing.
std::optional<std::string> hexRefusal1214(const BufferDevice& device, std::string_view text);
std::optional<std::string> hexRefusal18(const BufferDevice& device, std::string_view text);
// The same for a file on disk by the reader of the device's family, a file that cannot be read
// included.
std::optional<std::string> hexFileRefusal(const BufferDevice& device, const std::string& path);

// The records of a file already parsed, by the reader of one family: the reason it refuses
// them, and the load.
std::optional<std::string> recordsRefusal1214(const BufferDevice& device,
                                              const hex::Records& records);
std::optional<std::string> recordsRefusal18(const BufferDevice& device,
                                            const hex::Records& records);
HexLoadOutcome loadRecords1214(PcBuffers& buffers, const BufferDevice& device,
                               const ConfigWordsView& cfg, const hex::Records& records);
HexLoadOutcome loadRecords18(PcBuffers& buffers, const BufferDevice& device,
                             const ConfigWordsView& cfg, const hex::Records& records);

// A file on disk read and parsed once: the open commands check it before they erase the
// buffers and load the same records after, without reading or parsing the file again.
struct ParsedHexFile {
    hex::ParseResult parsed;
    // Why the file could not be read (then nothing was parsed).
    std::optional<std::string> unreadable;
};
ParsedHexFile parseHexFile(const std::string& path);
// Why no device's reader takes the file (it cannot be read, a record is malformed, it holds no
// record), or nothing: a device tag may select a device only for a file that has none of these.
std::optional<std::string> anyDeviceRefusal(const ParsedHexFile& file);
// The reason the reader of the device's family refuses the file, or nothing.
std::optional<std::string> hexFileRefusal(const BufferDevice& device, const ParsedHexFile& file);
// The loads of a parsed file by each family's reader; a file that cannot be read or parsed is
// refused as the path's load refuses it.
HexLoadOutcome loadParsedHex1214(PcBuffers& buffers, const BufferDevice& device,
                                 const ConfigWordsView& cfg, const ParsedHexFile& file);
HexLoadOutcome loadParsedHex18(PcBuffers& buffers, const BufferDevice& device,
                               const ConfigWordsView& cfg, const ParsedHexFile& file);

// The largest file the HEX readers read: far beyond the image of any device (the largest PIC18
// program memory is some 360 KB of HEX text), small enough to be read and checked at once. A
// larger file (a disk image or a log chosen by mistake) is refused by its size before anything
// of it is read, so that it neither fills the memory nor holds the window for minutes.
inline constexpr std::uintmax_t MaxHexFileBytes = 64 * 1024 * 1024;
// Why a file is too large to be read as a HEX file; nothing when it is not (or has no size,
// such as a folder, which the read refuses).
std::optional<std::string> hexFileSizeRefusal(const std::string& path);

// The outcome of a refused file, with Hex_Load_Msg set to "NG".
HexLoadOutcome refusedLoad(PcBuffers& buffers, std::string reason);

// The status line after a load with skipped lines: "3、7行目はＨＥＸデータでないので...". A long
// list names its first lines and the count: "1、2、…、10行目ほか 計3000行は...".
inline constexpr std::size_t NamedSkippedLines = 10;
std::string skippedLinesMessage(const std::vector<int>& lines);

// The notices of a load, one a line (CR LF between): bytes of the file that lie beyond the
// device's memories, and a file without its end record, which is loaded (as other tools load
// it) with the warning that it may have been cut short. Empty for none.
std::string loadNotices(std::size_t outsideBytes, const hex::Records& records);

} // namespace corvex
