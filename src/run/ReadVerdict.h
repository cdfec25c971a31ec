#pragma once
// The status line after a whole read, the same for every device: the chip read as erased,
// code-protected (or with bits in its protection field that do not fit), or simply read.

namespace corvex {
class App;
}

namespace corvex::run {

// erased: the AND of what was read is the erased pattern; protectedChip: the configuration
// read shows code protection. Erased comes first.
void showReadVerdict(App& app, bool erased, bool protectedChip);

} // namespace corvex::run
