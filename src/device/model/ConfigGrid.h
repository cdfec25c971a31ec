#pragma once
// What the configuration-bit grids show: for each option of a configuration word the setting
// that the word holds, the settings the drop-down offers, an option's comment for the status
// line, the word in the grid's header, and whether the words protect the chip's code.

#include "device/model/DeviceDescription.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvex {

// The grid header of a word: "0x" and its low 16 bits as four upper-case hex digits.
std::string gridWordHeader(std::int32_t word);

// What a grid shows for word. For the option names of rows 1 onwards: the setting (word 2) of
// the last section row of that option name (the word-number tag is not compared) whose value
// (word 4) equals word And its mask (word 3); nullopt for an empty name or when no setting
// matches: the cell keeps what it showed. Also the mask and value of the last section row
// that named an option of the grid (CFG_Row_Mask and CFG_Row_Value), when one did.
struct GridSettings {
    std::vector<std::optional<std::string>> shown;
    struct Row {
        std::int32_t mask = 0;
        std::int32_t value = 0;
    };
    std::optional<Row> lastNamed;
};
GridSettings shownSettings(const DeviceSectionTable& section,
                           const std::vector<std::string>& optionNames, std::int32_t word);

// Whether the configuration words protect the code: a "CP" option row of word n (n from 1 to
// words, by the last character of its tag) whose mask bits are not all set in CFG_Value(n).
// Code-protect bits are active low, so only the mask tells; the order of the rows does not.
bool codeProtected(const DeviceSectionTable& section, const ConfigWords::Table& CFG_Value,
                   int words);

// The settings the drop-down offers for an option: word 2 of every section row whose option
// name (word 1) is name, in section order.
std::vector<std::string> optionSettings(const DeviceSectionTable& section, const std::string& name);

// The status-line comment of an option: texts 2 and 3 of the last of the 129 rows of the
// comment table whose first text is name (rows beyond the collected ones are empty, so an
// empty name finds them). nullopt when no row names it.
struct OptionComment {
    std::string message;
    std::string extra;
};
std::optional<OptionComment> optionComment(const std::vector<CmtRow>& CMT_Table,
                                           const std::string& name);

} // namespace corvex
