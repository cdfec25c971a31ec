#pragma once
// A chip of the 14-bit flash template in the emulated socket, its device selected and its
// module's set-up run (for a module with calibration words), the port open and the transcript
// empty.

#include "families/midrange14/CalibrationPanel.h"
#include "families/midrange14/Profiles.h"
#include "support/ChipBench.h"

#include <string>

namespace corvex::test {

class FamilyBench : public ChipBench {
public:
    FamilyBench(const std::string& device, const families::midrange14::Profile& profile)
        : ChipBench(device), profile_(profile) {
        // The bench works with the panel's calibration values: a test that keeps the chip's
        // own values ticks the box itself.
        main().Chk_12F_CalibData_Select.Value = forms::vbUnchecked;
        if (profile.layout.calibrationWords > 0)
            families::midrange14::Device_Init(app(), profile);
        clearTranscript();
    }

    const families::midrange14::Profile& profile() const { return profile_; }
    ui::frmMain& main() { return app().frmMain(); }

private:
    const families::midrange14::Profile& profile_;
};

} // namespace corvex::test
