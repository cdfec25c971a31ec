// The board's firmware version against the one a device needs.

#include "device/model/FirmwareCheck.h"

#include <gtest/gtest.h>

using namespace corvex;

TEST(FirmwareCheck, VersionOfTheIdentityReply) {
    const std::pair<const char*, float> cases[] = {
        {"QX-BRD877A  6.76", 6.76f},
        {"QX-BRD877A  6.76@junk", 6.76f},
        {"QX-BRD877A   7.1", 7.1f},
        {"QX-BRD877A  V6.7", 0.0f},
        {"QX-BRD877A  6.7.5", 6.7f},
        {"QX-BRD877A", 0.0f},
        {"", 0.0f},
        {"QX-BRD877A  123456789", 123456.0f},
    };
    for (const auto& [reply, version] : cases)
        EXPECT_EQ(replyFirmwareVersion(reply), version) << reply;
}

TEST(FirmwareCheck, MessageAndItsVersionFormat) {
    EXPECT_EQ(formatHashDot00(6.5f), "6.50");
    EXPECT_EQ(formatHashDot00(0.5f), ".50");
    EXPECT_EQ(formatHashDot00(6.8f), "6.80");
    EXPECT_EQ(formatHashDot00(0.0f), ".00");
    EXPECT_EQ(formatHashDot00(12.345f), "12.35");
    // A board of exactly the version the device needs passes, in single precision.
    EXPECT_EQ(firmwareCheckMessage(replyFirmwareVersion("QX-BRD877A  6.76"), 6.76f, " 18ﾋﾟﾝ"),
              " 18ﾋﾟﾝ");
    EXPECT_EQ(firmwareCheckMessage(6.76f, 6.8f, " comment"),
              "red指定したＰＩＣマイコンは、ファームウエアバージョン QX-BRD877 V6.80 "
              "以降でサポートしています。");
    EXPECT_EQ(firmwareCheckMessage(0.0f, 0.0f, " comment"), " comment");
}
