#pragma once
// A PIC12F683 in the emulated socket, cut down to eight program words and two EEPROM
// locations, the device selected with its panel set up, the port open and the transcript
// empty. The chip holds its factory calibration word 0x215A at 0x2008.

#include "families/midrange14/Profiles.h"
#include "families/midrange14/configblock/ConfigBlock.h"
#include "support/ChipBench.h"

namespace corvex::test {

class F683Bench : public ChipBench {
public:
    F683Bench() : ChipBench("PIC12F683", 8) {
        app().device.values.EEPROM_BYTE = 2;
        families::midrange14::configblock::Device_Init(app(), families::midrange14::PIC12F683);
        clearTranscript();
    }
    ui::frmMain& main() { return app().frmMain(); }
    const families::midrange14::Profile& sheet() { return families::midrange14::PIC12F683; }
};

} // namespace corvex::test
