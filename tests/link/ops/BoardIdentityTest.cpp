#include "link/ops/BoardIdentity.h"

#include <gtest/gtest.h>

using namespace corvex::link;

namespace {

std::vector<std::uint8_t> bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

} // namespace

TEST(BoardIdentity, TakesTheFirstSixteenCharacters) {
    EXPECT_EQ(identityText(bytes("QX-BRD877A V6.76\r\n")), "QX-BRD877A V6.76");
    EXPECT_EQ(identityText(bytes("QX-BRD")), "QX-BRD");
}

TEST(BoardIdentity, ShowsBytesThatAreNotTextAsQuestionMarks) {
    const std::vector<std::uint8_t> reply{'Q', 'X', 0x00, 0xFF, 0x82, 0xA0, '\r', 'z'};
    EXPECT_EQ(identityText(reply), "QX?????z");
}

TEST(BoardIdentity, RecognisesTheModelPrefixOnly) {
    EXPECT_TRUE(isBoardIdentity("QX-BRD877A V6.76"));
    EXPECT_TRUE(isBoardIdentity("QX-BRD"));
    EXPECT_FALSE(isBoardIdentity("QX-BRE877A V6.76"));
    EXPECT_FALSE(isBoardIdentity("qx-brd877A V6.76"));
    EXPECT_FALSE(isBoardIdentity("QX-BR"));
}

TEST(BoardIdentity, ReadsTheVersionFromCharactersThirteenToSixteen) {
    struct Case {
        const char* identity;
        std::optional<float> version;
    };
    const Case cases[] = {
        {"QX-BRD877A V6.76", 6.76f},
        {"QX-BRD877A V6.75", 6.75f},
        {"QX-BRD887  V7.1 ", 7.1f},
        {"QX-BRD877A V 6.8", 6.8f},
        {"QX-BRD877A V6.7x", {}},
        {"QX-BRD877A V    ", {}},
        {"QX-BRD877A V-6.7", -6.7f},
        {"QX-BRD877A V", {}},
        {"QX-BRD877A V1e+2", {}},
        // Words that a float parser takes for numbers are no version: a board saying this
        // must not pass the check with a version that every comparison lets through.
        {"QX-BRD877A Vnan ", {}},
        {"QX-BRD877A Vinf ", {}},
        {"QX-BRD877A V-INF", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identity);
        EXPECT_EQ(firmwareVersion(c.identity), c.version);
    }
}
