#pragma once
// The disassembly listing of the overwrite search: the program buffer as an assembler source
// that assembles again (device, include file, configuration and ID words, labels at the
// targets of calls and jumps), one line per word with its address, code and overwrite mark,
// and a closing list of the file registers the program names. One listing for both cores;
// a core gives its decoder, its jump targets and the largest program that gets labels.

#include "tools/model/ListingWord.h"
#include "tools/model/SearchCodes.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace corvex::tools {

struct ListingCore {
    // Labels are made for programs of this many words or fewer.
    std::int32_t labelWordsMax;
    // The target address of a call or jump word, -1 for any other word.
    std::int32_t (*jumpTarget)(std::int32_t word);
    void (*decode)(ListingWord& word, DecodeState& state);
};

std::int32_t core14JumpTarget(std::int32_t word);
std::int32_t core12JumpTarget(std::int32_t word);

inline constexpr ListingCore Core14Listing{2048, core14JumpTarget, decodeCore14};
inline constexpr ListingCore Core12Listing{1024, core12JumpTarget, decodeCore12};

struct ListingInput {
    // The program buffer: word A in bytes 2A (high) and 2A + 1 (low).
    std::span<const std::uint8_t> program;
    std::int32_t PGM_SIZE_WORD = 0; // words listed: 0 to PGM_SIZE_WORD - 1, within the buffer
    std::int32_t configWord = 0;
    std::string idText;      // Text_ID as the main window shows it
    std::string Device_Str;  // "16F84A"
    std::string includeFile; // "P16F84A.INC"
    SearchCodes codes;
};

struct Listing {
    std::string text;
    std::int32_t Changeable_Count = 0;
    bool complete = true; // false when the listing was stopped
};

// The listing. eachWord(I) runs before each word, I its first byte index in the buffer;
// when it returns false the listing stops and is not complete.
Listing disassemblyListing(const ListingCore& core, const ListingInput& input,
                           const std::function<bool(std::int32_t)>& eachWord);

// The include file of the header: "P16C5X.INC" for the 16C54 to 16C57 family, otherwise "P",
// the device and ".INC".
std::string includeFileOf(const std::string& Device_Str, bool Family_16C5X_Flag);

// The progress text before the word at byte index I ("0%", "10%", ... "100%"), empty when
// the percentage does not end in 0.
std::string progressText(std::int32_t byteIndex, std::int32_t PGM_SIZE_WORD);

// The result line: "12個所のコード置き換えが可能です。"
std::string countText(std::int32_t Changeable_Count);

} // namespace corvex::tools
