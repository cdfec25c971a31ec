// The PIC12F683's exchanges byte for byte where they differ from the template's: "n" whatever
// the power-up order (the device check excepted), one drop of input before it, 16-word
// configuration reads released at each new 16 bytes, the configuration write of eight words
// around the chip's words 4 to 6, and the erase codes 14 and 15.
#include "families/midrange14/ConfigSpace.h"

#include "F683Bench.h"
#include "run/MainCommandClosing.h"

#include <gtest/gtest.h>

namespace corvex::families::midrange14::configblock {
namespace {

// The fresh chip's first eight configuration words: ID and words 4-5 erased, the device ID
// 0x0465 (field 35, revision 5), the configuration word erased.
const std::string kFirstEight = R"("?" FF "?" FF "?" FF "?" FF "?" FF "?" FF 04 "e?" FF)";
// The next eight: the calibration word 0x215A and the cells after it.
const std::string kNextEight = R"("!Z?" FF "?" FF "?" FF "?" FF "?" FF "?" FF "?" FF)";
// The 16-word read: "@" after each 16 bytes, then the board's end mark.
const std::string kSixteenWords =
    "< " + kFirstEight + "\n> \"@\"\n< " + kNextEight + "\n> \"@\"\n< \"@\"\n";

TEST(PIC12F683Exchange, DeviceCheckTakesThePowerUpOrderTheRestSendsN) {
    test::F683Bench bench;
    bench.app().device.values.POWER_MODE = "VDD";
    EXPECT_EQ(Device_ID_Check(bench.app(), bench.sheet()), "OK");
    EXPECT_EQ(Erase_EE(bench.app(), bench.sheet()), "OK");
    EXPECT_EQ(bench.transcript(), "> \"Nrsc\" 00 08\n< " + kFirstEight +
                                      "\n> \"@\"\n< \"@\"\n"
                                      "> \"nbd\" 0F\n< \"@\"\n");
}

TEST(PIC12F683Exchange, BlankCheckOfAFreshChip) {
    test::F683Bench bench;
    Blank_All(bench.app(), bench.sheet());
    run::closeMainCommand(bench.app(), run::OperationCommand::Blank);
    EXPECT_EQ(bench.transcript(), "> \"nbs\" 00 08\n< \"?\" FF \"@\"\n"
                                  "> \"nrsd\" 00 02\n< 00 FF 00 FF \"@\"\n"
                                  "> \"nrsc\" 00 10\n" +
                                      kSixteenWords);
    EXPECT_TRUE(bench.status().starts_with("このＰＩＣは消去されています。 ")) << bench.status();
    EXPECT_EQ(bench.app().run.protect.CP_Status, "--");
}

} // namespace
} // namespace corvex::families::midrange14::configblock

