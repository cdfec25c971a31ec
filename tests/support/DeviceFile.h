#pragma once
// The text of the program's device database, data/device6.ini, as the tests read it.

#include <fstream>
#include <sstream>
#include <string>

namespace corvex::test {

inline std::string deviceFileText() {
    std::ifstream file(std::string(CORVEX_DATA) + "/device6.ini", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace corvex::test
