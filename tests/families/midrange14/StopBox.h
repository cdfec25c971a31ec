#pragma once
// The box a stopped programming run leaves: none (title "-"), or exactly one with its title
// and prompt.

#include "forms/TestHost.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace corvex::test {

inline void expectStopBox(const std::vector<forms::TestHost::Box>& boxes, std::string_view title,
                          std::string_view prompt) {
    if (title == "-") {
        EXPECT_TRUE(boxes.empty()) << boxes.front().prompt;
        return;
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, title);
    EXPECT_EQ(boxes[0].prompt, prompt);
}

} // namespace corvex::test
