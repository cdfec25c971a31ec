#pragma once
// The power-up question of device selection: for the groups whose chip may run the code it
// holds when VDD comes first, the user says which voltage comes first, and the answer sets
// POWER_MODE for every later board exchange.
//
// Start-up may select several devices one after the other (the last device, then the device of
// the command-line file, which its load selects again). It holds the question meanwhile and asks
// it once, for the device it ends with: the chip in the socket is that device's, and an answer
// given for another device would be dropped by the next selection.

namespace corvex {

class App;

// Asks the question when the selected device's group asks it, unless start-up holds it.
// Closing the question without a button answers VDD first.
void askPowerUpOrder(App& app);

// From here on device selections do not ask the question.
void holdPowerUpQuestion(App& app);

// Ends the hold and asks the question for the device now selected, if its group asks it.
void releasePowerUpQuestion(App& app);

} // namespace corvex
