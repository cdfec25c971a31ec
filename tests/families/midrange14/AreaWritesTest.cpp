// The program-memory and EEPROM writes of the 14-bit flash template on devices cut down to a
// few words and locations: the streams byte for byte, the letters of each module and device,
// and every way the board can stop a stream.
#include "families/midrange14/AreaWrites.h"

#include "FamilyBench.h"

#include <gtest/gtest.h>

namespace corvex::families::midrange14 {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kFailed = "プログラムメモリのプログラミングに失敗しました。";
constexpr std::string_view kEeFailed = "ＥＥＰＲＯＭデータメモリのプログラミングに失敗しました。";

// Words 0x0123, 0x2345, ... in program memory, locations 0xA0, 0xA1, ... in the EEPROM buffer.
void cutDown(test::FamilyBench& bench, std::int32_t words, std::int32_t locations) {
    App& app = bench.app();
    app.device.values.PGM_SIZE_WORD = words;
    app.device.values.EEPROM_BYTE = locations;
    for (std::size_t w = 0; w < static_cast<std::size_t>(words); ++w) {
        app.buffers.PGM_Buffer[2 * w] = static_cast<std::uint8_t>(0x01 + 0x22 * w);
        app.buffers.PGM_Buffer[2 * w + 1] = static_cast<std::uint8_t>(0x23 + 0x22 * w);
    }
    for (std::size_t k = 0; k < static_cast<std::size_t>(locations); ++k) {
        app.buffers.EE_Buffer[2 * k] = 0x00;
        app.buffers.EE_Buffer[2 * k + 1] = static_cast<std::uint8_t>(0xA0 + k);
    }
}

struct Letters {
    const char* device;
    const Profile* profile;
    const char* letters;
};

class WriteProgram : public ::testing::TestWithParam<Letters> {};

TEST_P(WriteProgram, StreamByteForByte) {
    const Letters& c = GetParam();
    test::FamilyBench bench(c.device, *c.profile);
    cutDown(bench, 2, 0);
    EXPECT_EQ(Write_PGM(bench.app(), *c.profile), "OK");
    EXPECT_EQ(bench.transcript(),
              "> \"" + bench.mode() + c.letters +
                  "\" 00 02\n< \"R\"\n> 01 \"#\"\n< \"R\"\n> \"#E\"\n< \"@\"\n");
    EXPECT_EQ(bench.status(), "プログラムメモリのプログラミングに成功しました。 ");
    EXPECT_EQ(bench.chip().read(0x0000), 0x0123);
    EXPECT_EQ(bench.chip().read(0x0001), 0x2345);
}

INSTANTIATE_TEST_SUITE_P(Devices, WriteProgram,
                         ::testing::Values(Letters{"PIC16F684", &PIC16F6XX, "whe"},
                                           Letters{"PIC12F635", &PIC1XF63X, "whe"},
                                           Letters{"PIC12F609", &PIC12F609, "wGk"},
                                           Letters{"PIC12HV615", &PIC12F609, "wGk"},
                                           Letters{"PIC16F616", &PIC12F609, "wGb"},
                                           Letters{"PIC16HV616", &PIC12F609, "wGb"}),
                         [](const ::testing::TestParamInfo<Letters>& info) {
                             return std::string(info.param.device);
                         });

// The whole memory of the device as device6.ini gives it: 2048 words, one output each.
TEST(WriteProgramSize, WholeMemoryOfTheDevice) {
    test::FamilyBench bench("PIC16F684", PIC16F6XX);
    App& app = bench.app();
    ASSERT_EQ(app.device.values.PGM_SIZE_WORD, 2048);
    for (std::size_t w = 0; w < 2048; ++w) {
        app.buffers.PGM_Buffer[2 * w] = static_cast<std::uint8_t>((w >> 8) & 0x3F);
        app.buffers.PGM_Buffer[2 * w + 1] = static_cast<std::uint8_t>(w);
    }
    EXPECT_EQ(Write_PGM(app, PIC16F6XX), "OK");
    const std::string sent = bench.sent();
    EXPECT_EQ(sent.substr(0, 6), std::string("nwhe\x08\x00", 6));
    EXPECT_EQ(sent.size(), 6u + 2 * 2048);
    for (std::uint32_t w : {0u, 1u, 0x3FFu, 0x7FFu})
        EXPECT_EQ(bench.chip().read(w), w);
}

// How a program-memory stream ends early: the text names the word whose request did not come.
TEST(WriteProgramStops, EveryWayAndItsText) {
    struct Case {
        sim::Fault fault;
        std::string message, detail;
    };
    const std::string failed(kFailed);
    for (const Case& c : {
             Case{sim::Fault::abortAt("whe", 2, {'@', 0x3F, 0xFF}),
                  failed + "  中断コードが返信されました。", ""},
             // A lone "@" is a request: the word goes out and the next request does not come.
             Case{sim::Fault::abortAt("whe", 2, {'@'}), failed + " ",
                  "0x3アドレスでタイムアウトが発生しました。"},
             Case{sim::Fault::silence("whe"), failed + " ",
                  "0x0アドレスでタイムアウトが発生しました。"},
             Case{sim::Fault::noEndMark("whe"), failed + "  受信タイムアウトが発生しました。", ""},
             Case{sim::Fault::wrongEndMark("whe", {'x'}),
                  failed + "  終了コードを受信できませんでした。", ""},
         }) {
        test::FamilyBench bench("PIC16F684", PIC16F6XX);
        cutDown(bench, 4, 0);
        bench.board().inject(c.fault);
        EXPECT_EQ(Write_PGM(bench.app(), PIC16F6XX), "NG");
        EXPECT_EQ(bench.status(), c.message + " " + c.detail);
        EXPECT_FALSE(bench.main().P_Bar.Visible());
    }
}

// Two bytes whose first is not "@" are no request the stream knows: it stops there and word 1
// does not go out, for the board no longer waits for it.
TEST(WriteProgramStops, ARequestWithAnotherByteStopsTheStream) {
    test::FamilyBench bench("PIC16F684", PIC16F6XX);
    cutDown(bench, 4, 0);
    bench.board().inject(sim::Fault::abortAt("whe", 1, {'R', 'x'}));
    EXPECT_EQ(Write_PGM(bench.app(), PIC16F6XX), "NG");
    EXPECT_EQ(bench.status(),
              std::string(kFailed) + "  想定外の応答が返信されました。 ( Read = 5278 )");
    EXPECT_EQ(bench.chip().read(0x0001), 0x3FFF);
}

// A port that fails in the middle of the stream ends it at once as a failure.
TEST(WriteProgramStops, LostPortIsAFailure) {
    test::FamilyBench bench("PIC16F684", PIC16F6XX);
    cutDown(bench, 4, 0);
    bench.board().inject(sim::Fault::disconnectAfter(2));
    const auto start = bench.clock().now();
    EXPECT_EQ(Write_PGM(bench.app(), PIC16F6XX), "NG");
    EXPECT_LT(bench.clock().now() - start, 1s);
    EXPECT_EQ(bench.status().rfind(std::string(kFailed) + " ", 0), 0u);
}

TEST(WriteEeprom, StreamByteForByte) {
    test::FamilyBench bench("PIC16F684", PIC16F6XX);
    cutDown(bench, 2, 2);
    EXPECT_EQ(Write_EE(bench.app(), bench.profile()), "OK");
    EXPECT_EQ(bench.transcript(),
              "> \"nwed\" 00 02\n< \"R\"\n> 00 A0\n< \"R\"\n> 00 A1\n< \"@\"\n");
    EXPECT_EQ(bench.status(), "ＥＥＰＲＯＭデータメモリのプログラミングに成功しました。 ");
    EXPECT_EQ(bench.chip().readEeprom(1), 0xA1);
}

TEST(WriteEeprom, DeviceWithoutEepromSendsNothing) {
    test::FamilyBench bench("PIC12F609", PIC12F609);
    EXPECT_EQ(Write_EE(bench.app(), bench.profile()), "--");
    EXPECT_EQ(bench.transcript(), "");
    EXPECT_EQ(bench.status(), "このデバイスは、ＥＥＰＲＯＭデータメモリを内蔵していません。 ");
}

// A location the board did not take: "*" and two bytes, shown after "Write =" with the word
// sent after "Read =", each pair its second byte first; a short report shows what it lacks
// as "??".
TEST(WriteEeprom, StopsAndReports) {
    struct Case {
        sim::Fault fault;
        std::string message, detail;
    };
    const std::string failed(kEeFailed);
    for (const Case& c : {
             Case{sim::Fault::failureAt("wed", 1, {'*', 0x00, 0x5A}), failed + "　　",
                  "( Address =  1  Write = 5A00  Read = A100 )"},
             Case{sim::Fault::failureAt("wed", 1, {'*', 0x00}), failed + "　　",
                  "( Address =  1  Write = ??00  Read = A100 )"},
             // A lone "*" is a request.
             Case{sim::Fault::abortAt("wed", 1, {'*'}), failed + " ",
                  "0x2アドレスでタイムアウトが発生しました。"},
             Case{sim::Fault::noEndMark("wed"), failed + "  受信タイムアウトが発生しました。", ""},
             Case{sim::Fault::wrongEndMark("wed", {'x'}),
                  failed + "  終了コードを受信できませんでした。", ""},
         }) {
        test::FamilyBench bench("PIC16F684", PIC16F6XX);
        cutDown(bench, 2, 3);
        bench.board().inject(c.fault);
        EXPECT_EQ(Write_EE(bench.app(), bench.profile()), "NG");
        EXPECT_EQ(bench.status(), c.message + " " + c.detail);
    }
}

} // namespace
} // namespace corvex::families::midrange14
