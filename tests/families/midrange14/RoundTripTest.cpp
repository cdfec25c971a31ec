// Erase, blank check, write and read back, one device of each module on the emulated board,
// cut down to sixteen program words and four EEPROM locations; the chip's calibration words
// kept when the main window says to use them, and lost and written back from the selectors
// when it does not.
#include "families/midrange14/AreaReads.h"
#include "families/midrange14/AreaWrites.h"
#include "families/midrange14/BlankChecks.h"
#include "families/midrange14/ConfigSpace.h"
#include "families/midrange14/Erase.h"

#include "FamilyBench.h"
#include "run/MainCommandClosing.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvex::families::midrange14 {
namespace {

struct Device {
    const char* name;
    const Profile* profile;
    std::int32_t eeprom;
    std::vector<std::uint16_t> calibration; // the factory words
};

class RoundTrip : public ::testing::TestWithParam<Device> {
protected:
    void SetUp() override {
        const Device& d = GetParam();
        bench = std::make_unique<test::FamilyBench>(d.name, *d.profile);
        auto& v = bench->app().device.values;
        v.PGM_SIZE_WORD = 16;
        v.EEPROM_BYTE = d.eeprom;
        // A chip that holds an older program, protected.
        sim::Chip& chip = bench->chip();
        for (std::uint32_t w = 0; w < 16; ++w)
            chip.program(w, 0x0000);
        chip.program(0x2007, 0x0000);
        for (std::uint32_t k = 0; k < chip.eepromSize(); ++k)
            chip.setEeprom(k, 0x00);
    }

    std::vector<std::uint16_t> calibrationWords() {
        std::vector<std::uint16_t> words;
        for (std::size_t i = 0; i < GetParam().calibration.size(); ++i)
            words.push_back(bench->chip().read(0x2008 + static_cast<std::uint32_t>(i)));
        return words;
    }

    // Erases the chip, checks it blank, writes new contents and reads them back.
    void eraseBlankWriteRead() {
        const Device& d = GetParam();
        App& app = bench->app();
        EXPECT_EQ(Chip_Erase(app, *d.profile), "OK");
        Blank_All(app, *d.profile);
        run::closeMainCommand(app, run::OperationCommand::Blank);
        EXPECT_EQ(bench->status().rfind("デバイスは消去されています。", 0), 0u);
        EXPECT_TRUE(bench->host().boxes.empty());
        app.link.MSCom.setPortOpen(true);

        std::vector<std::uint8_t> program(32), eeprom(2 * static_cast<std::size_t>(d.eeprom));
        for (std::size_t w = 0; w < 16; ++w) {
            program[2 * w] = static_cast<std::uint8_t>(w & 0x3F);
            program[2 * w + 1] = static_cast<std::uint8_t>(0xF0 - w);
        }
        for (std::size_t k = 0; k < eeprom.size(); k += 2)
            eeprom[k + 1] = static_cast<std::uint8_t>(0x11 * (k + 1));
        std::copy(program.begin(), program.end(), app.buffers.PGM_Buffer.begin());
        std::copy(eeprom.begin(), eeprom.end(), app.buffers.EE_Buffer.begin());
        EXPECT_EQ(Write_PGM(app, *d.profile), "OK");
        EXPECT_EQ(Write_EE(app, *d.profile), d.eeprom == 0 ? "--" : "OK");

        std::fill_n(app.buffers.PGM_Buffer.begin(), 32, 0);
        std::fill_n(app.buffers.EE_Buffer.begin(), eeprom.size(), 0);
        EXPECT_EQ(Read_PGM(app, *d.profile), "OK");
        EXPECT_EQ(Read_EE(app, *d.profile), d.eeprom == 0 ? "--" : "OK");
        EXPECT_TRUE(std::equal(program.begin(), program.end(), app.buffers.PGM_Buffer.begin()));
        EXPECT_TRUE(std::equal(eeprom.begin(), eeprom.end(), app.buffers.EE_Buffer.begin()));
    }

    std::unique_ptr<test::FamilyBench> bench;
};

TEST_P(RoundTrip, CalibrationKeptWithTheChipsOwn) {
    bench->main().Chk_12F_CalibData_Select.Value = forms::vbChecked;
    eraseBlankWriteRead();
    EXPECT_EQ(calibrationWords(), GetParam().calibration);
}

TEST_P(RoundTrip, CalibrationErasedAndWrittenBackFromTheSelectors) {
    const Device& d = GetParam();
    App& app = bench->app();
    bench->main().Chk_12F_CalibData_Select.Value = forms::vbUnchecked;
    // The selectors take the chip's calibration from a configuration read.
    EXPECT_EQ(Read_CFG(app, *d.profile), "OK");
    eraseBlankWriteRead();
    EXPECT_EQ(calibrationWords(), std::vector<std::uint16_t>(d.calibration.size(), 0x3FFF));
    EXPECT_EQ(Write_CFG(app, *d.profile), "OK");
    EXPECT_EQ(calibrationWords(), d.calibration);
}

INSTANTIATE_TEST_SUITE_P(Modules, RoundTrip,
                         ::testing::Values(Device{"PIC16F684", &PIC16F6XX, 4, {0x2152}},
                                           Device{"PIC12F635", &PIC1XF63X, 4, {0x2152, 0x3FDD}},
                                           Device{"PIC12F609", &PIC12F609, 0, {0x3F7F}}),
                         [](const ::testing::TestParamInfo<Device>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace corvex::families::midrange14