namespace corvex::families::midrange14::configblock {
namespace {

void setWord(std::span<std::uint8_t> bytes, std::size_t n, std::uint16_t word) {
    bytes[2 * n] = static_cast<std::uint8_t>(word >> 8);
    bytes[2 * n + 1] = static_cast<std::uint8_t>(word & 0xFF);
}

// A programming run's whole exchange on a fresh chip: the image's ID words go out with bits
// 11-4 set, the chip's words 4 to 6 as the collection read them, eight words and no more.
TEST(PIC12F683Exchange, ProgrammingRun) {
    test::F683Bench bench;
    App& app = bench.app();
    for (std::size_t w = 0; w < 8; ++w)
        setWord(app.buffers.PGM_Buffer, w, static_cast<std::uint16_t>(0x2800 + w));
    setWord(app.buffers.EE_Buffer, 0, 0x0012);
    setWord(app.buffers.EE_Buffer, 1, 0x0034);
    auto& image = app.buffers.CFG_Image;
    for (std::size_t k = 0; k < 4; ++k)
        setWord(image, k, static_cast<std::uint16_t>(0x3000 + k + 1));
    setWord(image, 7, 0x3FD4);
    // Whatever the image holds at the chip's words and the calibration word goes nowhere.
    setWord(image, 6, 0x1234);
    setWord(image, 8, 0x0000);
    Program_All(app, bench.sheet());
    run::closeMainCommand(app, run::OperationCommand::Program);
    EXPECT_EQ(bench.transcript(),
              // Device check, blank checks, program memory and configuration, then EEPROM
              // erased.
              "> \"nrsc\" 00 08\n< " + kFirstEight + "\n> \"@\"\n< \"@\"\n" +
                  R"(> "nbs" 00 08
< "?" FF "@"
> "nrsd" 00 02
< 00 FF 00 FF "@"
> "nrsc" 00 10
)" + kSixteenWords +
                  R"(> "nbd" 0E
< "@"
> "nbd" 0F
< "@"
> "nwhe" 00 08
< "R"
> "(" 00
< "R"
> "(" 01
< "R"
> "(" 02
< "R"
> "(" 03
< "R"
> "(" 04
< "R"
> "(" 05
< "R"
> "(" 06
< "R"
> "(" 07
< "@"
> "nwed" 00 02
< "R"
> 00 12
< "R"
> 00 "4"
< "@"
> "nrsp" 00 08
< "(" 00 "(" 01 "(" 02 "(" 03 "(" 04 "(" 05 "(" 06 "(" 07
> "@"
< "@"
> "nrsd" 00 02
< 00 12 00 "4@"
> "nrsc" 00 10
)" + kSixteenWords +
                  // The block: ID words 0x3FF1 to 0x3FF4, the chip's words 4 to 6, the image's
                  // configuration word; then the verification's eight words.
                  R"(> "nwhc" 00 08
< "R"
> "?" F1
< "R"
> "?" F2
< "R"
> "?" F3
< "R"
> "?" F4
< "R"
> "?" FF
< "R"
> "?" FF
< "R"
> 04 "e"
< "R"
> "?" D4
< "@"
> "nrsc" 00 08
< "?" F1 "?" F2 "?" F3 "?" F4 "?" FF "?" FF 04 "e?" D4
> "@"
< "@"
)");
    EXPECT_TRUE(bench.status().starts_with("プログラミング成功。")) << bench.status();
    EXPECT_EQ(bench.chip().read(0x2008), 0x215A);
}

} // namespace
} // namespace corvex::families::midrange14::configblock

