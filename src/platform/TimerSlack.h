#pragma once
// How late the kernel may wake a sleeping thread. The board protocol paces every letter with
// a 1 ms pause; at the default slack of 50 us each pause overshoots by that much on top of
// the scheduler's own delay, which adds up over the thousands of pauses of a programming run.

namespace corvex::platform {

// Asks for a slack of 1 us for the calling thread (the one that talks to the board). Returns
// false where the kernel refuses; the pauses are then just less tight.
bool tightenTimerSlack();

} // namespace corvex::platform
