#include "device/ops/DeviceInfoRead.h"

#include "app/App.h"
#include "device/model/DeviceFileTexts.h"
#include "device/model/DeviceValueMapping.h"
#include "device/model/DeviceViewLayout.h"
#include "device/ops/ConfigGrid.h"
#include "device/ops/SocketPicture.h"

#include <filesystem>

namespace corvex {

namespace texts = devicefile;

DeviceFileResult<DeviceDescription> readDeviceFromFile(DeviceFileCache& cache,
                                                       const std::string& iniPath,
                                                       const std::string& deviceName,
                                                       bool cfgReadFlag) {
    using Result = DeviceFileResult<DeviceDescription>;
    if (deviceName.empty())
        return Result::fail(texts::deviceNotFound(deviceName));
    const auto file = cache.read(iniPath);
    switch (file.status) {
    case DeviceFileBytes::Status::Missing:
    case DeviceFileBytes::Status::Unreadable:
        return Result::fail(texts::fileUnreadable(iniPath));
    case DeviceFileBytes::Status::TooLarge:
        return Result::fail(texts::fileTooLarge(MaxDeviceFileBytes));
    case DeviceFileBytes::Status::Read:
        break;
    }
    return readDeviceDescription(*file.index, deviceName, cfgReadFlag);
}

DeviceFileResult<DeviceDescription> readProgramFolderDevice(App& app,
                                                            const std::string& deviceName) {
    auto& device = app.device;
    const std::string iniPath =
        (std::filesystem::path(app.folders().program) / texts::FileName).string();
    return readDeviceFromFile(device.file, iniPath, deviceName, device.values.config.CFG_Read_Flag);
}

std::string selectionMessage(const DeviceFileError& error) {
    std::string text = std::string(texts::SelectFailed) + "\r　" + error.reason;
    if (error.line > 0)
        text += "\r　" + texts::lineNote(error.line);
    return text;
}

namespace Mod_HFGrid {

namespace {

std::uint8_t byteAt(std::int32_t value, int shift) {
    return static_cast<std::uint8_t>((value >> shift) & 0xFF);
}

void setGridsVisible(ui::frmMain& window, bool visible) {
    window.HFGrid.each([&](int, forms::FlexGrid& grid) { grid.Visible = visible; });
}

// What the description changes on the main window.
void showDescription(App& app, const DeviceDescription& description) {
    auto& window = app.frmMain();
    const auto layout = deviceViewLayout(description.values);
    window.Label_pm_size.Caption = layout.Label_pm_size;
    window.RichTxtPgmMem.Height = layout.RichTxtPgmMem_Height;
    window.rText_EepromMem.Visible = layout.eepromShown;
    window.Label4.Visible = layout.eepromShown;
    window.Label_ed_size.Visible = layout.eepromShown;
    if (layout.eepromShown)
        window.Label_ed_size.Caption = layout.Label_ed_size;
    else
        window.rText_EepromMem.Text = "";
    if (description.packageRow)
        showPackage(app.frmBoard(), description.values.PACKAGE);
    if (description.jumperRow)
        showJumper(app.frmBoard(), description.values.JP2);
    if (description.values.CONFIG_Present[1])
        window.Text_Config1.Caption = layout.Text_Config1;
    if (!description.values.CALIB.empty())
        window.Text_Calib_Data.Text = description.values.Calib_Data_Text;
    for (int n = 1; n <= ConfigWordCount; ++n) {
        const auto& options = description.Grid_Options[n];
        for (std::size_t row = 0; row < options.size(); ++row)
            window.HFGrid[n].TextMatrix(static_cast<int>(row) + 1, 0) = options[row];
    }
    if (description.endedByOtherCaseEnd) {
        GridMoves moving(app);
        window.HFGrid.each([](int, forms::FlexGrid& grid) {
            grid.Col = 1;
            grid.Row = grid.Rows - 1;
            grid.Visible = true;
        });
    }
}

void selectDescription(App& app, DeviceDescription description) {
    showDescription(app, description);
    auto& device = app.device;
    device.values = std::move(description.values);
    device.Device_Section = std::move(description.Device_Section);
    device.CMT_Table = std::move(description.CMT_Table);
    device.Grid_Options = std::move(description.Grid_Options);

    const auto& values = device.values;
    auto& buffers = app.buffers;
    buffers.LastAddressOfUserCodeForPIC18_Word = values.PGM_SIZE_WORD;
    buffers.LastAddressOfUserDataForPIC18_Byte = values.EEPROM_BYTE;
    for (int n = 1; n <= ConfigWordCount; ++n) {
        if (!values.CONFIG_Present[n])
            continue;
        const std::int32_t word = values.config.CFG_Value[n];
        buffers.CFG_Bytes[2 * (n - 1)] = byteAt(word, 0);
        buffers.CFG_Bytes[2 * (n - 1) + 1] = byteAt(word, 8);
        if (n == 1) {
            buffers.CFG_Image[14] = byteAt(word, 8);
            buffers.CFG_Image[15] = byteAt(word, 0);
        }
    }
}

// Nothing of a refused device stays selected; whether the words came from a chip is not the
// description's to change.
void selectNothing(App& app) {
    auto& device = app.device;
    const bool cfgReadFlag = device.values.config.CFG_Read_Flag;
    device.Device_Name.clear();
    device.values = DeviceValues{};
    device.values.config.CFG_Read_Flag = cfgReadFlag;
    device.Device_Section = {};
    device.CMT_Table.clear();
    device.Grid_Options = {};
    app.buffers.LastAddressOfUserCodeForPIC18_Word = 0;
    app.buffers.LastAddressOfUserDataForPIC18_Byte = 0;
}

} // namespace

void Device_Info_Read(App& app) {
    auto& device = app.device;
    device.Ini_Error = 0;
    device.Ini_Error_Msg.clear();
    setGridsVisible(app.frmMain(), false);
    auto read = readProgramFolderDevice(app, device.Device_Name);
    if (read) {
        selectDescription(app, std::move(*read.value));
        return;
    }
    setGridsVisible(app.frmMain(), true);
    device.Ini_Error = -1;
    device.Ini_Error_Msg = read.error.reason;
    selectNothing(app);
    app.host().MsgBox(selectionMessage(read.error), forms::vbCritical,
                      std::string(texts::SelectTitle));
}

} // namespace Mod_HFGrid

} // namespace corvex
