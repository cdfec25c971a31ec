// The read of the calibration-word modules on a whole PIC16F887, "QX-BRD887" and PIC16F917:
// a written chip read back into cleared buffers, the panel's words, device ID and revision,
// the calibration selectors showing the chip's factory values, the erased test without the
// calibration words, and what a new device selection does to the selectors.
#include "families/midrange14/AreaReads.h"
#include "families/midrange14/ConfigSpace.h"
#include "ui/ops/OperationBench.h"
#include "ui/ops/OperationFrame.h"

#include "FamilyBench.h"
#include "run/MainCommandClosing.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvex::families::midrange14 {
namespace {

struct Device {
    const char* name;
    const Profile* profile;
    const char* configWord2; // Text_Config2 after the read
    const char* deviceId;
    // The selectors' texts after the read of the factory calibration: FCAL, POR, BOR, and LVD
    // on the PIC16F91x.
    std::vector<std::string> selectors;
};

std::vector<std::string> selectorTexts(ui::frmMain& main, const Profile& profile) {
    if (profile.calibration.page == SelectorPage::Page)
        return {main.Combo_FCAL.Text(), main.Combo_POR.Text(), main.Combo_BOR.Text()};
    return {main.Combo_FCAL_91X.Text(), main.Combo_POR_91X.Text(), main.Combo_BOR_91X.Text(),
            main.Combo_LVD_91X.Text()};
}

void PrintTo(const Device& d, std::ostream* os) {
    *os << d.name;
}

class CalibrationWordRead : public ::testing::TestWithParam<Device> {};

// Every program word, EEPROM location, ID word and configuration word written on the chip
// comes back into buffers cleared before the read.
TEST_P(CalibrationWordRead, WrittenChipIntoClearedBuffers) {
    const Device& d = GetParam();
    test::FamilyBench bench(d.name, *d.profile);
    App& app = bench.app();
    sim::Chip& chip = bench.chip();
    const auto words = static_cast<std::uint32_t>(app.device.values.PGM_SIZE_WORD);
    const auto locations = static_cast<std::uint32_t>(app.device.values.EEPROM_BYTE);
    ASSERT_EQ(words, 8192u);
    for (std::uint32_t w = 0; w < words; ++w)
        chip.program(w, static_cast<std::uint16_t>((w * 37 + 5) & 0x3FFF));
    for (std::uint32_t k = 0; k < locations; ++k)
        chip.setEeprom(k, static_cast<std::uint8_t>(k ^ 0x5A));
    for (std::uint32_t n = 0; n < 4; ++n)
        chip.program(0x2000 + n, static_cast<std::uint16_t>(0x0100 * n + 0x1A));
    chip.program(0x2007, 0x3FF4);
    if (d.profile->layout.configWords > 1)
        chip.program(0x2008, 0x3EFF);
    std::fill(app.buffers.PGM_Buffer.begin(), app.buffers.PGM_Buffer.end(), 0);
    std::fill(app.buffers.EE_Buffer.begin(), app.buffers.EE_Buffer.end(), 0);
    std::fill(app.buffers.CFG_Image.begin(), app.buffers.CFG_Image.end(), 0);

    Read_All(app, *d.profile);
    run::closeMainCommand(app, run::OperationCommand::Read);
    EXPECT_EQ(bench.status().rfind("読み出し完了。 ", 0), 0u) << bench.status();
    for (std::uint32_t w = 0; w < words; ++w)
        ASSERT_EQ(app.buffers.PGM_Buffer[2 * w] << 8 | app.buffers.PGM_Buffer[2 * w + 1],
                  (w * 37 + 5) & 0x3FFF)
            << w;
    for (std::uint32_t k = 0; k < locations; ++k)
        ASSERT_EQ(app.buffers.EE_Buffer[2 * k + 1], k ^ 0x5A) << k;
    const auto image = [&app](std::size_t n) {
        return app.buffers.CFG_Image[2 * n] << 8 | app.buffers.CFG_Image[2 * n + 1];
    };
    for (std::size_t n = 0; n < 4; ++n)
        EXPECT_EQ(image(n), 0x0100 * n + 0x1A) << n;
    EXPECT_EQ(image(7), 0x3FF4);
    auto& main = bench.main();
    EXPECT_EQ(main.Text_ID1.Text(), "001A");
    EXPECT_EQ(main.Text_ID4.Text(), "031A");
    EXPECT_EQ(main.Text_ID.Text(), "AAAA");
    EXPECT_EQ(main.Text_Config1.Caption(), "3FF4");
    EXPECT_EQ(main.Text_Config2.Caption(), d.configWord2);
    EXPECT_EQ(main.Lbl_ID_Dev.Caption(), d.deviceId);
    EXPECT_EQ(main.Lbl_ID_Rev.Caption(), "005");
    EXPECT_EQ(selectorTexts(main, *d.profile), d.selectors);
    EXPECT_FALSE(app.link.MSCom.PortOpen());
}

// A chip erased but for its factory calibration reads as erased: the calibration words do not
// take part in the erased test (the blank check leaves them out too). The board sends each
// EEPROM location's high byte as 0, so the device here is one without EEPROM.
TEST_P(CalibrationWordRead, ErasedChipWithFactoryCalibration) {
    const Device& d = GetParam();
    test::FamilyBench bench(d.name, *d.profile);
    App& app = bench.app();
    EXPECT_EQ(Read_CFG(app, *d.profile), "OK");
    EXPECT_EQ(app.run.boardAnds.CFG_And_Hi, 0x3F);
    EXPECT_EQ(app.run.boardAnds.CFG_And_Lo, 0xFF);
    auto& v = app.device.values;
    v.PGM_SIZE_WORD = 8;
    v.EEPROM_BYTE = 0;
    Read_All(app, *d.profile);
    run::closeMainCommand(app, run::OperationCommand::Read);
    EXPECT_EQ(bench.status().rfind("読み出し完了。　デバイスは消去されています。 ", 0), 0u)
        << bench.status();
    EXPECT_EQ(selectorTexts(bench.main(), *d.profile), d.selectors);
}

// The whole data EEPROM of an erased chip: the board sends each location as 0x00 and 0xFF, and
// only the data byte counts in the erased test; every location comes into the buffer, whatever
// it held before.
TEST_P(CalibrationWordRead, ErasedChipWithItsEeprom) {
    const Device& d = GetParam();
    test::FamilyBench bench(d.name, *d.profile);
    App& app = bench.app();
    const auto locations = static_cast<std::size_t>(app.device.values.EEPROM_BYTE);
    ASSERT_EQ(locations, 256u);
    app.device.values.PGM_SIZE_WORD = 8;
    app.buffers.EE_Buffer.fill(0x5A);
    Read_All(app, *d.profile);
    run::closeMainCommand(app, run::OperationCommand::Read);
    EXPECT_EQ(bench.status().rfind("読み出し完了。　デバイスは消去されています。 ", 0), 0u)
        << bench.status();
    for (std::size_t k = 0; k < locations; ++k) {
        ASSERT_EQ(app.buffers.EE_Buffer[2 * k], 0x00) << k;
        ASSERT_EQ(app.buffers.EE_Buffer[2 * k + 1], 0xFF) << k;
    }
    EXPECT_EQ(app.buffers.EE_Buffer[2 * locations], 0x5A);
    EXPECT_EQ(app.run.boardAnds.EE_And_Lo, 0xFF);
}

INSTANTIATE_TEST_SUITE_P(
    Modules, CalibrationWordRead,
    ::testing::Values(
        // 0x215A: FCAL +5, POR 011, BOR 010.
        Device{"PIC16F887", &PIC16F88X, "3EFF", "104", {"+5", "011 (最小値)", "010"}},
        Device{"QX-BRD887", &QXBRD887, "3EFF", "104", {"+5", "011 (最小値)", "010"}},
        // 0x2153 and 0x3FFC: FCAL +5, POR 10, BOR 011; LVD 100.
        Device{"PIC16F917", &PIC16F91X, "", "138", {"+5", "10", "011", "100 (中央値)"}}),
    [](const ::testing::TestParamInfo<Device>& info) { return test::testNameOf(info.param.name); });

// The PIC16F91x's BOR list has no "000": a calibration word whose BOR field is 0 leaves the
// selector where it was, and composing the word again gives the selector's value.
TEST(CalibrationWordRead, BorZeroOfThePIC16F91xLeavesItsSelector) {
    test::FamilyBench bench("PIC16F917", PIC16F91X);
    bench.chip().program(0x2008, 0x2000);
    auto& main = bench.main();
    main.Combo_BOR_91X.ListIndex = 2; // "101"
    EXPECT_EQ(Read_CFG(bench.app(), PIC16F91X), "OK");
    EXPECT_EQ(main.Combo_FCAL_91X.Text(), "+0  (中央値)");
    EXPECT_EQ(main.Combo_POR_91X.Text(), "00 (最小値)");
    EXPECT_EQ(main.Combo_BOR_91X.Text(), "101");
    composeCalibration(bench.app(), PIC16F91X);
    EXPECT_EQ(bench.app().buffers.CFG_Image[16], 0x20);
    EXPECT_EQ(bench.app().buffers.CFG_Image[17], 0x05);
}

// Every word the selectors can show goes into the selectors and comes out the same: FCAL,
// POR and BOR of the PIC16F88x's calibration word; FCAL, POR and BOR (1 to 7) of the
// PIC16F91x's first word and LVD of its second.
TEST(CalibrationWordRead, EveryWordTheSelectorsShowComesBack) {
    struct Case {
        const char* device;
        const Profile* profile;
        int porValues, borFrom;
    };
    for (const Case& c :
         {Case{"PIC16F887", &PIC16F88X, 8, 0}, Case{"PIC16F917", &PIC16F91X, 4, 1}}) {
        test::FamilyBench bench(c.device, *c.profile);
        App& app = bench.app();
        auto& image = app.buffers.CFG_Image;
        const std::size_t first = c.profile->layout.firstCalibrationWord;
        const auto put = [&image](std::size_t n, unsigned word) {
            image[2 * n] = static_cast<std::uint8_t>(word >> 8);
            image[2 * n + 1] = static_cast<std::uint8_t>(word);
        };
        for (unsigned fcal = 0; fcal < 128; ++fcal)
            for (unsigned por = 0; por < static_cast<unsigned>(c.porValues); ++por)
                for (unsigned bor = static_cast<unsigned>(c.borFrom); bor < 8; ++bor) {
                    const unsigned word = 0x2000 | fcal << 6 | por << 3 | bor;
                    const unsigned lvd = (fcal + bor) & 7;
                    put(first, word);
                    put(first + 1, 0x3FF8 | lvd);
                    showCalibration(app, *c.profile);
                    put(first, 0);
                    put(first + 1, 0);
                    composeCalibration(app, *c.profile);
                    ASSERT_EQ(image[2 * first] << 8 | image[2 * first + 1], word) << c.device;
                    if (c.profile->calibration.second == Word2::LvdOnly) {
                        ASSERT_EQ(image[2 * first + 2] << 8 | image[2 * first + 3], 0x3FF8 | lvd);
                    }
                }
    }
}

// Selecting the device again between a read and a programming run sets the selectors back to
// their defaults: the chip's values read are gone from them, and a run that writes the
// selectors' values writes the defaults.
TEST(CalibrationWordRead, ReselectingTheDeviceResetsTheSelectors) {
    test::OperationBench bench("PIC16F887");
    App& app = bench.app();
    auto& main = app.frmMain();
    ui::runMainCommand(app, run::OperationCommand::Read);
    EXPECT_EQ(main.Combo_FCAL.Text(), "+5");
    EXPECT_EQ(main.Combo_POR.Text(), "011 (最小値)");
    const auto list = app.device.Device_List;
    const auto index = [&list](const char* name) {
        return static_cast<int>(std::find(list.begin(), list.end(), name) - list.begin());
    };
    main.Combo_device.ListIndex = index("PIC16F684");
    main.Combo_device.ListIndex = index("PIC16F887");
    EXPECT_EQ(main.Combo_FCAL.Text(), "+0  (中央値)");
    EXPECT_EQ(main.Combo_POR.Text(), "000 (中央値)");
    EXPECT_EQ(main.Combo_BOR.Text(), "000 (中央値)");
    composeCalibration(app, PIC16F88X);
    EXPECT_EQ(app.buffers.CFG_Image[18], 0x20);
    EXPECT_EQ(app.buffers.CFG_Image[19], 0x00);
}

} // namespace
} // namespace corvex::families::midrange14
