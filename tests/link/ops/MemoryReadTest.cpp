#include "link/ops/MemoryRead.h"

#include "support/ChipBench.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace corvex;
using test::ChipBench;

namespace {

// Three upper-case hexadecimal digits of value.
std::string hex3(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "%03X", value & 0xFFF);
    return text;
}

// One device of each algorithm key the board reads.
const char* const kDevices[] = {
    "PIC10F200", "PIC12C508",   "PIC16C54",   "PIC16C55",   "PIC12C672", "PIC12F629",
    "PIC16C62A", "PIC16C715",   "PIC12F609",  "PIC16F818",  "PIC16F87",  "PIC16F873A",
    "QX-BRD877", "PIC18F13K50", "PIC18F1220", "PIC18F2455",
};

// Fills every program, ID and EEPROM cell of the chip with a pattern of its own address.
void fillChip(sim::Chip& chip) {
    const bool pic18 = chip.core() == sim::Core::Pic18;
    for (std::uint32_t a = 0; a < chip.programCells(); ++a)
        chip.set(a, static_cast<std::uint16_t>((a * 0x1235u + 0x2A) & chip.cellMask()));
    for (std::uint32_t j = 0; j < (pic18 ? 8u : 4u); ++j)
        chip.set(chip.idAddress() + j, static_cast<std::uint16_t>((j * 3 + 1) & chip.cellMask()));
    for (std::uint32_t n = 0; n < chip.eepromSize(); ++n)
        chip.setEeprom(n, static_cast<std::uint8_t>(n * 7 + 5));
}

class ReadEachKey : public testing::TestWithParam<const char*> {};

} // namespace

