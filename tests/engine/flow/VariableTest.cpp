// Variable operators per kind, their limits, and the locale-free text forms.
#include "engine/flow/Variable.h"
#include "engine/flow/ValueText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>

using namespace velmo;

TEST(FlowVariables, CompareTable) {
    using C = CompareOperator;
    struct Case {
        VariableValue a;
        C op;
        VariableValue b;
        bool expected;
    };
    const Case cases[] = {
        {int32_t{3}, C::Equals, int32_t{3}, true},
        {int32_t{3}, C::NotEquals, int32_t{3}, false},
        {int32_t{2}, C::LessThan, int32_t{3}, true},
        {int32_t{3}, C::LessThan, int32_t{3}, false},
        {int32_t{3}, C::LessThanOrEquals, int32_t{3}, true},
        {int32_t{4}, C::GreaterThan, int32_t{3}, true},
        {int32_t{3}, C::GreaterThanOrEquals, int32_t{4}, false},
        // Floats: 0.1 + 0.2 is "equal" to 0.3, and the ordering agrees with that equality.
        {0.1f + 0.2f, C::Equals, 0.3f, true},
        {0.1f + 0.2f, C::LessThan, 0.3f, false},
        {0.1f + 0.2f, C::GreaterThan, 0.3f, false},
        {0.1f + 0.2f, C::GreaterThanOrEquals, 0.3f, true},
        {5.85f, C::GreaterThanOrEquals, 5.85f, true},
        {5.84f, C::GreaterThanOrEquals, 5.85f, false},
        {1.0f, C::NotEquals, 1.0001f, true},
        {0.0f, C::Equals, -0.0f, true},
        {true, C::Equals, true, true},
        {true, C::NotEquals, false, true},
        {false, C::LessThan, true, false}, // booleans have no order
        {std::string("Ann"), C::Equals, std::string("Ann"), true},
        {std::string("Ann"), C::Equals, std::string("ann"), false},
        {std::string("a"), C::LessThan, std::string("b"), false},
        {int32_t{1}, C::Equals, 1.0f, false}, // kinds never mix
    };
    for (auto& c : cases)
        EXPECT_EQ(Variable::Compare(c.a, c.op, c.b), c.expected)
            << "case " << (&c - cases) << " " << EnumName(c.op);
}

TEST(FlowVariables, SetTableWithGuards) {
    using S = SetOperator;
    constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
    constexpr int32_t MIN = std::numeric_limits<int32_t>::min();
    struct Case {
        VariableValue start;
        S op;
        VariableValue operand;
        VariableValue expected;
        bool ok;
    };
    const Case cases[] = {
        {int32_t{5}, S::Assign, int32_t{2}, int32_t{2}, true},
        {int32_t{5}, S::Negate, int32_t{2}, int32_t{-2}, true},
        {int32_t{5}, S::Add, int32_t{2}, int32_t{7}, true},
        {int32_t{5}, S::Subtract, int32_t{7}, int32_t{-2}, true},
        {int32_t{5}, S::Multiply, int32_t{-3}, int32_t{-15}, true},
        {int32_t{7}, S::Divide, int32_t{2}, int32_t{3}, true},
        {int32_t{-7}, S::Divide, int32_t{2}, int32_t{-3}, true},
        {int32_t{7}, S::Divide, int32_t{0}, int32_t{7}, false}, // unchanged
        {MAX, S::Add, int32_t{1}, MAX, false},                  // saturates
        {MIN, S::Subtract, int32_t{1}, MIN, false},
        {MAX, S::Multiply, int32_t{2}, MAX, false},
        {MIN, S::Divide, int32_t{-1}, MAX, false},
        {int32_t{0}, S::Negate, MIN, MAX, false},
        {1.5f, S::Add, 1.0f, 2.5f, true},
        {1.5f, S::Divide, 0.5f, 3.0f, true},
        {1.5f, S::Divide, 0.0f, 1.5f, false},
        {std::numeric_limits<float>::max(), S::Multiply, 2.0f, std::numeric_limits<float>::max(), false},
        {1.5f, S::Negate, 2.0f, -2.0f, true},
        {false, S::Negate, false, true, true},
        {false, S::Assign, true, true, true},
        {false, S::Add, true, false, false}, // not an operator of booleans
        {std::string("a"), S::Assign, std::string("b"), std::string("b"), true},
        {std::string("a"), S::Add, std::string("b"), std::string("a"), false},
        {int32_t{1}, S::Assign, 2.0f, int32_t{1}, false}, // operand of another kind
    };
    for (auto& c : cases) {
        Variable v(TypeOfValue(c.start), "v");
        v.SetValue(c.start);
        std::string error;
        EXPECT_EQ(v.Apply(c.op, c.operand, &error), c.ok) << "case " << (&c - cases);
        EXPECT_TRUE(v.Value() == c.expected) << "case " << (&c - cases) << " gave " << v.ToText();
        EXPECT_EQ(error.empty(), c.ok) << "case " << (&c - cases);
    }
}

TEST(FlowVariables, TextFormsDoNotDependOnTheLocale) {
    // A locale with a decimal comma, when the machine has one; the forms must not change either way.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(ValueText::FormatFloat(1.5f), "1.5");
    EXPECT_EQ(ValueText::FormatFloat(2.0f), "2");
    EXPECT_EQ(ValueText::FormatFloat(0.1f), "0.1");
    EXPECT_EQ(ValueText::FormatInt(-42), "-42");
    EXPECT_EQ(ValueText::FormatBool(true), "True");
    std::setlocale(LC_ALL, "C");

    EXPECT_EQ(ValueText::ParseFloat("1.5"), 1.5f);
    EXPECT_EQ(ValueText::ParseFloat(" -2.25 "), -2.25f);
    EXPECT_EQ(ValueText::ParseFloat("+3"), 3.0f);
    EXPECT_EQ(ValueText::ParseFloat(ValueText::FormatFloat(0.1f)), 0.1f) << "round trip";
    for (const char* bad : {"1,5", "", "abc", "1.5x", "nan", "inf", "1e99"})
        EXPECT_FALSE(ValueText::ParseFloat(bad)) << bad;
    EXPECT_EQ(ValueText::ParseInt("2147483647"), 2147483647);
    for (const char* bad : {"2147483648", "1.0", "", "12a", "--1"})
        EXPECT_FALSE(ValueText::ParseInt(bad)) << bad;
    EXPECT_EQ(ValueText::ParseBool("TRUE"), true);
    EXPECT_EQ(ValueText::ParseBool("false"), false);
    EXPECT_FALSE(ValueText::ParseBool("1"));

    Variable f(VariableType::Float, "f");
    EXPECT_TRUE(f.FromText("0.75"));
    EXPECT_EQ(f.GetFloat(), 0.75f);
    EXPECT_FALSE(f.FromText("0,75"));
    EXPECT_EQ(f.GetFloat(), 0.75f) << "malformed text leaves the value";
}
