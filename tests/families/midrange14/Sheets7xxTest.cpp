// The modules PIC16F785, PIC16F716 and PIC16F7X7 on the emulated board: the command of every
// procedure byte for byte, the exchanges that have a form of their own (the configuration read
// answered once per 16 bytes, the PIC16F7x7's paced configuration words, the eight words of the
// PIC16F716, the second protection release), the calibration selectors of the PIC16F785 to
// their words and back, and the verification of exactly the words written.
#include "families/midrange14/AreaReads.h"
#include "families/midrange14/AreaWrites.h"
#include "families/midrange14/BlankChecks.h"
#include "families/midrange14/CalibrationPanel.h"
#include "families/midrange14/CalibrationSelectors.h"
#include "families/midrange14/ConfigSpace.h"
#include "families/midrange14/Erase.h"
#include "families/midrange14/Profiles87x.h"
#include "families/midrange14/Verification.h"

#include "FamilyBench.h"

#include <gtest/gtest.h>

#include <array>

namespace corvex::families::midrange14 {
namespace {

using Step = std::string (*)(App&, const Profile&);
using namespace std::chrono_literals;

std::string verifyEeprom(App& app, const Profile& sheet) {
    return Verify_EE(app, sheet, "OK");
}

struct Module {
    const Profile* sheet;
    const char* chip;
};
constexpr std::array<Module, 3> kModules{{
    {&PIC16F785, "PIC16HV785"},
    {&PIC16F716, "PIC16F716"},
    {&PIC16F7X7, "PIC16F747"},
}};

// A procedure and the command it sends in each module (after the mode letter), on a device of
// two program words and, for the PIC16F785, one EEPROM location; nullptr where the module has
// no such step.
struct CommandRow {
    const char* procedure;
    Step step;
    std::array<const char*, 3> command;
};

const CommandRow kCommands[] = {
    {"Device_ID_Check", Device_ID_Check, {"rsc\" 00 08", "rsc\" 00 08", "rsc\" 00 08"}},
    {"Read_PGM", Read_PGM, {"rsp\" 00 02", "rsp\" 00 02", "rsp\" 00 02"}},
    {"Read_EE", Read_EE, {"rsd\" 00 01", nullptr, nullptr}},
    {"Read_CFG", Read_CFG, {"rsc\" 00 0A", "rsc\" 00 0A", "rsc\" 00 09"}},
    {"Blank_PGM", Blank_PGM, {"bs\" 00 02", "bs\" 00 02", "bs\" 00 02"}},
    {"Blank_EE", Blank_EE, {"rsd\" 00 01", nullptr, nullptr}},
    {"Blank_CFG", Blank_CFG, {"rsc\" 00 0A", "rsc\" 00 08", "rsc\" 00 0A"}},
    {"Write_PGM", Write_PGM, {"wGb\" 00 02", "wGj\" 00 02", "wEe\" 00 02"}},
    {"Write_EE", Write_EE, {"wed\" 00 01", nullptr, nullptr}},
    {"Write_CFG", Write_CFG, {"wec\" 00 08", "wG<\" 00 08", "wek\" 00 09"}},
    {"Verify_PGM", Verify_PGM, {"rsp\" 00 02", "rsp\" 00 02", "rsp\" 00 02"}},
    {"Verify_EE", verifyEeprom, {"rsd\" 00 01", nullptr, nullptr}},
    {"Verify_CFG", Verify_CFG, {"rsc\" 00 0A", "rsc\" 00 0A", "rsc\" 00 0A"}},
    {"Erase_Step1", Erase_Step1, {"bd\" 07", "bd\" 07", "bd\" 07"}},
    {"Erase_Step2", Erase_Step2, {"bd\" 12", "bd\" 12", "bd\" 12"}},
    {"Erase_PGM", Erase_PGM, {"bd\" 0E", "bd\" 0E", "bd\" 0E"}},
    {"Erase_EE", Erase_EE, {"bd\" 0F", "bd\" 0F", nullptr}},
};

std::string firstLine(std::string_view transcript) {
    return std::string(transcript.substr(0, transcript.find('\n')));
}

// A chip of the module in the socket, cut down to two program words, the module's set-up run.
struct Bench : test::FamilyBench {
    explicit Bench(const Module& m) : test::FamilyBench(m.chip, *m.sheet) {
        auto& values = app().device.values;
        values.PGM_SIZE_WORD = 2;
        values.EEPROM_BYTE = m.sheet == &PIC16F785 ? 1 : 0;
    }
};

// Every procedure of every module: "n" before the letters when the power-up order is "VPP",
// "N" for any other order; the board answers each as it should.
TEST(Sheets7xx, EveryCommandByteForByte) {
    for (std::size_t m = 0; m < kModules.size(); ++m) {
        for (const char* order : {"VPP", "VDD"}) {
            Bench bench(kModules[m]);
            bench.app().device.values.POWER_MODE = order;
            const std::string mode = std::string(order) == "VPP" ? "n" : "N";
            for (const CommandRow& row : kCommands) {
                if (row.command[m] == nullptr)
                    continue;
                bench.clearTranscript();
                const std::string result = row.step(bench.app(), *kModules[m].sheet);
                // The paced write's words follow its command on the same line.
                const std::string command = "> \"" + mode + row.command[m];
                EXPECT_EQ(firstLine(bench.transcript()).substr(0, command.size()), command)
                    << kModules[m].chip << " " << row.procedure << " " << order;
                EXPECT_TRUE(result == "OK" || result == "YB")
                    << kModules[m].chip << " " << row.procedure << ": " << result;
            }
        }
    }
}

// The configuration read answers the first 16 bytes once; the rest and the end mark follow,
// and nothing more goes out. The PIC16F785's ten words, the PIC16F7x7's nine.
TEST(Sheets7xx, ConfigurationReadAnswersOncePerPortion) {
    Bench f785(kModules[0]);
    f785.app().device.values.POWER_MODE = "VDD";
    EXPECT_EQ(Read_CFG(f785.app(), PIC16F785), "OK");
    EXPECT_EQ(f785.transcript(),
              "> \"Nrsc\" 00 0A\n"
              "< \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF 12 \"%?\" FF\n"
              "> \"@\"\n"
              "< \"!\" 13 \"?\" FB \"@\"\n");

    Bench f747(kModules[2]);
    f747.app().device.values.POWER_MODE = "VDD";
    EXPECT_EQ(Read_CFG(f747.app(), PIC16F7X7), "OK");
    EXPECT_EQ(f747.transcript(),
              "> \"Nrsc\" 00 09\n"
              "< \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF 0B E5 \"?\" FF\n"
              "> \"@\"\n"
              "< \"?\" FF \"@\"\n");
    EXPECT_EQ(f747.app().frmMain().Text_Config2.Caption(), "3FFF");
}

// A board that stops after the first 16 bytes: one "@", then the data-shortage text at the
// bound.
TEST(Sheets7xx, ConfigurationReadThatStopsIsShort) {
    Bench bench(kModules[0]);
    bench.board().inject(sim::Fault::truncate("rsc", 16));
    EXPECT_EQ(Read_CFG(bench.app(), PIC16F785), "NG");
    EXPECT_EQ(bench.status(),
              "コンフィギュレーションワード読み出し失敗。　　読み出しデータ不足。 ");
    EXPECT_EQ(bench.transcript().find("> \"@\"\n"), bench.transcript().rfind("> \"@\"\n"));
}

// The PIC16F7x7's ID and configuration words go out as CFG_Image holds them, 30 ms apart with
// nothing read between them; the board's "@" closes the write.
TEST(Sheets7xx, Pic16f7x7ConfigurationWordsPaced) {
    Bench bench(kModules[2]);
    bench.app().device.values.POWER_MODE = "VDD";
    auto& image = bench.app().buffers.CFG_Image;
    const std::array<std::uint8_t, 20> words{0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00,
                                             0x04, 0x3F, 0xFF, 0x3F, 0xFF, 0x0B, 0xE5,
                                             0x3F, 0x3C, 0x3F, 0xBC, 0x12, 0x34};
    std::ranges::copy(words, image.begin());
    const platform::Micros before = bench.clock().peek();
    EXPECT_EQ(Write_CFG(bench.app(), PIC16F7X7), "OK");
    EXPECT_GE(bench.clock().peek() - before, platform::Micros(9 * 30ms));
    EXPECT_EQ(bench.transcript(),
              "> \"Nwek\" 00 09 00 01 00 02 00 03 00 04 \"?\" FF \"?\" FF 0B E5 "
              "\"?<?\" BC\n< \"@\"\n");
    EXPECT_TRUE(std::ranges::equal(words, std::span(image).first(20)))
        << "the write changes nothing in the image";
    EXPECT_EQ(bench.chip().read(0x2007), 0x3F3C);
    EXPECT_EQ(bench.chip().read(0x2008), 0x3FBC);
    EXPECT_EQ(bench.status(), "コンフィギュレーションワードのプログラミングに成功しました。 ");

    // A closing reply other than "@" names the last word sent.
    bench.board().inject(sim::Fault::wrongEndMark("wek", {'x'}));
    EXPECT_EQ(Write_CFG(bench.app(), PIC16F7X7), "NG");
    EXPECT_EQ(bench.status(), "コンフィギュレーションワードのプログラミングに失敗しました。　　 "
                              "\r\n( Address = 8  Read = ????  Write = 3FBC )");
}

// The PIC16F716 with the box clear: the calibration words are composed into CFG_Image, eight
// words go out, and the verification compares those eight, not the chip's calibration words
// against the composed ones.
TEST(Sheets7xx, Pic16f716WritesAndComparesEightWords) {
    Bench bench(kModules[1]);
    App& app = bench.app();
    app.frmMain().Chk_12F_CalibData_Select.Value = forms::vbUnchecked;
    app.frmMain().Combo_FCAL_91X.ListIndex = 0;
    app.frmMain().Text_ID3.Text = "0a5";
    auto& image = app.buffers.CFG_Image;
    image[14] = 0x3F;
    image[15] = 0xF2;
    EXPECT_EQ(Write_CFG(app, PIC16F716), "OK");
    EXPECT_EQ(firstLine(bench.transcript()), "> \"" + bench.mode() + "wG<\" 00 08");
    EXPECT_EQ(image[16] << 8 | image[17], 0x2FC1) << "FCAL +63, POR 00, BOR 001";
    EXPECT_EQ(image[18] << 8 | image[19], 0x3FF8);
    EXPECT_EQ(bench.chip().read(0x2008), 0x3F8D) << "the chip keeps its own words";
    EXPECT_EQ(bench.chip().read(0x2002), 0x0A50);
    EXPECT_EQ(app.frmMain().Text2.Text(), "A");
    EXPECT_EQ(app.frmMain().Text3.Text(), "50");
    EXPECT_EQ(Verify_CFG(app, PIC16F716), "OK");
}

// The PIC16F7x7 never writes word 9: the verification compares the nine words written, also
// with the box clear.
TEST(Sheets7xx, Pic16f7x7VerifiesTheNineWordsWritten) {
    Bench bench(kModules[2]);
    App& app = bench.app();
    auto& image = app.buffers.CFG_Image;
    std::fill_n(image.begin(), 18, 0x3F);
    for (std::size_t i = 1; i < 18; i += 2)
        image[i] = 0xFF;
    image[18] = 0x00;
    image[19] = 0x00;
    EXPECT_EQ(Write_CFG(app, PIC16F7X7), "OK");
    for (const int box : {forms::vbChecked, forms::vbUnchecked}) {
        app.frmMain().Chk_12F_CalibData_Select.Value = box;
        EXPECT_EQ(Verify_CFG(app, PIC16F7X7), "OK") << box;
    }
    // A second configuration word that differs is reported with both words.
    image[17] = 0xBC;
    EXPECT_EQ(Verify_CFG(app, PIC16F7X7), "NG");
    EXPECT_EQ(app.run.report.Verify_CFG_Text, "3FFF,3FFF");
}

// The second protection release takes the board's "@" as its answer, and takes the calibration
// words with it; the first keeps them.
TEST(Sheets7xx, ProtectionReleasesKeepOrTakeTheCalibrationWords) {
    Bench bench(kModules[0]);
    bench.app().device.values.POWER_MODE = "VDD";
    EXPECT_EQ(Erase_Step1(bench.app(), PIC16F785), "OK");
    EXPECT_EQ(bench.chip().read(0x2008), 0x2113);
    bench.clearTranscript();
    EXPECT_EQ(Erase_Step2(bench.app(), PIC16F785), "OK");
    EXPECT_EQ(bench.transcript(), "> \"Nbd\" 12\n< \"@\"\n");
    EXPECT_EQ(bench.chip().read(0x2008), 0x3FFF);
    EXPECT_EQ(bench.chip().read(0x2009), 0x3FFF);
}

// Every item of each PIC16F785 selector composes its word and a read of that word selects the
// item again.
TEST(Sheets7xx, Pic16f785SelectorsToTheirWordsAndBack) {
    Bench bench(kModules[0]);
    App& app = bench.app();
    auto& main = app.frmMain();
    auto& image = app.buffers.CFG_Image;
    forms::ComboBox* selectors[] = {&main.Combo_FCAL_91X, &main.Combo_POR_91X, &main.Combo_BOR_91X,
                                    &main.Combo_LVD_91X};
    const auto word = [&](std::size_t n) { return image[2 * n] << 8 | image[2 * n + 1]; };
    for (forms::ComboBox* selector : selectors) {
        for (int item = 0; item < selector->ListCount(); ++item) {
            for (forms::ComboBox* other : selectors)
                other->ListIndex = 0;
            selector->ListIndex = item;
            composeCalibration(app, PIC16F785);
            const int w1 = word(8);
            const int w2 = word(9);
            EXPECT_EQ(w1 & 0x2020, 0x2000) << "bit 13 set, bit 5 clear";
            EXPECT_EQ(w2 & 0x3FF8, 0x3FF8);
            EXPECT_NE(w1 & 7, 0) << "BOR 000 has no item";
            for (forms::ComboBox* other : selectors)
                other->ListIndex = other == selector ? (item + 1) % other->ListCount() : 1;
            showCalibration(app, PIC16F785);
            EXPECT_EQ(selector->ListIndex(), item) << selector->Name() << " " << item;
        }
    }
    // The items' values: FCAL +63 down to -64 in bits 12-6, POR 11 down to 00, BOR 111 down to
    // 001, LVD 111 to 100 then 000 to 011.
    for (forms::ComboBox* other : selectors)
        other->ListIndex = 0;
    main.Combo_FCAL_91X.ListIndex = 127;
    main.Combo_POR_91X.ListIndex = 3;
    main.Combo_BOR_91X.ListIndex = 6;
    main.Combo_LVD_91X.ListIndex = 7;
    composeCalibration(app, PIC16F785);
    EXPECT_EQ(word(8), 0x2000 | 64 << 6 | 0 << 3 | 1);
    EXPECT_EQ(word(9), 0x3FFB);
}

// The whole exchanges of the steps whose form the modules share with the template, on a fresh
// chip of two program words: the program writes on requests, the blank checks' "@" at once
// with their own word counts, the verification's "@" after the first 16 bytes, the PIC16F716's
// eight configuration words with words 4 to 6 marked.
TEST(Sheets7xx, WholeExchanges) {
    struct Case {
        std::size_t module;
        const char* procedure;
        Step step;
        const char* result;
        const char* transcript;
    };
    // The image's configuration word 0x3FB1 against an erased chip: the verification differs.
    const Case cases[] = {
        {0, "Write_PGM", Write_PGM, "OK",
         "> \"NwGb\" 00 02\n< \"R\"\n> 12 \"4\"\n< \"R\"\n> 05 \"x\"\n< \"@\"\n"},
        {2, "Write_PGM", Write_PGM, "OK",
         "> \"NwEe\" 00 02\n< \"R\"\n> 12 \"4\"\n< \"R\"\n> 05 \"x\"\n< \"@\"\n"},
        {1, "Blank_CFG", Blank_CFG, "YB",
         "> \"Nrsc\" 00 08\n< \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF 11 \"E?\" FF\n"
         "> \"@\"\n< \"@\"\n"},
        {2, "Blank_CFG", Blank_CFG, "YB",
         "> \"Nrsc\" 00 0A\n< \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF 0B E5 \"?\" "
         "FF\n"
         "> \"@\"\n< \"?\" FF \"?\" FF \"@\"\n"},
        {0, "Verify_CFG", Verify_CFG, "NG",
         "> \"Nrsc\" 00 0A\n< \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF 12 \"%?\" FF\n"
         "> \"@\"\n< \"!\" 13 \"?\" FB \"@\"\n"},
        {1, "Write_CFG", Write_CFG, "OK",
         "> \"NwG<\" 00 08\n< \"R\"\n> \"?\" FF\n< \"R\"\n> \"?\" FF\n< \"R\"\n> \"?\" FF\n"
         "< \"R\"\n> \"?\" FF\n< \"R\"\n> BF FF\n< \"R\"\n> BF FF\n< \"R\"\n> 91 \"E\"\n"
         "< \"R\"\n> \"?\" B1\n< \"@\"\n"},
    };
    for (const Case& c : cases) {
        Bench bench(kModules[c.module]);
        App& app = bench.app();
        app.device.values.POWER_MODE = "VDD";
        const std::array<std::uint8_t, 4> program{0x12, 0x34, 0x05, 0x78};
        std::ranges::copy(program, app.buffers.PGM_Buffer.begin());
        const std::array<std::uint8_t, 16> config{0x3F, 0xFF, 0x3F, 0xFF, 0x3F, 0xFF, 0x3F, 0xFF,
                                                  0x3F, 0xFF, 0x3F, 0xFF, 0x11, 0x45, 0x3F, 0xB1};
        std::ranges::copy(config, app.buffers.CFG_Image.begin());
        EXPECT_EQ(c.step(app, *kModules[c.module].sheet), c.result)
            << kModules[c.module].chip << " " << c.procedure;
        EXPECT_EQ(bench.transcript(), c.transcript)
            << kModules[c.module].chip << " " << c.procedure;
    }
}

} // namespace
} // namespace corvex::families::midrange14