TEST_P(ReadEachKey, ProgramMemoryEepromAndConfigurationComeBackAsTheChipHoldsThem) {
    ChipBench bench(GetParam());
    sim::Chip& chip = bench.chip();
    fillChip(chip);
    App& app = bench.app();
    const bool pic18 = chip.core() == sim::Core::Pic18;

    ASSERT_EQ(Mod_MCU::Read_PGM(app), "OK") << bench.status();
    const auto& pgm = app.buffers.PGM_Buffer;
    if (pic18) {
        for (std::uint32_t a = 0; a < chip.programCells(); ++a)
            ASSERT_EQ(pgm[a ^ 1u], chip.read(a)) << "address " << a;
    } else {
        for (std::uint32_t w = 0; w < chip.programCells(); ++w)
            ASSERT_EQ(pgm[2 * w] << 8 | pgm[2 * w + 1], chip.read(w)) << "word " << w;
    }

    const link::StepResult eeprom = Mod_MCU::Read_EE(app);
    if (chip.eepromSize() == 0) {
        EXPECT_EQ(eeprom, "--");
    } else {
        ASSERT_EQ(eeprom, "OK") << bench.status();
        for (std::uint32_t n = 0; n < chip.eepromSize(); ++n)
            ASSERT_EQ(app.buffers.EE_Buffer[pic18 ? n : 2 * n + 1], chip.readEeprom(n));
    }

    const link::StepResult configuration = Mod_MCU::Read_CFG(app);
    EXPECT_TRUE(app.device.values.config.CFG_Read_Flag);
    if (pic18) {
        EXPECT_EQ(configuration, std::nullopt) << bench.status();
        for (std::uint32_t j = 0; j < 8; ++j)
            EXPECT_EQ(app.buffers.ID_Buffer[j], chip.read(chip.idAddress() + j));
        for (std::uint32_t j = 0; j < 14; ++j)
            EXPECT_EQ(app.buffers.CFG_Bytes[j], chip.read(chip.configAddress() + j));
    } else {
        ASSERT_EQ(configuration, "OK") << bench.status();
        const auto& image = app.buffers.CFG_Image;
        EXPECT_EQ(image[14] << 8 | image[15],
                  chip.read(chip.configAddress()) |
                      (chip.model().algorithm == "EPROM2" ? 0xC000 : 0));
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, ReadEachKey, testing::ValuesIn(kDevices));

TEST(PicEighteenReadBlocks, CoverTheMemoryWithoutSkippingOrReadingPastIt) {
    struct Case {
        std::size_t words;
        std::vector<std::size_t> lengths;
    };
    const Case cases[] = {
        {0, {}},
        {2048, {4096}}, // half a block: the rounded count would read none
        {4096, {8192}},
        {6144, {8192, 4096}}, // one and a half: the rounded count would read two whole blocks
        {12288, {8192, 8192, 8192}},
        {65536, std::vector<std::size_t>(16, 8192)},
    };
    for (const Case& c : cases) {
        const auto blocks = link::pic18ReadBlocks(c.words);
        ASSERT_EQ(blocks.size(), c.lengths.size()) << c.words;
        for (std::size_t k = 0; k < blocks.size(); ++k) {
            EXPECT_EQ(blocks[k].first, k * 8192);
            EXPECT_EQ(blocks[k].length, c.lengths[k]);
        }
    }
}

TEST(ReadProgram, FourteenBitExchangeOnTheWire) {
    ChipBench bench("PIC16F84A");
    bench.app().device.values.PGM_SIZE_WORD = 24; // 49 bytes: "@" at 16, 32 and 48
    EXPECT_EQ(Mod_MCU::Read_PGM(bench.app()), "OK");
    EXPECT_EQ(bench.sent(), std::string("Nrsp\x00\x18@@@", 9));
}

TEST(ReadProgram, TwelveBitCountsTheConfigurationAndIdWordsAndKeepsThem) {
    ChipBench bench("PIC12C508");
    sim::Chip& chip = bench.chip();
    for (std::uint32_t j = 0; j < 4; ++j)
        chip.set(chip.idAddress() + j, static_cast<std::uint16_t>(j + 1));
    chip.set(chip.configAddress(), 0x0FEA);
    App& app = bench.app();
    ASSERT_EQ(Mod_MCU::Read_PGM(app), "OK");
    // 512 words + 5: 0x0205.
    EXPECT_EQ(bench.sent().substr(0, 6), std::string("nrsp\x02\x05", 6));
    EXPECT_EQ(app.buffers.ID_Text, "1234");
    EXPECT_EQ(app.frmMain().Text_ID.Text(), "1234");
    EXPECT_EQ(app.buffers.CFG_Image[14], 0x0F);
    EXPECT_EQ(app.buffers.CFG_Image[15], 0xEA);
    EXPECT_EQ(app.run.boardAnds.CFG_And_Lo, 0xEA);
}

TEST(ReadProgram, CalibrationWordIsKeptShownAndLeftOutOfTheAnd) {
    ChipBench bench("PIC12F629");
    sim::Chip& chip = bench.chip();
    const std::uint32_t last = chip.programCells() - 1;
    chip.set(last, 0x3448);
    App& app = bench.app();
    ASSERT_EQ(Mod_MCU::Read_PGM(app), "OK");
    EXPECT_EQ(app.device.values.CALIB, "retlw 0x48");
    EXPECT_EQ(app.frmMain().Text_Calib_Data.Text(), "48");
    EXPECT_EQ(app.run.kept.Calib_Word_Hi, 0x34);
    EXPECT_EQ(app.run.kept.Calib_Word_Lo, 0x48);
    EXPECT_EQ(app.buffers.PGM_Buffer[2 * last], 0x34);
    // The rest of the chip is erased: the AND does not see the calibration word.
    EXPECT_EQ(app.run.boardAnds.PGM_And_Hi, 0x3F);
    EXPECT_EQ(app.run.boardAnds.PGM_And_Lo, 0xFF);
}

TEST(ReadProgram, PicEighteenBlocksGoOutWithTheirAddresses) {
    ChipBench bench("PIC18F14K50"); // 16 KiB: two blocks
    ASSERT_EQ(Mod_MCU::Read_PGM(bench.app()), "OK");
    std::string sent = bench.sent();
    std::erase(sent, '@');
    EXPECT_EQ(sent, std::string("nXrsp\x00\x00\x01\x00\x20\x00"
                                "Xrsp\x00\x20\x01\x00\x20\x00",
                                21));
}

TEST(ReadFailures, EachReadReportsASilentBoardOrAMissingEndMarkAndStoresNothing) {
    struct Case {
        const char* device;
        const char* command;
        bool silent;
        link::StepResult (*procedure)(App&);
        const char* status;
    };
    const Case cases[] = {
        {"PIC12C508", "rsp", false, Mod_MCU::Read_PGM,
         "プログラムメモリ読み出し失敗。　　終了コードを受信できませんでした。"},
        {"PIC16F84A", "rsp", false, Mod_MCU::Read_PGM,
         "プログラムメモリ読み出しブランクチェック失敗。　　終了コードを受信できませんでした。"},
        {"PIC16F84A", "rsp", true, Mod_MCU::Read_PGM,
         "プログラムメモリ読み出し失敗。　　読み出しデータ不足。"},
        {"PIC18F13K50", "Xrsp", true, Mod_MCU::Read_PGM,
         "プログラムメモリ読み出し失敗。　　読み出しデータ不足。"},
        {"PIC16F84A", "rsd", true, Mod_MCU::Read_EE,
         "ＥＥＰＲＯＭデータメモリ読み出し失敗。　　読み出しデータ不足。"},
        {"PIC16F84A", "rsd", false, Mod_MCU::Read_EE,
         "ＥＥＰＲＯＭデータメモリ読み出し失敗。　　終了コードを受信できませんでした。"},
        {"PIC18F13K50", "Xrsd", false, Mod_MCU::Read_EE,
         "ＥＥＰＲＯＭデータメモリ読み出し失敗。　　終了コードを受信できませんでした。"},
        {"PIC12C508", "rsp", true, Mod_MCU::Read_CFG,
         "コンフィギュレーションワード読み出し失敗。　　読み出しデータ不足。"},
        {"PIC16F84A", "rsc", false, Mod_MCU::Read_CFG,
         "コンフィギュレーションワード読み出し失敗。　　終了コードを受信できませんでした。"},
        {"PIC16F87", "rsc", true, Mod_MCU::Read_CFG,
         "コンフィギュレーションワード読み出し失敗。　　読み出しデータ不足。"},
        {"PIC18F13K50", "Xrsp", true, Mod_MCU::Read_CFG,
         "コンフィギュレーションワード読み出し失敗。　　読み出しデータ不足。"},
    };
    for (const Case& c : cases) {
        ChipBench bench(c.device);
        bench.board().inject(c.silent ? sim::Fault::silence(c.command)
                                      : sim::Fault::wrongEndMark(c.command, {'#'}));
        App& app = bench.app();
        app.buffers.PGM_Buffer[0] = 0x5A;
        app.buffers.EE_Buffer[1] = 0x5A;
        app.buffers.CFG_Image[15] = 0x5A;
        EXPECT_EQ(c.procedure(app), "NG") << c.device << " " << c.command;
        EXPECT_EQ(bench.status(), std::string(c.status) + " ") << c.device << " " << c.command;
        EXPECT_EQ(app.buffers.PGM_Buffer[0], 0x5A);
        EXPECT_EQ(app.buffers.EE_Buffer[1], 0x5A);
        EXPECT_EQ(app.buffers.CFG_Image[15], 0x5A);
    }
}

TEST(ReadEeprom, DevicesWithoutEepromSendNothing) {
    struct Case {
        const char* device;
        const char* status;
    };
    const Case cases[] = {
        {"PIC10F200", "10F2xx,12F50xは、ＥＥＰＲＯＭデータメモリを内蔵していません。"},
        {"PIC16C62A", "ＯＴＰ版は、ＥＥＰＲＯＭデータメモリを内蔵していません。"},
    };
    for (const Case& c : cases) {
        ChipBench bench(c.device);
        EXPECT_EQ(Mod_MCU::Read_EE(bench.app()), "--");
        EXPECT_EQ(bench.status(), std::string(c.status) + " ");
        EXPECT_EQ(bench.sent(), "");
    }
}

TEST(ReadConfiguration, FourteenBitDeviceIdAndBandGapOnThePanel) {
    ChipBench bench("PIC12F629");
    App& app = bench.app();
    ASSERT_EQ(Mod_MCU::Read_CFG(app), "OK");
    EXPECT_EQ(bench.sent(), std::string("nrsc\x00\x08@", 7));
    const sim::Chip& chip = bench.chip();
    const unsigned id = chip.read(chip.deviceIdAddress());
    EXPECT_EQ(app.frmMain().Lbl_ID_Dev.Caption(), hex3(id / 32));
    EXPECT_EQ(app.frmMain().Lbl_ID_Rev.Caption(), hex3(id & 0x1F));
    const unsigned config = chip.read(chip.configAddress());
    EXPECT_EQ(app.frmMain().Text_BG.Text(), std::to_string((config >> 12) & 3));
}

TEST(ReadConfiguration, PicEighteenIdConfigurationAndDeviceId) {
    ChipBench bench("PIC18F13K50");
    sim::Chip& chip = bench.chip();
    const std::uint8_t ids[] = {0xFF, 0xA5, 0, 0, 0, 0, 0, 0};
    for (std::uint32_t j = 0; j < 8; ++j)
        chip.set(chip.idAddress() + j, ids[j]);
    App& app = bench.app();
    EXPECT_EQ(Mod_MCU::Read_CFG(app), std::nullopt);
    EXPECT_EQ(app.frmMain().Text_ID.Text(), "F5000000");
    const unsigned low = chip.read(chip.deviceIdAddress());
    const unsigned high = chip.read(chip.deviceIdAddress() + 1);
    EXPECT_EQ(app.frmMain().Label_DEV_id.Caption(), "0x" + hex3((high << 8 | low) / 32));
    EXPECT_EQ(app.frmMain().Label_DEV_rev.Caption(), "0x" + hex3(low & 0x1F));
    const auto& value = app.device.values.config.CFG_Value;
    EXPECT_EQ(value[1], chip.read(chip.configAddress() + 1) << 8 | chip.read(chip.configAddress()));
}
