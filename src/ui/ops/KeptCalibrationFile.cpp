#include "ui/ops/KeptCalibrationFile.h"

#include "app/App.h"
#include "core/model/GeneralDate.h"
#include "platform/FileIo.h"

#include <filesystem>

namespace corvex::ui {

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
    return {.status = Status::Kept, .kept = std::move(read.kept)};
}

KeptCalibrationSave saveKeptCalibration(App& app, const CalibrationValues& values) {
    const std::string path = keptCalibrationPath(app);
    if (path.empty())
        return KeptCalibrationSave::NoWorkFolder;
    const bool saved =
        platform::replaceFile(path, keptCalibrationText({
                                        .device = app.device.Device_Name,
                                        .savedAt = generalDate(app.clock().localNow()),
                                        .values = values,
                                    }));
    return saved ? KeptCalibrationSave::Saved : KeptCalibrationSave::Failed;
}

void forgetKeptCalibration(App& app) {
    const std::string path = keptCalibrationPath(app);
    std::error_code ignored;
    if (!path.empty())
        std::filesystem::remove(path, ignored);
}

} // namespace corvex::ui
