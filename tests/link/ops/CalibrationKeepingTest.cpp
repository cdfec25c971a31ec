// Keeping the factory calibration of a 12F6 chip across a chip erase on the emulated board:
// the calibration word and the configuration block read before, written back after; and the
// configuration block prepared for the configuration programming.
#include "link/ops/CalibrationKeeping.h"
#include "core/model/Parity.h"
#include "link/ops/Erase.h"
#include "support/ChipBench.h"

#include <gtest/gtest.h>

#include <functional>

using namespace corvex;
using test::ChipBench;

namespace {

// Checks that the calibration word in the last program cell and the bandgap bits of the
// configuration word survive a chip erase. Word_Read and CFG_Word_Read store them in run.kept,
// Chip_Erase blanks both cells, and Word_Write and CFG_Word_Write put them back, in that order.
// Other tests pin the exact bytes sent, the result and status for each injected fault, the message
// of a failed block write, and how CFG_Modify merges the image with the chip's configuration
// space. Each case builds its own ChipBench, so faults and chip contents are not shared between
// them.
constexpr std::uint32_t kConfigWord = 0x2007;

TEST(CalibrationKeeping, CalibrationSurvivesAChipErase) {
    ChipBench bench("PIC12F675");
    sim::Chip& chip = bench.chip();
    // The calibration word sits in the last program cell, so programCells() - 1 addresses it.
    const std::uint32_t last = chip.programCells() - 1;
    const std::uint16_t calibration = chip.read(last);
    const std::uint16_t configuration = chip.read(kConfigWord);
    // Bits 13-12 of a fresh chip must not both be set; otherwise a restored word could not be told
    // apart from the erased value 0x3FFF.
    ASSERT_NE(configuration & 0x3000, 0x3000); // bandgap bits from the factory

    EXPECT_EQ(Mod_MCU::Word_Read(bench.app()), "OK");
    EXPECT_EQ(Mod_MCU::CFG_Word_Read(bench.app()), "OK");
    // The kept calibration is split in two bytes; Hi << 8 | Lo rebuilds it for the compare with
    // the cell read straight from the chip.
    EXPECT_EQ(bench.app().run.kept.Calib_Word_Hi << 8 | bench.app().run.kept.Calib_Word_Lo,
              calibration);
    // BG_Bits keeps only bits 13-12 of the configuration word, shifted down to the range 0..3.
    EXPECT_EQ(bench.app().run.kept.BG_Bits, (configuration >> 12) & 3);
    // CFG_Work holds 17 bytes; its first 16 are what the block write sends later.
    EXPECT_EQ(bench.app().run.kept.CFG_Work.size(), 17u);

    EXPECT_EQ(Mod_MCU::Chip_Erase(bench.app()), "OK");
    // After the erase both cells read 0x3FFF, so anything restored below can only come from
    // run.kept.
    EXPECT_EQ(chip.read(last), 0x3FFF);
    EXPECT_EQ(chip.read(kConfigWord), 0x3FFF);

    // Clearing here makes sent() hold only the bytes of the two writes.
    bench.clearTranscript();
    EXPECT_EQ(Mod_MCU::Word_Write(bench.app()), "OK");
    EXPECT_EQ(Mod_MCU::CFG_Word_Write(bench.app()), "OK");
    // Only the low byte of the calibration is kept; the high byte is rebuilt as 0x34, so a
    // calibration of 0x3450 is written back as 0x3450.
    EXPECT_EQ(chip.read(last), 0x3400 | (calibration & 0xFF));
    // The configuration word comes back whole, bandgap bits included.
    EXPECT_EQ(chip.read(kConfigWord), configuration);
    EXPECT_EQ(bench.status(), "コンフィギュレーションワードのプログラミングに成功しました。 ");

    // The word at the program size's position as RETLW, then 8 words on request.
    const std::string words(reinterpret_cast<const char*>(bench.app().run.kept.CFG_Work.data()),
                            16);
    // Both writes appear back to back in one transcript: the single word with the rebuilt
    // calibration, then the block with the first 16 bytes of CFG_Work.
    std::string expected = "nbw" + std::string("\x04\x00\x34", 3) +
                           static_cast<char>(calibration & 0xFF) + "nwec" +
                           std::string("\x00\x08", 2) + words;
    EXPECT_EQ(bench.sent(), expected);
}

TEST(CalibrationKeeping, WordReadTranscript) {
    ChipBench bench("PIC12F675");
    EXPECT_EQ(Mod_MCU::Word_Read(bench.app()), "OK");
    // Sent bytes follow "> " and the reply follows "< ", each as quoted text or hex bytes.
    EXPECT_EQ(bench.transcript(), "> \"nbr\" 04 00\n< \"4H@\"\n");
    EXPECT_EQ(bench.status(), "指定プログラムメモリのデータリード成功。 ");
}

TEST(CalibrationKeeping, KeysWithoutTheWordSendOnlyTheLetters) {
    ChipBench bench("PIC16F628A");
    // On a device without the calibration word Word_Read sends only its letters and returns no
    // result at all, unlike the ER of a board failure.
    EXPECT_EQ(Mod_MCU::Word_Read(bench.app()), std::nullopt);
    EXPECT_EQ(bench.status(), "指定プログラムメモリのデータリード失敗。 ");
    EXPECT_EQ(bench.sent(), "nbr");

    ChipBench pic18("PIC18F452");
    // On a PIC18 Word_Write returns an empty string rather than nullopt, again after sending only
    // its letters.
    EXPECT_EQ(Mod_MCU::Word_Write(pic18.app()), "");
    EXPECT_EQ(pic18.sent(), "Nbw");
    EXPECT_EQ(pic18.status(), "指定プログラムメモリのデータライト失敗。 ");
}

TEST(CalibrationKeeping, FailuresOfTheSingleWordsAndTheBlock) {
    // Each row gives a fault, the procedure it hits, and the expected result and status; the
    // single-word procedures report ER, the block procedures NG.
    struct Case {
        sim::Fault fault;
        std::function<link::StepResult(App&)> procedure;
        std::string result, status;
    };
    const Case cases[] = {
        {sim::Fault::silence("br"), Mod_MCU::Word_Read, "ER",
         "指定プログラムメモリのデータリード失敗。 "},
        {sim::Fault::noEndMark("br"), Mod_MCU::Word_Read, "ER",
         "指定プログラムメモリのデータリード失敗。 "},
        {sim::Fault::silence("bw"), Mod_MCU::Word_Write, "ER",
         "指定プログラムメモリのデータライト失敗。 "},
        {sim::Fault::silence("rsc"), Mod_MCU::CFG_Word_Read, "NG",
         "コンフィギュレーションワード読み出し失敗。　　読み出しデータ不足。 "},
        {sim::Fault::noEndMark("rsc"), Mod_MCU::CFG_Word_Read, "NG",
         "コンフィギュレーションワード読み出し失敗。　　終了コードを受信できませんでした。 "},
        {sim::Fault::noEndMark("rsc"), Mod_MCU::CFG_Modify, "NG",
         "コンフィギュレーションワード修正失敗。　　終了コードを受信できませんでした。 "},
    };
    for (const Case& c : cases) {
        ChipBench bench("PIC12F675");
        bench.board().inject(c.fault);
        // The status is streamed into the failure message so a mismatch shows which row failed.
        EXPECT_EQ(c.procedure(bench.app()), c.result) << c.status;
        EXPECT_EQ(bench.status(), c.status);
    }
}

TEST(CalibrationKeeping, BlockWriteFailureNamesTheLastWordSent) {
    ChipBench bench("PIC12F675");
    // The read fills CFG_Work from the chip before the test alters it.
    Mod_MCU::CFG_Word_Read(bench.app());
    bench.chip().program(kConfigWord, 0x0000); // the configuration word no longer takes 0x2FFF
    // Bytes 14-15 become 0x3FFF, reported in the status as the word written at address 14 / 2 = 7.
    bench.app().run.kept.CFG_Work[14] = 0x3F;
    bench.app().run.kept.CFG_Work[15] = 0xFF;
    EXPECT_EQ(Mod_MCU::CFG_Word_Write(bench.app()), "NG");
    EXPECT_EQ(bench.status(),
              "コンフィギュレーションワードのプログラミングに失敗しました。　　 \r\n"
              "( Address =  7  Read = ????  Write = 3FFF )");

    ChipBench gaveUp("PIC12F675");
    gaveUp.board().inject(sim::Fault::abortAt("wec", 0, {'*', 0x3F, 0xFF, '@'}));
    gaveUp.app().run.kept.CFG_Work.assign(17, 0xFF);
    EXPECT_EQ(Mod_MCU::CFG_Word_Write(gaveUp.app()), "NG");
    EXPECT_EQ(gaveUp.status(),
              "コンフィギュレーションワードのプログラミングに失敗しました。　　 \r\n"
              "( Address =  0  Read = ????  Write = ???? )");
}

TEST(CalibrationKeeping, ModifyBuildsTheBlockFromTheImageAndTheChip) {
    // For this device CFG_Modify takes CFG_Block from CFG_Image except bytes 8-13, which come from
    // chip words 0x2004-0x2006.
    ChipBench bench("PIC16C715");
    auto& image = bench.app().buffers.CFG_Image;
    for (std::size_t i = 0; i < 28; ++i)
        image[i] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(Mod_MCU::CFG_Modify(bench.app()), "OK");
    // Only a block read goes out; the block itself is assembled on the host.
    EXPECT_EQ(bench.sent(), "NrSc" + std::string("\x00\x08@", 3));
    const auto& block = bench.app().run.stream.CFG_Block;
    for (std::size_t i = 0; i < 28; ++i) {
        const std::uint16_t chipWord =
            bench.chip().read(0x2000 + static_cast<std::uint32_t>(i / 2));
        // Even block bytes take a chip word's high byte, odd ones its low byte.
        const int fromChip = i % 2 == 0 ? chipWord >> 8 : chipWord & 0xFF;
        EXPECT_EQ(block[i], i >= 8 && i < 14 ? fromChip : static_cast<int>(i)) << i;
    }
    // The image's ID words get their check bits afterwards, the configuration word bits 15-14.
    EXPECT_EQ(image[0], Mod_MCU::Parity_Set(0, 1));
    // Bits 7-6 of byte 14 are set, so image byte 14 turns from 14 into 0xCE.
    EXPECT_EQ(image[14], 14 | 0xC0);
}

} // namespace
