#pragma once
// The device table: one row per device of data/devices/devices.csv, built into the program
// as the table stood when it was compiled (no file is read at start-up). Besides the facts
// the device list also gives (the name, the algorithm key, the device ID), a row holds what
// the program itself knows of the device: the family module its operation commands call, the
// set-up group of device selection, the ID record of its HEX files and its traits. Every list
// of device names the program needs is a question to this table; names are compared exactly.

#include <cstdint>
#include <span>
#include <string_view>

namespace corvex {

// The device groups of device selection (DeviceGroups.h says what each one sets up).
enum class DeviceGroup {
    EnhancedMidrange, // PIC12F1822 ... PIC16LF1939
    F88x,             // PIC16F882 ... QX-BRD887
    F91x,             // PIC16F913 ... PIC16F946
    F7x7,             // PIC16F737 ... PIC16F777: its Device_Init lays the panel out itself
    F6xx,             // PIC16F631 ... PIC16F690
    F63x,             // PIC12F635, PIC16F636, PIC16F639
    F609,             // PIC12F609 ... PIC16HV616
    F785,             // PIC16F785, PIC16HV785
    F716,             // PIC16F716
    Other,            // every other name (an empty group column)
};

// What sets a device apart, one bit each; the table's traits column names them by the words
// given here. devices.csv's README says what each one does.
enum class DeviceTrait : std::uint32_t {
    Unlisted = 1u << 0,                  // unlisted: a name of the lists that no chip has
    BlankSkip = 1u << 1,                 // blankSkip
    EnhancedMidrange = 1u << 2,          // enhancedMidrange
    BaselineDescription = 1u << 3,       // baselineDescription
    OwnSetUp = 1u << 4,                  // ownSetUp
    LinkedId = 1u << 5,                  // linkedId
    ShortIdTip = 1u << 6,                // shortIdTip
    FourBoxFill = 1u << 7,               // fourBoxFill
    FourBoxZeroFill = 1u << 8,           // fourBoxZeroFill
    IdWordView = 1u << 9,                // idWordView
    WholeIdRecord = 1u << 10,            // wholeIdRecord
    IdWords3F8x = 1u << 11,              // idWords3F8x
    NoAreaButtons = 1u << 12,            // noAreaButtons
    OscillatorLine = 1u << 13,           // oscillatorLine
    CalibrationUnpublished = 1u << 14,   // calibrationUnpublished
    ProgramClearResetsConfig = 1u << 15, // programClearResetsConfig
    IdRecordByPrefix = 1u << 16,         // idRecordByPrefix
};

struct DeviceRow {
    std::string_view name;
    std::string_view pgmType; // the algorithm key (PGM_TYPE)
    std::uint16_t devid = 0;  // the device ID with its revision bits clear; 0 for none
    std::string_view module;  // the family module of its commands; "" for the board's own
    std::string_view variant; // the module's dispatch row it takes; "" for the module's own
    DeviceGroup group = DeviceGroup::Other;
    std::uint32_t idRecord = 0; // 12-bit devices: the byte address of a further ID record
    std::uint32_t traits = 0;

    constexpr bool has(DeviceTrait trait) const {
        return (traits & static_cast<std::uint32_t>(trait)) != 0;
    }
};

// Every row, in the table's order.
std::span<const DeviceRow> deviceTable();

// The row of a device name, or nullptr when the table has none.
const DeviceRow* deviceRowOf(std::string_view name);

// Whether the table gives the named device the trait (false for a name it does not have).
bool deviceHas(std::string_view name, DeviceTrait trait);

} // namespace corvex
