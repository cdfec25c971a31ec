// The PIC12F683's exchanges byte for byte where they differ from the template's: "n" whatever
// the power-up order (the device check excepted), one drop of input before it, 16-word
// configuration reads released at each new 16 bytes, the configuration write of eight words
// around the chip's words 4 to 6, and the erase codes 14 and 15.
#include "families/midrange14/ConfigSpace.h"

#include "F683Bench.h"

#include <gtest/gtest.h>

namespace corvex::families::midrange14::pic12f683 {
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
    EXPECT_EQ(bench.transcript(), "> \"nbs\" 00 08\n< \"?\" FF \"@\"\n"
                                  "> \"nrsd\" 00 02\n< 00 FF 00 FF \"@\"\n"
                                  "> \"nrsc\" 00 10\n" +
                                      kSixteenWords);
    EXPECT_TRUE(bench.status().starts_with("このＰＩＣは消去されています。 ")) << bench.status();
    EXPECT_EQ(bench.app().run.protect.CP_Status, "--");
}

} // namespace
} // namespace corvex::families::midrange14::pic12f683

namespace corvex::families::midrange14::pic12f683 {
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
} // namespace corvex::families::midrange14::pic12f683
