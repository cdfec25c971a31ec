#include "families/pic18/Modules.h"
#include "families/pic18/Read.h"
#include "families/pic18/Verify.h"
#include "families/pic18/Write.h"

#include "run/MainCommandClosing.h"
#include "support/Occurrences.h"
#include "support/Pic18Bench.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>

using namespace corvex;

namespace {

struct Device {
    const char* name;
    const families::FamilyModule* module;
};

void PrintTo(const Device& device, std::ostream* os) {
    *os << device.name;
}

bool hasEeprom(const Device& device) {
    return device.module->Write_EE != nullptr;
}

void writeAll(App& app, const Device& device) {
    device.module->Write_PGM(app);
    if (hasEeprom(device))
        device.module->Write_EE(app);
    EXPECT_EQ(families::pic18::Write_CFG(app, families::pic18::kPIC18F1320), "OK");
    EXPECT_EQ(app.run.steps.PGM_Step_Result, "OK");
    if (hasEeprom(device)) {
        EXPECT_EQ(app.run.steps.EE_Step_Result, "OK");
    }
}

class Pic18WriteVerify : public testing::TestWithParam<Device> {};

TEST_P(Pic18WriteVerify, WrittenImageVerifiesAndReadsBack) {
    test::Pic18Bench bench(GetParam().name);
    App& app = bench.app();
    test::fillPic18Image(app);
    writeAll(app, GetParam());
    EXPECT_EQ(bench.chip().read(0x0002), 0x07); // chip order: the low byte first
    EXPECT_EQ(bench.chip().read(0x0003), 0x00);
    EXPECT_EQ(bench.chip().read(0x0252), 0x1F); // word 297: 0x121F
    EXPECT_EQ(bench.chip().read(0x0253), 0x12);
    if (hasEeprom(GetParam())) {
        EXPECT_EQ(bench.chip().readEeprom(5), 0x12);
    }

    app.link.MSCom.setPortOpen(true);
    bench.clearTranscript();
    GetParam().module->Verify_All(app);
    run::closeMainCommand(app, run::OperationCommand::Verify, run::ControlsBack::BothWindows);
    EXPECT_EQ(bench.sent().find("Xrsd") != std::string::npos, hasEeprom(GetParam()));
    EXPECT_EQ(app.run.steps.Result_List, "OKOKOK");
    EXPECT_EQ(bench.status(), "ベリファイは正常終了しました。 ");
    EXPECT_TRUE(bench.host().boxes.empty());
    EXPECT_NE(bench.workFile("LOG_NEW0.txt").find("\tﾍﾞﾘﾌｧｲ 操作終了\t"), std::string::npos);

    const auto image = app.buffers.PGM_Buffer;
    std::fill_n(app.buffers.PGM_Buffer.begin(), 0x1000, 0);
    app.link.MSCom.setPortOpen(true);
    GetParam().module->Read_All(app);
    run::closeMainCommand(app, run::OperationCommand::Read, run::ControlsBack::BothWindows);
    EXPECT_TRUE(std::equal(image.begin(), image.begin() + 0x2000, app.buffers.PGM_Buffer.begin()));
    EXPECT_EQ(app.device.values.config.CFG_Value[2], 0x1E0E);
    EXPECT_EQ(app.frmMain().Text_ID.Text(), "12345678");
}

TEST_P(Pic18WriteVerify, ChangedCellsOfEachAreaAreListed) {
    const bool eeprom = hasEeprom(GetParam());
    test::Pic18Bench bench(GetParam().name);
    App& app = bench.app();
    test::fillPic18Image(app);
    writeAll(app, GetParam());
    // The last word of the program memory too: every word is compared.
    const std::size_t last = app.buffers.LastAddressOfUserCodeForPIC18_Word - 1;
    app.buffers.PGM_Buffer[2 * last] = 0x12;
    bench.chip().set(0x0246, 0x00); // word 0x0123 low byte
    bench.chip().setEeprom(5, 0xFF);
    bench.chip().set(0x200003, 0x09);
    // CONFIG2L with its lowest bit (PWRT) turned over: word 2 is marked.
    bench.chip().set(0x300002, bench.chip().read(0x300002) ^ 0x01);
    app.link.MSCom.setPortOpen(true);
    GetParam().module->Verify_All(app);
    run::closeMainCommand(app, run::OperationCommand::Verify, run::ControlsBack::BothWindows);
    EXPECT_EQ(app.run.steps.Result_List, eeprom ? "NGNGNG" : "NGOKNG");
    const std::string pgm = app.frmMain().RichTxtPgmMem.Text();
    EXPECT_NE(pgm.find("Error　 アドレス:0x0123 , 正:0x12F5 , 誤:0x1200\r\n"), std::string::npos);
    char lastLine[64];
    std::snprintf(lastLine, sizeof lastLine, "アドレス:0x%04zX , 正:0x12FF , 誤:0xFFFF\r\n", last);
    EXPECT_NE(pgm.find(lastLine), std::string::npos);
    EXPECT_EQ(app.frmMain().rText_EepromMem.Text().find(
                  "Error　 アドレス:0x0005 , 正:0x12 , 誤:0xFF\r\n") != std::string::npos,
              eeprom);
    ASSERT_EQ(bench.host().boxes.size(), 1u);
    EXPECT_EQ(bench.host().boxes[0].title, "ベリファイエラー");
    const std::string& prompt = bench.host().boxes[0].prompt;
    EXPECT_EQ(prompt.find("ＥＥＰＲＯＭデータメモリー") != std::string::npos, eeprom);
    EXPECT_TRUE(prompt.ends_with("（Ｃｏｎｆｉｇ　： [oxooooo]　，　ＩＤ　： 0x12395678）　　"));
}

INSTANTIATE_TEST_SUITE_P(Devices, Pic18WriteVerify,
                         testing::Values(Device{"PIC18F1320", &families::pic18::kModulePIC18F1320},
                                         Device{"PIC18F2320", &families::pic18::kModulePIC18F2320},
                                         Device{"PIC18F2455", &families::pic18::kModulePIC18F2455},
                                         Device{"PIC18F2450", &families::pic18::kModulePIC18F2450},
                                         Device{"PIC18F2431", &families::pic18::kModulePIC18F2431},
                                         Device{"PIC18F4585", &families::pic18::kModulePIC18F4585},
                                         Device{"PIC18F2420", &families::pic18::kModulePIC18F2420},

                                         Device{"PIC18F2550", &families::pic18::kModulePIC18F2550},
                                         Device{"PIC18F8722", &families::pic18::kModulePIC18F8722}),
                         [](const testing::TestParamInfo<Device>& info) {
                             return std::string(info.param.name);
                         });

TEST(PIC18_WriteFailures, EachWriterSaysWhereItStopped) {
    {
        test::Pic18Bench bench("PIC18F1320");
        bench.board().inject(sim::Fault::silence("Xwes"));
        EXPECT_EQ(families::pic18::Write_PGM(bench.app(), families::pic18::kPIC18F1320), "NG");
        EXPECT_EQ(bench.status(), "プログラムメモリのプログラミングに失敗しました。  "
                                  "0x00001アドレスでタイムアウトが発生しました。");
    }
    {
        test::Pic18Bench bench("PIC18F1320");
        bench.app().buffers.EE_Buffer[4] = 0x3F;
        bench.board().inject(sim::Fault::failureAt("Xwed", 4, {'*', 0x00}));
        EXPECT_EQ(families::pic18::Write_EE(bench.app(), families::pic18::kPIC18F1320), "NG");
        EXPECT_EQ(bench.status(), "ＥＥＰＲＯＭデータメモリのプログラミングに失敗しました。　　 "
                                  "( Address = 0005  Write = 3F )");
    }
    {
        test::Pic18Bench bench("PIC18F2320");
        bench.board().inject(sim::Fault::failureAt("Xwec", 0, {'*', 0x12}));
        EXPECT_EQ(families::pic18::Write_CFG(bench.app(), families::pic18::kPIC18F2320), "NG");
        EXPECT_EQ(bench.status(), "ＩＤ・コンフィグのプログラミングに失敗しました。　　 ");
    }
    {
        test::Pic18Bench bench("PIC18F2320");
        bench.app().device.values.EEPROM_BYTE = 0;
        EXPECT_EQ(families::pic18::Write_EE(bench.app(), families::pic18::kPIC18F2320), "--");
        EXPECT_EQ(bench.sent(), "");
    }
}

// A write whose last 8-byte block is only partly used announces the blocks it sends; the words
// land on the chip.
TEST(PIC18_Write, ALastBlockPartlyUsed) {
    for (const std::int32_t words : {5, 6, 7}) {
        test::Pic18Bench bench("PIC18F2550");
        App& app = bench.app();
        test::fillPic18Image(app);
        app.buffers.LastAddressOfUserCodeForPIC18_Word = words;
        EXPECT_EQ(families::pic18::Write_PGM(app, families::pic18::kPIC18F2550), "OK") << words;
        for (std::int32_t w = 0; w < words; ++w) {
            const auto address = static_cast<std::uint32_t>(2 * w);
            EXPECT_EQ(bench.chip().read(address), app.buffers.PGM_Buffer[address + 1]) << w;
            EXPECT_EQ(bench.chip().read(address + 1), app.buffers.PGM_Buffer[address]) << w;
        }
    }
}

// Every word is compared, the last included; the view lists at most 101 differences, then
// the note and two line breaks, and the comparison stops there.
TEST(PIC18_Verify, AtMostOneHundredAndOneDifferenceLines) {
    const struct {
        std::size_t differing;
        std::size_t lines;
        bool note;
    } cases[] = {{1, 1, false}, {100, 100, false}, {101, 101, true}, {150, 101, true}};
    for (const auto& c : cases) {
        test::Pic18Bench bench("PIC18F2550");
        App& app = bench.app();
        const std::size_t words = 0x4000;
        // The last c.differing words of the image differ from the erased chip.
        for (std::size_t w = words - c.differing; w < words; ++w)
            app.buffers.PGM_Buffer[2 * w] = 0x12;
        EXPECT_EQ(families::pic18::Verify_PGM(app, families::pic18::kPIC18F2550), "NG");
        const std::string view = app.frmMain().RichTxtPgmMem.Text();
        EXPECT_EQ(test::occurrences(view, "Error　"), c.lines) << c.differing;
        EXPECT_EQ(view.find("これ以降もエラーがある可能性があります。\r\n\r\n") !=
                      std::string::npos,
                  c.note)
            << c.differing;
        EXPECT_EQ(view.find("アドレス:0x3FFF ,") != std::string::npos, c.differing <= 101)
            << c.differing;
        EXPECT_EQ(bench.status(), "プログラムメモリ ベリファイエラー。 ");
    }
}

// The blocks announced are the blocks sent, also where the last block is only partly used
// (5 and 6 words: 10 and 12 bytes, two blocks).
TEST(PIC18_Write, TheBlockCountField) {
    const struct {
        std::int32_t words;
        std::uint16_t field;
    } cases[] = {{0, 0xFFFF},      {1, 0},           {4, 0},           {5, 1},
                 {6, 1},           {7, 1},           {8, 1},           {9, 2},
                 {512, 0x007F},    {4096, 0x03FF},   {0x3FFF, 0x0FFF}, {0x4000, 0x0FFF},
                 {0x8000, 0x1FFF}, {0x10000, 0x3FFF}};
    for (const auto& c : cases)
        EXPECT_EQ(families::pic18::programBlockField(c.words), c.field) << c.words;
}

} // namespace
