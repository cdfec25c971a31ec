#pragma once
// The end of a program-memory read that came whole, the same in both PIC18 designs: the ANDs
// of the words read, which the read run's verdict takes, and the read's end text.

#include <cstddef>

namespace corvex {
class App;
}

namespace corvex::families::pic18 {

// The ANDs of the low and of the high bytes of the first words words of PGM_Buffer, then
// "プログラムメモリ読み出し完了。" on the status line and a yield.
void programReadDone(App& app, std::size_t words);

} // namespace corvex::families::pic18
