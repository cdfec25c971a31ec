#pragma once
// Intel HEX files of program words for the peer tools (gpdasm, gpasm) in tests.

#include <string>
#include <vector>

namespace corvex::test {

// An Intel HEX file of words[0], words[1], ... at word addresses 0, 1, ...: each word as two
// bytes, low byte first, 16 bytes a record.
std::string wordsHexFile(const std::vector<int>& words);

} // namespace corvex::test
