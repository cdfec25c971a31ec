#include "families/midrange14/Profiles.h"

#include <array>

namespace corvex::families::midrange14 {

namespace {

constexpr std::array<DeviceIdField, 8> kF6xxIds{{
    {"PIC16F631", 161},
    {"PIC16F677", 162},
    {"PIC16F684", 132},
    {"PIC16F685", 37},
    {"PIC16F687", 153},
    {"PIC16F688", 140},
    {"PIC16F689", 154},
    {"PIC16F690", 160},
}};

constexpr std::array<DeviceCalibration, 8> kF6xxCalibration{{
    {"PIC16F631", PorBor::ThreeBit},
    {"PIC16F677", PorBor::ThreeBit},
    {"PIC16F684", PorBor::TwoBitPor},
    {"PIC16F685", PorBor::ThreeBit},
    {"PIC16F687", PorBor::ThreeBit},
    {"PIC16F688", PorBor::TwoBitPor},
    {"PIC16F689", PorBor::ThreeBit},
    {"PIC16F690", PorBor::ThreeBit},
}};

// PIC16F636 and PIC16F639 share their device field.
constexpr std::array<DeviceIdField, 3> kF63xIds{{
    {"PIC12F635", 125},
    {"PIC16F636", 133},
    {"PIC16F639", 133},
}};

constexpr std::array<DeviceIdField, 8> kF609Ids{{
    {"PIC12F609", 274},
    {"PIC12HV609", 276},
    {"PIC12F615", 268},
    {"PIC12HV615", 269},
    {"PIC16F610", 275},
    {"PIC16HV610", 277},
    {"PIC16F616", 146},
    {"PIC16HV616", 147},
}};

// The PIC16F616 parts take "w" "G" "b", the others of the module "w" "G" "k".
constexpr std::array<DeviceLetters, 2> kF609ProgramLetters{{
    {"PIC16F616", "wGb"},
    {"PIC16HV616", "wGb"},
}};

} // namespace

const Profile PIC16F6XX{
    .name = "PIC16F6XX",
    .deviceIds = kF6xxIds,
    .writeConfigLetters = "wec",
    .writeProgramLetters = "whe",
    .writeProgramByDevice = {},
    .calibrationEraseCode = 19,
    .calibrationWords = 1,
    .calibrationLayouts = kF6xxCalibration,
    .otherDevices = PorBor::None,
    .calibrationFill = 0x00,
};

const Profile PIC1XF63X{
    .name = "PIC1XF63X",
    .deviceIds = kF63xIds,
    .writeConfigLetters = "wec",
    .writeProgramLetters = "whe",
    .writeProgramByDevice = {},
    .calibrationEraseCode = 20,
    .calibrationWords = 2,
    .calibrationLayouts = {},
    .otherDevices = PorBor::ThreeBit,
    .calibrationFill = 0x00,
};

const Profile PIC12F609{
    .name = "PIC12F609",
    .deviceIds = kF609Ids,
    .writeConfigLetters = "wGi",
    .writeProgramLetters = "wGk",
    .writeProgramByDevice = kF609ProgramLetters,
    .calibrationEraseCode = 19,
    .calibrationWords = 1,
    .calibrationLayouts = {},
    .otherDevices = PorBor::None,
    .calibrationFill = 0x3F,
};

} // namespace corvex::families::midrange14
