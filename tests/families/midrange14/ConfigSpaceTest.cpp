// The configuration space of one device of each module through its whole round: read, write,
// verify and blank check, byte for byte.
#include "families/midrange14/ConfigSpace.h"

#include "FamilyBench.h"

#include <gtest/gtest.h>

namespace corvex::families::midrange14 {
namespace {

struct Device {
    const char* name;
    const Profile* profile;
    // An erased chip read: 16 bytes at once, "@", the rest with the end mark, "@" again.
    std::string read;
    // ID words 0x1234, 3FFF, 3FFF, 0x0ABC, the reserved words and the device ID marked, the
    // configuration word 0x3FF4 and the calibration words as the read found them.
    std::string write;
};

class ConfigSpaceRound : public ::testing::TestWithParam<Device> {};

TEST_P(ConfigSpaceRound, ReadWriteVerifyBlank) {
    const Device& d = GetParam();
    test::FamilyBench bench(d.name, *d.profile);
    App& app = bench.app();
    auto& main = bench.main();
    EXPECT_EQ(Read_CFG(app, *d.profile), "OK");
    EXPECT_EQ(bench.transcript(), d.read);
    EXPECT_EQ(Blank_CFG(app, *d.profile), "YB");
    EXPECT_EQ(app.run.protect.CP_Status, "--");

    main.Text_ID1.Text = "1234";
    main.Text_ID4.Text = "0ABC";
    app.buffers.CFG_Image[15] = 0xF4;
    bench.clearTranscript();
    EXPECT_EQ(Write_CFG(app, *d.profile), "OK");
    EXPECT_EQ(bench.transcript(), d.write);
    EXPECT_EQ(bench.status(), "コンフィギュレーションワードのプログラミングに成功しました。 ");
    // The marks of the reserved words and the device ID are gone from the image.
    EXPECT_EQ(app.buffers.CFG_Image[8], 0x3F);
    EXPECT_EQ(app.buffers.CFG_Image[12] & 0x80, 0);

    EXPECT_EQ(Verify_CFG(app, *d.profile), "OK");
    EXPECT_EQ(app.run.report.Verify_CFG_Text, "OK");
    EXPECT_EQ(Blank_CFG(app, *d.profile), "NB");
    EXPECT_EQ(bench.chip().read(0x2000), 0x1234);
    EXPECT_EQ(bench.chip().read(0x2003), 0x0ABC);
    EXPECT_EQ(bench.chip().read(0x2007), 0x3FF4);
}

INSTANTIATE_TEST_SUITE_P(
    Modules, ConfigSpaceRound,
    ::testing::Values(
        Device{"PIC16F684", &PIC16F6XX,
               "> \"nrsc\" 00 09\n"
               "< \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF 10 85 \"?\" FF\n"
               "> \"@\"\n"
               "< \"!R@\"\n"
               "> \"@\"\n",
               "> \"nwec\" 00 09\n"
               "< \"R\"\n> 12 \"4\"\n< \"R\"\n> \"?\" FF\n< \"R\"\n> \"?\" FF\n< \"R\"\n> 0A BC\n"
               "< \"R\"\n> BF FF\n< \"R\"\n> BF FF\n< \"R\"\n> 90 85\n< \"R\"\n> \"?\" F4\n"
               "< \"R\"\n> \"!R\"\n"
               "< \"@\"\n"},
        Device{"PIC12F635", &PIC1XF63X,
               "> \"nrsc\" 00 0A\n"
               "< \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF 0F A5 \"?\" FF\n"
               "> \"@\"\n"
               "< \"!R?\" DD \"@\"\n"
               "> \"@\"\n",
               "> \"nwec\" 00 0A\n"
               "< \"R\"\n> 12 \"4\"\n< \"R\"\n> \"?\" FF\n< \"R\"\n> \"?\" FF\n< \"R\"\n> 0A BC\n"
               "< \"R\"\n> BF FF\n< \"R\"\n> BF FF\n< \"R\"\n> 8F A5\n< \"R\"\n> \"?\" F4\n"
               "< \"R\"\n> \"!R\"\n< \"R\"\n> \"?\" DD\n"
               "< \"@\"\n"},
        Device{"PIC12F609", &PIC12F609,
               "> \"nrsc\" 00 09\n"
               "< \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF 22 \"E?\" FF\n"
               "> \"@\"\n"
               "< \"?\" 7F \"@\"\n"
               "> \"@\"\n",
               "> \"nwGi\" 00 09\n"
               "< \"R\"\n> 12 \"4\"\n< \"R\"\n> \"?\" FF\n< \"R\"\n> \"?\" FF\n< \"R\"\n> 0A BC\n"
               "< \"R\"\n> BF FF\n< \"R\"\n> BF FF\n< \"R\"\n> A2 \"E\"\n< \"R\"\n> \"?\" F4\n"
               "< \"R\"\n> \"?\" 7F\n"
               "< \"@\"\n"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvex::families::midrange14