namespace corvex::families::midrange14::configblock {
namespace {

// The read: buffers, silicon labels, the selectors from the chip's calibration word and the
// verdict.
TEST(PIC12F683Read, WrittenChipIntoTheBuffersAndPanel) {
    test::F683Bench bench;
    App& app = bench.app();
    bench.chip().program(3, 0x2A05);
    bench.chip().setEeprom(1, 0x77);
    Read_All(app, bench.sheet());
    run::closeMainCommand(app, run::OperationCommand::Read);
    EXPECT_EQ(bench.transcript(), "> \"nrsc\" 00 08\n< " + kFirstEight +
                                      "\n> \"@\"\n< \"@\"\n"
                                      "> \"nrsp\" 00 08\n"
                                      "< \"?\" FF \"?\" FF \"?\" FF \"*\" 05 \"?\" FF \"?\" FF "
                                      "\"?\" FF \"?\" FF\n> \"@\"\n< \"@\"\n"
                                      "> \"nrsd\" 00 02\n< 00 FF 00 \"w@\"\n"
                                      "> \"nrsc\" 00 10\n" +
                                      kSixteenWords);
    EXPECT_TRUE(bench.status().starts_with(
        "リード..........リード終了。　デバイスにコードが書き込まれています。"))
        << bench.status();
    EXPECT_EQ(app.buffers.PGM_Buffer[6], 0x2A);
    EXPECT_EQ(app.buffers.PGM_Buffer[7], 0x05);
    EXPECT_EQ(app.buffers.EE_Buffer[3], 0x77);
    EXPECT_EQ(app.buffers.CFG_Image[16], 0x21);
    EXPECT_EQ(app.buffers.CFG_Image[17], 0x5A);
    auto& main = bench.main();
    EXPECT_EQ(main.Lbl_ID_Dev.Caption(), "023");
    EXPECT_EQ(main.Lbl_ID_Rev.Caption(), "005");
    EXPECT_EQ(main.Cmb_BOD_Calib.ListIndex(), 2);
    EXPECT_EQ(main.Cmb_POR_Calib.ListIndex(), 3);
    EXPECT_EQ(main.Cmb_FCAL_Calib.Text(), "5");
    EXPECT_FALSE(app.link.MSCom.PortOpen());
    EXPECT_FALSE(app.device.values.config.CFG_Read_Flag);
}

// A protected chip: the configuration verified, program memory and EEPROM not read, the box.
TEST(PIC12F683Verify, ProtectedChipIsNotVerified) {
    test::F683Bench bench;
    bench.chip().program(0x2007, 0x3FB4);
    Verify_All(bench.app(), bench.sheet());
    run::closeMainCommand(bench.app(), run::OperationCommand::Verify);
    EXPECT_EQ(bench.sent().find("rsp"), std::string::npos);
    EXPECT_EQ(bench.status(), "ベリファイ..........このデバイスはコードプロテクトされています。 ");
    ASSERT_EQ(bench.host().boxes.size(), 1u);
    EXPECT_EQ(bench.host().boxes[0].prompt,
              "このデバイスはコードプロテクトされています。\rベリファイををスキップしました。"
              "             ");
    EXPECT_EQ(bench.app().run.protect.CP_Status, "CP");
}

// Differences: a line per program word, only the data byte of EEPROM locations, the ID
// words' low digits and the configuration word; the error box with what was read.
TEST(PIC12F683Verify, DifferencesAndTheErrorBox) {
    test::F683Bench bench;
    App& app = bench.app();
    // The buffers as a fresh chip holds them, but program word 5, the data byte of EEPROM
    // location 1 and the ID digit of word 2; the high byte of location 0 and the ID's upper
    // bits do not count.
    std::fill(app.buffers.PGM_Buffer.begin(), app.buffers.PGM_Buffer.begin() + 16, 0xFF);
    for (std::size_t i = 0; i < 16; i += 2)
        app.buffers.PGM_Buffer[i] = 0x3F;
    app.buffers.PGM_Buffer[11] = 0x00;
    app.buffers.EE_Buffer[0] = 0x12;
    app.buffers.EE_Buffer[1] = 0xFF;
    app.buffers.EE_Buffer[2] = 0x00;
    app.buffers.EE_Buffer[3] = 0x10;
    auto& image = app.buffers.CFG_Image;
    for (std::size_t k = 0; k < 4; ++k) {
        image[2 * k] = 0x00;
        image[2 * k + 1] = 0x0F;
    }
    image[5] = 0x0E;
    image[14] = 0x3F;
    image[15] = 0xFF;
    Verify_All(app, bench.sheet());
    run::closeMainCommand(app, run::OperationCommand::Verify);
    EXPECT_TRUE(bench.status().starts_with("ベリファイエラーを検出しました。 ")) << bench.status();
    const std::string program = app.frmMain().RichTxtPgmMem.Text();
    EXPECT_NE(program.find("Error　 アドレス:0x0005 , 正:0x3F00 , 誤:0x3FFF\r\n"),
              std::string::npos);
    EXPECT_EQ(program.find("アドレス:0x0004"), std::string::npos);
    const std::string eeprom = app.frmMain().rText_EepromMem.Text();
    EXPECT_NE(eeprom.find("Error　 アドレス:0x0001 , 正:0x10 , 誤:0xFF\r\n"), std::string::npos);
    EXPECT_EQ(eeprom.find("アドレス:0x0000"), std::string::npos);
    ASSERT_EQ(bench.host().boxes.size(), 1u);
    EXPECT_EQ(bench.host().boxes[0].title, "ベリファイエラー");
    EXPECT_EQ(bench.host().boxes[0].prompt,
              "\r\nＦＬＡＳＨプログラムメモリー\t：　NG　　　　　　　　\r"
              "ＥＥＰＲＯＭデータメモリー　\t：　NG　　　　　　　　\r"
              "コンフィグレーションワード　\t：　NG　　　　　　　　\r"
              "（Ｃｏｎｆｉｇ　：　0x3FFF　，　ＩＤ　：　0xFFFF）　　");
}

// A program memory that matches but whose reply lacks its end mark is no pass.
TEST(PIC12F683Verify, ProgramReplyWithoutItsEndMarkFails) {
    test::F683Bench bench;
    App& app = bench.app();
    for (std::size_t i = 0; i < 16; i += 2) {
        app.buffers.PGM_Buffer[i] = 0x3F;
        app.buffers.PGM_Buffer[i + 1] = 0xFF;
    }
    EXPECT_EQ(Verify_PGM(app, bench.sheet()), "OK");
    bench.board().inject(sim::Fault::wrongEndMark("rsp", {'x'}));
    EXPECT_EQ(Verify_PGM(app, bench.sheet()), "NG");
    EXPECT_EQ(
        bench.status(),
        "ベリファイ..........ＦＬＡＳＨプログラムメモリーのベリファイでエラーが起きました。 ");
}

// The erases: "@" done, another byte failed, no reply a communication error; the chip erase
// stops at its first failure.
TEST(PIC12F683Erase, Outcomes) {
    const std::string pgm =
        "イレース..........ＦＬＡＳＨプログラムメモリー＆コンフィギュレーションワード";
    const std::string ee = "イレース..........ＥＥＰＲＯＭデータメモリー";
    {
        test::F683Bench bench;
        EXPECT_EQ(Erase_PGM(bench.app(), bench.sheet()), "OK");
        EXPECT_EQ(bench.status(), pgm + "のイレースしました。 ");
        bench.board().inject(sim::Fault::wrongEndMark("bd", {'x'}));
        EXPECT_EQ(Erase_EE(bench.app(), bench.sheet()), "NG");
        EXPECT_EQ(bench.status(), ee + "のイレースに失敗しました。 ");
        bench.board().inject(sim::Fault::silence("bd"));
        EXPECT_EQ(Erase_PGM(bench.app(), bench.sheet()), "ER");
        EXPECT_EQ(bench.status(), pgm + "イレースで通信エラーが起きました。 ");
    }
    test::F683Bench bench;
    bench.board().inject(sim::Fault::silence("bd"));
    EXPECT_EQ(Chip_Erase(bench.app(), bench.sheet()), "NG");
    EXPECT_EQ(bench.sent().find("\x0F"), std::string::npos);
    EXPECT_EQ(bench.status(),
              "イレース........."
              "ＦＬＡＳＨプログラムメモリー＆コンフィグワードのイレースに失敗しました。 ");
}

// The extended window's EEPROM programming: erased, written and verified; an erase that fails
// sends neither the write nor the verification; the port released either way.
TEST(PIC12F683Erase, EepromProgrammingAlone) {
    test::F683Bench bench;
    App& app = bench.app();
    app.buffers.EE_Buffer[1] = 0x42;
    app.buffers.EE_Buffer[3] = 0x24;
    Write_EE_All(app, bench.sheet());
    EXPECT_EQ(bench.chip().readEeprom(0), 0x42);
    EXPECT_EQ(bench.chip().readEeprom(1), 0x24);
    EXPECT_EQ(bench.status(), "プログラムデータメモリー..........ＥＥＰＲＯＭデータメモリーのプログ"
                              "ラミングに成功しました。 ");
    EXPECT_FALSE(app.link.MSCom.PortOpen());

    app.link.MSCom.setPortOpen(true);
    bench.clearTranscript();
    bench.board().inject(sim::Fault::silence("bd"));
    Write_EE_All(app, bench.sheet());
    EXPECT_EQ(bench.sent(), "nbd\x0F");
    EXPECT_EQ(bench.status(), "プログラムデータメモリー..........ＥＥＰＲＯＭデータメモリーの消去に"
                              "失敗しました。 ");
    EXPECT_FALSE(app.link.MSCom.PortOpen());
}

// A chip with code in program memory: the box lists each area's state.
TEST(PIC12F683Blank, ReportBox) {
    test::F683Bench bench;
    bench.chip().program(0, 0x0000);
    Blank_All(bench.app(), bench.sheet());
    run::closeMainCommand(bench.app(), run::OperationCommand::Blank);
    EXPECT_TRUE(bench.status().starts_with("このＰＩＣには、コードが書き込まれています。"));
    ASSERT_EQ(bench.host().boxes.size(), 1u);
    EXPECT_EQ(bench.host().boxes[0].prompt,
              "ＦＬＡＳＨプログラムメモリー\t：　コード書込済み　　　　　　　　　\r\n"
              "ＥＥＰＲＯＭデーターメモリー\t：　ブランク　　　　　　　　　　　　\r\n"
              "コンフィグレーションワード　\t：　ブランク　　　　　　　　　　　　\r\n"
              "　　　　　　　　　　　　　　　　　　　　　　　　　　　　");
    EXPECT_EQ(bench.host().boxes[0].title, "ブランクチェック");
}

} // namespace
} // namespace corvex::families::midrange14::configblock
