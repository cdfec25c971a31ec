#include "link/ops/ProgramWrite.h"
#include "link/ops/MemoryRead.h"
#include "link/ops/ProgramWriteRows.h"

#include "support/ChipBench.h"

#include <gtest/gtest.h>

using namespace corvex;
using test::ChipBench;

namespace {

// One device of each algorithm key the board programs.
const char* const kDevices[] = {
    "PIC12C508",  "PIC16C54",  "PIC16C55",    "PIC12C672",  "PIC12F629",
    "PIC16C62A",  "PIC16C715", "PIC12F609",   "PIC16F818",  "PIC16F87",
    "PIC16F873A", "QX-BRD877", "PIC18F13K50", "PIC18F1220", "PIC18F2455",
};

// A pattern of its own in every program word of the buffer (PIC18: every byte).
void fillBuffer(App& app, std::size_t cells, std::uint16_t mask, bool pic18) {
    auto& pgm = app.buffers.PGM_Buffer;
    for (std::size_t a = 0; a < cells; ++a) {
        const auto value = static_cast<std::uint16_t>((a * 0x2B7u + 0x15) & mask);
        if (pic18) {
            pgm[a ^ 1u] = static_cast<std::uint8_t>(value);
        } else {
            pgm[2 * a] = static_cast<std::uint8_t>(value >> 8);
            pgm[2 * a + 1] = static_cast<std::uint8_t>(value);
        }
    }
}

class ProgramEachKey : public testing::TestWithParam<const char*> {};

} // namespace

TEST_P(ProgramEachKey, ProgramThenReadGivesTheBufferBack) {
    ChipBench bench(GetParam());
    sim::Chip& chip = bench.chip();
    App& app = bench.app();
    const bool pic18 = chip.core() == sim::Core::Pic18;
    const std::size_t cells = chip.programCells();
    // The calibration word of a calibrated part is the chip's own: leave it out.
    const std::size_t compared = app.device.values.CALIB.empty() || pic18 ? cells : cells - 1;
    fillBuffer(app, compared, chip.cellMask(), pic18);
    if (!app.device.values.CALIB.empty()) {
        const std::uint16_t calib = chip.read(static_cast<std::uint32_t>(cells - 1));
        app.buffers.PGM_Buffer[2 * cells - 2] = static_cast<std::uint8_t>(calib >> 8);
        app.buffers.PGM_Buffer[2 * cells - 1] = static_cast<std::uint8_t>(calib);
    }
    const std::vector<std::uint8_t> written(app.buffers.PGM_Buffer.begin(),
                                            app.buffers.PGM_Buffer.begin() + 2 * cells);

    ASSERT_EQ(Mod_MCU::Write_PGM(app), "OK") << bench.status();
    EXPECT_EQ(bench.status(), "プログラムメモリのプログラミングに成功しました。 ");

    std::fill(app.buffers.PGM_Buffer.begin(), app.buffers.PGM_Buffer.end(), 0);
    ASSERT_EQ(Mod_MCU::Read_PGM(app), "OK") << bench.status();
    for (std::size_t i = 0; i < (pic18 ? cells : 2 * compared); ++i)
        ASSERT_EQ(app.buffers.PGM_Buffer[i], written[i]) << "byte " << i;
}

INSTANTIATE_TEST_SUITE_P(Devices, ProgramEachKey, testing::ValuesIn(kDevices));

TEST(ProgramWrite, TwelveBitStreamSendsTheConfigurationWordUnprotectedAndTheIdWordsLast) {
    ChipBench bench("PIC16C54");
    App& app = bench.app();
    app.device.values.PGM_SIZE_WORD = 2; // a short stream to read on the wire
    app.device.values.CP = 0x0008;
    app.buffers.CFG_Image[14] = 0x0F;
    app.buffers.CFG_Image[15] = 0xE0;
    const std::uint8_t ids[] = {0, 1, 0, 2, 0, 3, 0, 4};
    std::copy(std::begin(ids), std::end(ids), app.buffers.CFG_Image.begin());
    app.buffers.PGM_Buffer[0] = 0x0A;
    app.buffers.PGM_Buffer[1] = 0xBC;
    app.buffers.PGM_Buffer[2] = 0x0D;
    app.buffers.PGM_Buffer[3] = 0xEF;
    EXPECT_EQ(Mod_MCU::Write_PGM(app), "OK");
    EXPECT_EQ(bench.sent(),
              bench.mode() + std::string("wps\x00\x07"
                                         "\x0F\xE8\x0A\xBC\x0D\xEF\x00\x01\x00\x02\x00\x03\x00\x04",
                                         19));
}

TEST(ProgramWrite, FourteenBitStreamSendsTheCountThenEachWordOnItsRequest) {
    ChipBench bench("PIC16F84A");
    App& app = bench.app();
    app.device.values.PGM_SIZE_WORD = 2;
    const std::uint8_t words[] = {0x12, 0x34, 0x05, 0x67};
    std::copy(std::begin(words), std::end(words), app.buffers.PGM_Buffer.begin());
    EXPECT_EQ(Mod_MCU::Write_PGM(app), "OK");
    EXPECT_EQ(bench.sent(), bench.mode() + std::string("wef\x00\x02\x12\x34\x05\x67", 9));
}

