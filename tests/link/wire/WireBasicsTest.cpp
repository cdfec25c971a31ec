#include "link/wire/WireBound.h"
#include "link/wire/WireReceive.h"
#include "link/wire/WireSend.h"

#include <gtest/gtest.h>

using namespace corvex::link;
using namespace std::chrono_literals;

TEST(WireBasics, ModeLetterIsLowerOnlyForExactlyVpp) {
    EXPECT_EQ(modeLetter("VPP"), 'n');
    EXPECT_EQ(modeLetter("VDD"), 'N');
    EXPECT_EQ(modeLetter(""), 'N');
    EXPECT_EQ(modeLetter("vpp"), 'N');
    EXPECT_EQ(modeLetter("VPP "), 'N');
}

TEST(WireBasics, BoundsAreStrictlyGreater) {
    const Bound bound = Bound::total(3s);
    const corvex::platform::Micros start = 5s;
    EXPECT_FALSE(bound.exceeded(start, start + 3s));
    EXPECT_TRUE(bound.exceeded(start, start + 3s + 1us));
    EXPECT_FALSE(kSingleReply.sinceLastByte);
    EXPECT_TRUE(kData.sinceLastByte);
    EXPECT_EQ(kData.limit, 10s);
}

TEST(WireBasics, EndMarkNeedsTheWholeReply) {
    const std::vector<std::uint8_t> reply{0x3F, 0xFF, '@'};
    EXPECT_TRUE(endsWithMark(reply, 3));
    EXPECT_FALSE(endsWithMark(reply, 2));
    EXPECT_FALSE(endsWithMark(reply, 4));
    EXPECT_FALSE(endsWithMark(reply, 0));
    EXPECT_EQ(byteAt(reply, 1), 0xFF);
    EXPECT_EQ(byteAt(reply, 3), 0);
    EXPECT_EQ(byteAt(reply, 9, 0x40), 0x40);
}
