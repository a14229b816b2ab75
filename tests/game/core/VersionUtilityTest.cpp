#include "game/core/VersionUtility.h"

#include <gtest/gtest.h>

using velmo::VersionUtility;

TEST(CoreVersionUtility, ComparesDottedPartsAsIntegers) {
    struct Case {
        std::optional<std::string> a, b;
        int expected;
    };
    const Case cases[] = {
        {"1.10", "1.9", 1},
        {"2", "2.0.0", 0},
        {std::nullopt, "0.1", -1},
        {"1.0.3", "1.0.3", 0},
        {"0", std::nullopt, 0},
        {"1.2", "1.2.1", -1},
        {"1..2", "1.0.2", 0},
        {"1.2rc", "1.2", 0},
        {"1.x", "1.0", 0},
        {"99999999999999999999999", "1", 1},
        {"", "0", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VersionUtility::Compare(c.a, c.b), c.expected)
            << c.a.value_or("<none>") << " vs " << c.b.value_or("<none>");
}