TEST(ProgramWrite, PicEighteenPanelStreamSendsStartCountAndBlocksLowByteFirst) {
    ChipBench bench("PIC18F13K50"); // 8 KiB: one panel
    App& app = bench.app();
    app.buffers.PGM_Buffer[0] = 0xAB; // word 0 high byte
    app.buffers.PGM_Buffer[1] = 0xCD; // word 0 low byte
    EXPECT_EQ(Mod_MCU::Write_PGM(app), "OK");
    const std::string sent = bench.sent();
    const std::string head = bench.mode() + std::string("Xwep\x00\x00\x00\x00\x00\x02\xCD\xAB", 12);
    ASSERT_EQ(sent.size(), head.size() - 2 + 0x2000);
    EXPECT_EQ(sent.substr(0, head.size()), head);
}

TEST(ProgramWrite, WordCountBeyondTwoBytesSendsNothing) {
    for (const char* device : {"PIC16C54", "PIC16F84A"}) {
        ChipBench bench(device);
        bench.app().device.values.PGM_SIZE_WORD = 0x10000;
        EXPECT_EQ(Mod_MCU::Write_PGM(bench.app()), "NG") << device;
        EXPECT_EQ(bench.status(), "プログラムメモリのプログラミングに失敗しました。 ") << device;
        EXPECT_EQ(bench.sent().find('w'), std::string::npos) << device;
    }
}

TEST(ProgramWrite, ErasedTwelveBitCalibrationWordGetsTheDefaultValue) {
    ChipBench bench("PIC12C508");
    App& app = bench.app();
    app.device.values.CALIB = "movlw 0x3C";
    app.run.kept.Calib_Word_Hi = 0x0F;
    app.run.kept.Calib_Word_Lo = 0xFF;
    Mod_MCU::Write_PGM(app);
    const std::size_t last = 2 * 512 - 2;
    EXPECT_EQ(app.buffers.PGM_Buffer[last], 0x0C);
    EXPECT_EQ(app.buffers.PGM_Buffer[last + 1], 0x3C);
}

TEST(ProgramWrite, FlashZeroLettersFollowTheDeviceName) {
    struct Case {
        const char* name;
        const char* letters;
    };
    const Case cases[] = {{"PIC16F870", "we8"},
                          {"PIC16F628A", "we5"},
                          {"PIC16F716", "we1"},
                          {"PIC16F73", "we1"},
                          {"PIC16F84A", "wef"}};
    for (const Case& c : cases) {
        EXPECT_EQ(link::programLettersOf(pgmtype::Key::FLASH0, c.name), c.letters) << c.name;
    }
}

TEST(ProgramWrite, PanelsCoverTheMemoryAndInterleave) {
    EXPECT_EQ(link::pic18Panels(2047), 1u); // a part of a panel is a panel, not none
    EXPECT_EQ(link::pic18Panels(4096), 1u);
    EXPECT_EQ(link::pic18Panels(16384), 4u);
    std::vector<std::uint8_t> buffer(0x4000);
    buffer[0x0001] = 0xA1; // device byte 0x0000
    buffer[0x2001] = 0xB1; // device byte 0x2000
    buffer[0x0008] = 0xA9; // device byte 0x0009
    const auto blocks = link::panelBlocks(buffer, 2);
    ASSERT_EQ(blocks.size(), 0x4000u);
    EXPECT_EQ(blocks[0], 0xA1);
    EXPECT_EQ(blocks[8], 0xB1);
    EXPECT_EQ(blocks[17], 0xA9);
}

TEST(ProgramWrite, EveryFailureStopsTheStreamWithItsStatus) {
    const std::string failed = "プログラムメモリのプログラミングに失敗しました。";
    const std::string hint = "\r\n念のためデバイスと書き込みのオシレータ設定を確認してください。";
    struct Case {
        const char* device;
        sim::Fault fault;
        std::string status;
    };
    const Case cases[] = {
        {"PIC16C54", sim::Fault::silence("wps"), failed + "  (TMO) " + hint},
        {"PIC16C54", sim::Fault::abortAt("wps", 3, {0x00, 0x00, '@'}), failed + "  (ABT) "},
        {"PIC16C54", sim::Fault::wrongEndMark("wps", {'#'}), failed + "  (EOF) "},
        {"PIC16C54", sim::Fault::noEndMark("wps"), failed + "  (RXO) " + hint},
        {"PIC16F84A", sim::Fault::silence("wef"),
         failed + "  0xFFFFFFFEアドレスでタイムアウトが発生しました。"},
        {"PIC16F84A", sim::Fault::truncate("wef", 2),
         failed + "  0x0アドレスでタイムアウトが発生しました。"},
        {"PIC16F84A", sim::Fault::abortAt("wef", 2, {'@', 0x12}),
         failed + "  中断コードが返信されました。 "},
        {"PIC16F84A", sim::Fault::noEndMark("wef"), failed + "  受信タイムアウトが発生しました。 "},
        {"PIC16F84A", sim::Fault::wrongEndMark("wef", {'#'}),
         failed + "  終了コードを受信できませんでした。 "},
        {"PIC18F13K50", sim::Fault::silence("Xwep"),
         failed + " コマンド送信後、タイムアウトが発生しました。 "},
        {"PIC18F13K50", sim::Fault::abortAt("Xwep", 0, {'@', 0x01}),
         failed + "  中断コードが返信されました。 "},
        {"PIC18F13K50", sim::Fault::wrongEndMark("Xwep", {'#'}),
         failed + "  終了コードを受信できませんでした。 "},
    };
    for (const Case& c : cases) {
        ChipBench bench(c.device);
        bench.board().inject(c.fault);
        EXPECT_EQ(Mod_MCU::Write_PGM(bench.app()), "NG") << c.device << " " << c.status;
        EXPECT_EQ(bench.status(), c.status) << c.device;
    }
}
