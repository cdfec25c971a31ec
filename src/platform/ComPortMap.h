#pragma once
// Which device path stands behind "COM n". The windows keep the COM numbers of the original;
// each number maps to a path, first match wins:
//   1. the environment variable CORVEX_COM<n> (tests, the simulated board),
//   2. the settings key ComDevice<n>,
//   3. the n-th serial device present, in a stable order: /dev/serial/by-id/* by name, then
//      ttyUSB*, ttyACM*, ttyS* by number. A device already listed under by-id is not listed
//      again under its kernel name; a ttyS* node counts only when real hardware backs it
//      (the kernel keeps placeholder ttyS nodes for absent legacy UARTs).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corvex::platform {

class SettingsStore;

// The COM numbers the port dialog offers.
inline constexpr int MaxComNo = 20;

// Where the device folders are; tests point them at a fake tree.
struct DeviceRoots {
    std::filesystem::path dev = "/dev";
    std::filesystem::path sys = "/sys";
};

// A named value, or nullopt when it is absent or empty.
using Lookup = std::function<std::optional<std::string>(const std::string& name)>;

enum class ComSource { None, Environment, Settings, Discovered };

struct ComMapping {
    int comNo = 0;
    std::string path; // empty when nothing stands behind the number
    ComSource source = ComSource::None;
};

// The serial devices present, in the order of rule 3.
std::vector<std::string> discoverSerialDevices(const DeviceRoots& roots);

class ComPortMap {
public:
    ComPortMap(Lookup environment, Lookup settings, DeviceRoots roots = {});

    // The process environment (read, never changed).
    static Lookup processEnvironment();
    // The settings store's keys; store must outlive the lookup.
    static Lookup settingsKeys(SettingsStore& store);

    // The path of COM comNo as it stands now (the device list is read on each call).
    ComMapping resolve(int comNo) const;
    // COM1 to COM last, for the port dialog to show each number with its path.
    std::vector<ComMapping> list(int last = MaxComNo) const;
    // The /dev/serial/by-id name of the device behind COM comNo, which stays with the adapter
    // whatever else is plugged in; empty when the number is set by the environment, leads
    // nowhere, or its device has no such name.
    std::string stablePath(int comNo) const;

private:
    std::optional<ComMapping> configured(int comNo) const;
    ComMapping mapping(int comNo, const std::vector<std::string>& devices) const;

    Lookup environment_;
    Lookup settings_;
    DeviceRoots roots_;
};

} // namespace corvex::platform
