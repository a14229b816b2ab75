// The shared ASCII text helpers: tag, cell and name parsing all go through them.
#include "engine/core/StringUtil.h"

#include <gtest/gtest.h>

using namespace velmo;

TEST(CoreStringUtil, TrimLowerAndCaselessCompareTouchOnlyAscii) {
    struct TrimCase {
        std::string_view text, blanks, expected;
    };
    for (const TrimCase& c :
         {TrimCase{"  a b\t", " \t", "a b"}, TrimCase{" \t ", " \t", ""}, TrimCase{"", " \t", ""},
          TrimCase{"x", " \t", "x"}, TrimCase{"\r\n 1 \n", " \t", "\r\n 1 \n"},
          TrimCase{"\r\n 1 \n", " \t\n\r", "1"}})
        EXPECT_EQ(StringUtil::Trim(c.text, c.blanks), c.expected) << "'" << c.text << "'";

    EXPECT_EQ(StringUtil::Lower("GoTo_Park [EN-us] 9"), "goto_park [en-us] 9");
    EXPECT_EQ(StringUtil::Lower("ÀÉ Ω"), "ÀÉ Ω") << "UTF-8 bytes pass through";

    EXPECT_TRUE(StringUtil::EqualsIgnoreCase("GoTo_Park", "goto_PARK"));
    EXPECT_FALSE(StringUtil::EqualsIgnoreCase("GoTo_Park", "GoTo_Park "));
    EXPECT_FALSE(StringUtil::EqualsIgnoreCase("É", "é")) << "only ASCII folds";
    EXPECT_TRUE(StringUtil::EqualsIgnoreCase("", ""));
}
