#pragma once
// Texts of the board link that several tests compare against, written out here once so that
// a changed text in the program shows up as a failure.

#include <string>

namespace corvex::test {

inline const std::string kChoosePort =
    "メニューバーの [オプション] から [ＣＯＭポート設定] を選択してください。";

} // namespace corvex::test
