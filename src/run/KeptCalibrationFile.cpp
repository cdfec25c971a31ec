#include "run/KeptCalibrationFile.h"

#include "app/App.h"
#include "core/model/GeneralDate.h"
#include "platform/FileIo.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace corvex::run {

std::string keptCalibrationPath(App& app) {
    const std::string folder = app.frmMain().workFolder();
    return folder.empty() ? std::string()
                          : folder + keptCalibrationFileName(app.device.Device_Name);
}

KeptCalibrationLookup lookUpKeptCalibration(App& app) {
    using Status = KeptCalibrationLookup::Status;
    const std::string path = keptCalibrationPath(app);
    if (path.empty())
        return {};
    const platform::FileContents file = platform::readFile(path);
    if (file.status == platform::FileContents::Status::Missing)
        return {};
    if (file.status == platform::FileContents::Status::Unreadable)
        return {.status = Status::Damaged};
    KeptCalibrationRead read = readKeptCalibration(file.bytes, app.device.Device_Name);
    if (read.status != KeptCalibrationRead::Status::Kept)
        return {.status = Status::Damaged};
    return {.status = Status::Kept, .entries = std::move(read.entries)};
}

KeptCalibrationSave saveKeptCalibration(App& app, const CalibrationValues& values) {
    const std::string path = keptCalibrationPath(app);
    if (path.empty())
        return KeptCalibrationSave::NoWorkFolder;
    KeptCalibrationLookup lookup = lookUpKeptCalibration(app);
    std::vector<KeptCalibration>& entries = lookup.entries;
    if (std::ranges::any_of(entries, [&](const KeptCalibration& entry) {
            return sameValues(entry.values, values);
        }))
        return KeptCalibrationSave::Saved;
    entries.push_back({
        .device = app.device.Device_Name,
        .savedAt = generalDate(app.clock().localNow()),
        .values = values,
    });
    // A file the program would not read back (too many entries to be a kept file) is not
    // written: the run asks before it goes on without its chip's values kept.
    const std::string text = keptCalibrationText(entries);
    if (readKeptCalibration(text, app.device.Device_Name).status !=
            KeptCalibrationRead::Status::Kept ||
        !platform::replaceFile(path, text))
        return KeptCalibrationSave::Failed;
    return KeptCalibrationSave::Saved;
}

namespace {

// Removes the entry that holds values; the other chips' entries stay, and the file goes with
// its last entry.
void removeKeptEntry(App& app, const CalibrationValues& values) {
    KeptCalibrationLookup lookup = lookUpKeptCalibration(app);
    if (lookup.status != KeptCalibrationLookup::Status::Kept)
        return;
    std::vector<KeptCalibration>& entries = lookup.entries;
    if (std::erase_if(entries, [&](const KeptCalibration& entry) {
            return sameValues(entry.values, values);
        }) == 0)
        return;
    const std::string path = keptCalibrationPath(app);
    if (!entries.empty()) {
        // A file that cannot be rewritten keeps the entry: it is offered once more, never lost.
        platform::replaceFile(path, keptCalibrationText(entries));
        return;
    }
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

} // namespace

void forgetKeptCalibration(App& app) {
    if (const std::optional<CalibrationValues> done =
            std::exchange(app.run.kept.Kept_Calibration_Entry, std::nullopt))
        removeKeptEntry(app, *done);
}

bool forgetKeptCalibrationIfHeld(
    App& app, const std::function<std::optional<CalibrationValues>()>& readBack) {
    // The run gives its entry up before anything is read: the read-back may change the run's
    // state as it likes, the entry compared and removed is this one.
    const std::optional<CalibrationValues> entry =
        std::exchange(app.run.kept.Kept_Calibration_Entry, std::nullopt);
    if (!entry)
        return true;
    const std::optional<CalibrationValues> values = readBack();
    if (!values || !sameValues(*entry, *values))
        return false;
    removeKeptEntry(app, *entry);
    return true;
}

} // namespace corvex::run
