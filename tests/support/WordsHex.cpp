#include "support/WordsHex.h"

#include <algorithm>
#include <cstdio>

namespace corvex::test {

std::string wordsHexFile(const std::vector<int>& words) {
    std::string hex;
    for (std::size_t w0 = 0; w0 < words.size(); w0 += 8) {
        const std::size_t count = std::min<std::size_t>(8, words.size() - w0);
        const std::size_t address = w0 * 2;
        std::vector<int> bytes{static_cast<int>(count * 2), static_cast<int>(address >> 8) & 0xFF,
                               static_cast<int>(address) & 0xFF, 0};
        for (std::size_t w = w0; w < w0 + count; ++w) {
            bytes.push_back(words[w] & 0xFF);
            bytes.push_back((words[w] >> 8) & 0xFF);
        }
        int sum = 0;
        char digits[8];
        hex += ":";
        for (int b : bytes) {
            std::snprintf(digits, sizeof digits, "%02X", b);
            hex += digits;
            sum += b;
        }
        std::snprintf(digits, sizeof digits, "%02X\n", (-sum) & 0xFF);
        hex += digits;
    }
    return hex + ":00000001FF\n";
}

} // namespace corvex::test
