// What the configuration-space procedures make of what the chip holds, and of replies that do
// not come whole.
#include "families/midrange14/ConfigSpace.h"

#include "FamilyBench.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace std::string_literals;

namespace corvex::families::midrange14 {
namespace {

// The status line of a message without extra text: the message and a blank.
std::string line(std::string_view message) {
    return std::string(message) + " ";
}

TEST(ReadConfig, ShowsTheWordsAndTheCalibrationSelectors) {
    struct Case {
        const char* device;
        const Profile* profile;
        const char* fcal;
        const char* por;
        const char* bor;
        const char* lvd;
        const char* wur;
    };
    // Factory calibration: PIC16F6xx and PIC1XF63X 0x2152 (+5, POR 2, BOR 2), PIC1XF63X's
    // second word 0x3FDD (WUR 3, LVD 5), PIC12F609 0x3F7F (-3).
    for (const Case& c :
         {Case{"PIC16F684", &PIC16F6XX, "+5", "10", "010", "000 (中央値)", "000 (中央値)"},
          Case{"PIC16F690", &PIC16F6XX, "+5", "010", "010", "000 (中央値)", "000 (中央値)"},
          Case{"PIC12F635", &PIC1XF63X, "+5", "010", "010", "101", "011 (最小値)"},
          Case{"PIC12F609", &PIC12F609, "-3", "", "", "", ""}}) {
        SCOPED_TRACE(c.device);
        test::FamilyBench bench(c.device, *c.profile);
        bench.chip().set(0x2000, 0x0001);
        bench.chip().set(0x2003, 0x3FF4);
        bench.chip().set(0x2007, 0x3FBF); // code-protected
        auto& main = bench.main();
        EXPECT_EQ(Read_CFG(bench.app(), *c.profile), "OK");
        EXPECT_EQ(bench.status(), line("コンフィギュレーションワード読み出し終了"));
        EXPECT_EQ(bench.app().run.protect.CP_Status, "CP");
        EXPECT_EQ(main.Text_ID.Text(), "1FF4");
        EXPECT_EQ(main.Text_ID1.Text(), "0001");
        EXPECT_EQ(main.Text_ID4.Text(), "3FF4");
        EXPECT_EQ(main.Text_Config1.Caption(), "3FBF");
        EXPECT_EQ(main.Lbl_ID_Rev.Caption(), "005");
        EXPECT_EQ(bench.app().device.values.config.CFG_Value[1], 0x3FBF);
        EXPECT_TRUE(bench.app().device.values.config.CFG_Read_Flag);
        EXPECT_EQ(bench.app().buffers.CFG_Image[17], bench.chip().read(0x2008) & 0xFF);
        EXPECT_EQ(main.Combo_FCAL_91X.Text(), c.fcal);
        if (*c.por != '\0') {
            EXPECT_EQ(main.Combo_POR_91X.Text(), c.por);
            EXPECT_EQ(main.Combo_BOR_91X.Text(), c.bor);
        }
        if (c.profile->layout.calibrationWords == 2) {
            EXPECT_EQ(main.Combo_LVD_91X.Text(), c.lvd);
            EXPECT_EQ(main.Combo_WUR_63X.Text(), c.wur);
        }
    }
}

TEST(ReadConfig, DeviceLabelAndAnds) {
    test::FamilyBench bench("PIC16F684", PIC16F6XX);
    bench.chip().set(0x2001, 0x3FFE);
    EXPECT_EQ(Read_CFG(bench.app(), PIC16F6XX), "OK");
    EXPECT_EQ(bench.main().Lbl_ID_Dev.Caption(), "084");
    EXPECT_EQ(bench.app().run.protect.CP_Status, "");
    // The ANDs take the ID words and the configuration word, not the calibration word 0x2152.
    EXPECT_EQ(bench.app().run.boardAnds.CFG_And_Hi, 0x3F);
    EXPECT_EQ(bench.app().run.boardAnds.CFG_And_Lo, 0xFE);
}

// A PIC16F684 calibration word whose BOR field is 0: the seven-step list has no such item.
TEST(ReadConfig, ValueTheListLacksKeepsTheSelection) {
    test::FamilyBench bench("PIC16F684", PIC16F6XX);
    bench.chip().set(0x2008, 0x2000);
    bench.main().Combo_BOR_91X.ListIndex = 2;
    EXPECT_EQ(Read_CFG(bench.app(), PIC16F6XX), "OK");
    EXPECT_EQ(bench.main().Combo_BOR_91X.ListIndex(), 2);
    EXPECT_EQ(bench.main().Combo_POR_91X.Text(), "00 (最小値)");
}

TEST(ReadConfig, RepliesThatDoNotComeWholeChangeNothing) {
    struct Case {
        sim::Fault fault;
        std::string_view status;
    };
    for (const Case& c :
         {Case{sim::Fault::truncate("rsc", 17),
               "コンフィギュレーションワード読み出し失敗。　　読み出しデータ不足。"},
          Case{sim::Fault::truncate("rsc", 16),
               "コンフィギュレーションワード読み出し失敗。　　読み出しデータ不足。"},
          Case{sim::Fault::wrongEndMark("rsc", {0x23}),
               "コンフィギュレーションワード読み出し失敗。　　終了コードを受信できませんでした。"},
          Case{sim::Fault::noEndMark("rsc"), "コンフィギュレーションワード読み出し失敗。　　終了コ"
                                             "ードを受信できませんでした。"}}) {
        test::FamilyBench bench("PIC16F684", PIC16F6XX);
        bench.app().run.protect.CP_Status = "CP";
        bench.app().buffers.CFG_Image[15] = 0x12;
        bench.board().inject(c.fault);
        EXPECT_EQ(Read_CFG(bench.app(), PIC16F6XX), "NG");
        EXPECT_EQ(bench.status(), line(c.status));
        EXPECT_EQ(bench.app().run.protect.CP_Status, "CP");
        EXPECT_EQ(bench.app().buffers.CFG_Image[15], 0x12);
        EXPECT_EQ(bench.main().Text_ID1.Text(), "3FFF");
        EXPECT_TRUE(bench.app().device.values.config.CFG_Read_Flag);
    }
}

// The board holds back after its first portion: "@" on each look that finds 16 bytes, none
// at 17.
TEST(ReadConfig, AcknowledgesWhileTheBoardHoldsBack) {
    for (const std::size_t sent : {16u, 17u}) {
        test::FamilyBench bench("PIC16F684", PIC16F6XX);
        bench.board().inject(sim::Fault::truncate("rsc", sent));
        Read_CFG(bench.app(), PIC16F6XX);
        const std::string bytes = bench.sent();
        const auto acks = std::count(bytes.begin() + 6, bytes.end(), '@');
        EXPECT_EQ(bytes.substr(0, 6), "nrsc\x00\x09"s);
        if (sent == 16) {
            EXPECT_GE(acks, 1);
        } else {
            EXPECT_EQ(acks, 1);
        }
    }
}

TEST(BlankConfig, TheAndOfIdAndConfigurationWords) {
    struct Case {
        std::uint16_t id;
        std::uint16_t config;
        std::int32_t mask;
        const char* result;
    };
    for (const Case& c : {Case{0x3FFF, 0x3FFF, 0x3FFF, "YB"}, Case{0x0FFF, 0x3FFF, 0x0FFF, "YB"},
                          Case{0x3FFF, 0x0FFF, 0x0FFF, "YB"}, Case{0x3FFE, 0x3FFF, 0x3FFF, "NB"},
                          Case{0x3FFF, 0x3FF7, 0x0FFF, "NB"}}) {
        test::FamilyBench bench("PIC16F684", PIC16F6XX);
        bench.chip().set(0x2002, c.id);
        bench.chip().set(0x2007, c.config);
        bench.chip().set(0x2004, 0x0000); // reserved, device ID and calibration do not count
        bench.app().device.values.config.CFG_Mask[1] = c.mask;
        EXPECT_EQ(Blank_CFG(bench.app(), PIC16F6XX), c.result) << c.id << " " << c.config;
    }
}

TEST(BlankConfig, ProtectionAndAMissingEndMark) {
    test::FamilyBench bench("PIC12F609", PIC12F609);
    bench.chip().set(0x2007, 0x3FBF);
    EXPECT_EQ(Blank_CFG(bench.app(), PIC12F609), "NB");
    EXPECT_EQ(bench.app().run.protect.CP_Status, "CP");
    EXPECT_EQ(bench.status(), line("このデバイスはコードプロテクトされています。"));
    EXPECT_EQ(bench.transcript(),
              "> \"nrsc\" 00 09\n"
              "< \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF 22 \"E?\" BF\n"
              "> \"@\"\n"
              "< \"?\" 7F \"@\"\n");

    bench.board().inject(sim::Fault::wrongEndMark("rsc", {0x00}));
    bench.app().run.protect.CP_Status = "--";
    EXPECT_EQ(Blank_CFG(bench.app(), PIC12F609), "ER");
    EXPECT_EQ(bench.app().run.protect.CP_Status, "--");
    EXPECT_EQ(bench.status(), line("コンフィギュレーションワードブランクチェック失敗。　　"
                                   "終了コードを受信できませんでした。"));
}

class VerifyConfig : public ::testing::Test {
protected:
    // The image as the chip holds it.
    void readImage(test::FamilyBench& bench) {
        ASSERT_EQ(Read_CFG(bench.app(), bench.profile()), "OK");
        bench.clearTranscript();
    }
};

TEST_F(VerifyConfig, CalibrationWordOneCountsOnlyWithThePanelValues) {
    test::FamilyBench bench("PIC12F635", PIC1XF63X);
    readImage(bench);
    auto& image = bench.app().buffers.CFG_Image;
    image[19] = 0x00; // calibration word 2: never compared
    EXPECT_EQ(Verify_CFG(bench.app(), PIC1XF63X), "OK");
    EXPECT_EQ(bench.transcript(),
              "> \"nrsc\" 00 0A\n"
              "< \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF 0F A5 \"?\" FF\n"
              "> \"@\"\n"
              "< \"!R?\" DD \"@\"\n");
    image[17] = 0x53;
    bench.main().Chk_12F_CalibData_Select.Value = forms::vbChecked;
    EXPECT_EQ(Verify_CFG(bench.app(), PIC1XF63X), "OK");
    bench.main().Chk_12F_CalibData_Select.Value = forms::vbUnchecked;
    EXPECT_EQ(Verify_CFG(bench.app(), PIC1XF63X), "NG");
}

TEST_F(VerifyConfig, MismatchReportAndMaskedImage) {
    test::FamilyBench bench("PIC16F684", PIC16F6XX);
    bench.chip().set(0x2001, 0x0002);
    bench.chip().set(0x2007, 0x31C4);
    readImage(bench);
    auto& image = bench.app().buffers.CFG_Image;
    image[0] = 0xFF; // compared as 0x3F, and kept so
    EXPECT_EQ(Verify_CFG(bench.app(), PIC16F6XX), "OK");
    EXPECT_EQ(image[0], 0x3F);
    image[3] = 0x05;
    EXPECT_EQ(Verify_CFG(bench.app(), PIC16F6XX), "NG");
    EXPECT_EQ(bench.app().run.report.Verify_ID_Text, "F2FF");
    EXPECT_EQ(bench.app().run.report.Verify_CFG_Text, "31C4");
    EXPECT_EQ(bench.status(),
              line("コンフィギュレーションワードのベリファイエラー\r\n"
                   "デバイスにプログラミングされているデータ。ＣＯＮＦＩＧ：31C4ＩＤ：F2FF"));
}

TEST_F(VerifyConfig, MissingEndMarkAfterTheProtectionIsKnown) {
    test::FamilyBench bench("PIC16F684", PIC16F6XX);
    bench.chip().set(0x2007, 0x3FBF);
    readImage(bench);
    bench.app().run.protect.CP_Status = "";
    bench.app().run.report.Verify_CFG_Text = "x";
    bench.board().inject(sim::Fault::wrongEndMark("rsc", {0x2A}));
    EXPECT_EQ(Verify_CFG(bench.app(), PIC16F6XX), "NG");
    EXPECT_EQ(bench.app().run.protect.CP_Status, "CP");
    EXPECT_EQ(bench.app().run.report.Verify_CFG_Text, "x");
    EXPECT_EQ(bench.status(), line("コンフィギュレーションワードのベリファイに失敗しました。  "
                                   "終了コードを受信できませんでした。"));
}

TEST(WriteConfig, ChipDataKeptSendsEightWords) {
    test::FamilyBench bench("PIC16F684", PIC16F6XX);
    auto& image = bench.app().buffers.CFG_Image;
    image[16] = 0x12;
    image[17] = 0x34;
    bench.main().Chk_12F_CalibData_Select.Value = forms::vbChecked;
    bench.main().Text_ID1.Text = "FFFF";
    bench.main().Text_ID2.Text = "3F";
    bench.main().Text_ID3.Text = "12G4";
    EXPECT_EQ(Write_CFG(bench.app(), PIC16F6XX), "OK");
    EXPECT_EQ(image[16], 0x12);
    EXPECT_EQ(image[17], 0x34);
    EXPECT_EQ(bench.chip().read(0x2000), 0x3FFF);
    EXPECT_EQ(bench.chip().read(0x2001), 0x3F00);
    EXPECT_EQ(bench.chip().read(0x2002), 0x1204);
    EXPECT_EQ(bench.transcript(), "> \"nwec\" 00 08\n"
                                  "< \"R\"\n> \"?\" FF\n< \"R\"\n> \"?\" 00\n< \"R\"\n> 12 04\n"
                                  "< \"R\"\n> \"?\" FF\n< \"R\"\n> 80 00\n< \"R\"\n> 80 00\n"
                                  "< \"R\"\n> 80 00\n< \"R\"\n> 00 00\n"
                                  "< \"@\"\n");
}

TEST(WriteConfig, DefaultSelectionsCompose) {
    struct Case {
        const char* device;
        const Profile* profile;
        std::uint16_t word1;
        std::uint16_t word2;
    };
    for (const Case& c :
         {Case{"PIC16F690", &PIC16F6XX, 0x2012, 0}, Case{"PIC16F684", &PIC16F6XX, 0x2001, 0},
          Case{"PIC12F635", &PIC1XF63X, 0x2012, 0x3FC0},
          Case{"PIC16F610", &PIC12F609, 0x203F, 0}}) {
        test::FamilyBench bench(c.device, *c.profile);
        Write_CFG(bench.app(), *c.profile);
        const auto& image = bench.app().buffers.CFG_Image;
        EXPECT_EQ(image[16] << 8 | image[17], c.word1) << c.device;
        if (c.word2 != 0) {
            EXPECT_EQ(image[18] << 8 | image[19], c.word2) << c.device;
        }
    }
}

TEST(WriteConfig, EndByteOtherThanTheMark) {
    test::FamilyBench bench("PIC16F690", PIC16F6XX);
    bench.board().inject(sim::Fault::wrongEndMark("wec", {0x2A}));
    bench.app().buffers.CFG_Image[10] = 0x3F;
    EXPECT_EQ(Write_CFG(bench.app(), PIC16F6XX), "NG");
    EXPECT_EQ(bench.status(), "コンフィギュレーションワードのプログラミングに失敗しました。　　 "
                              "\r\n( Address = 8  Read = ????  Write = 2012 )");
    EXPECT_EQ(bench.app().buffers.CFG_Image[10], 0x3F);
}

// Four bytes in place of a request stop the stream: never a success, whatever they begin with.
TEST(WriteConfig, StoppedStreamIsAFailure) {
    for (const std::uint8_t first : {std::uint8_t{'*'}, std::uint8_t{'@'}}) {
        test::FamilyBench bench("PIC12F609", PIC12F609);
        bench.board().inject(sim::Fault::abortAt("wGi", 2, {first, 0x3F, 0x05, first}));
        bench.main().Text_ID2.Text = "3F05";
        EXPECT_EQ(Write_CFG(bench.app(), PIC12F609), "NG");
        EXPECT_EQ(bench.status(),
                  "コンフィギュレーションワードのプログラミングに失敗しました。　　 "
                  "\r\n( Address = 1  Read = ????  Write = 3F05 )");
        EXPECT_EQ(bench.sent().size(), 6u + 2 * 2);
    }
}

TEST(WriteConfig, ChipThatDoesNotTakeAnIdWord) {
    test::FamilyBench bench("PIC16F684", PIC16F6XX);
    bench.chip().set(0x2000, 0x0000);
    bench.main().Text_ID1.Text = "1234";
    EXPECT_EQ(Write_CFG(bench.app(), PIC16F6XX), "NG");
    EXPECT_EQ(bench.status(), "コンフィギュレーションワードのプログラミングに失敗しました。　　 "
                              "\r\n( Address = 0  Read = ????  Write = 1234 )");
}

} // namespace
} // namespace corvex::families::midrange14
