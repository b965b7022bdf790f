/*
 * Checks how values are turned into text by number patterns and placeholders, and how regular
 * expressions replace and match. The number cases form a table of value, pattern and expected
 * text, run in one loop that prints the pattern on failure. They concentrate on the edges:
 * rounding, signs, empty sections and extreme values.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

#include "engine/core/Regex.h"

namespace {

TEST(Format, WritesNumbersInTheirPatterns) {
    const struct {
        FormatArgument value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {4.0f, "", "4"},
        {0.1f, "", "0.1"},
        {1.1f - 1, "", "0.1"},
        {-1.5, "", "-1.5"},
        {1e21, "", "1E+21"},
        {3, "+#;-#;", "+3"},
        {-3, "+#;-#;", "-3"},
        {0, "+#;-#;", ""},
        {0.4f, " +#; -#;''", ""},
        {-0.4f, "+#;-#;' '", " "},
        {1.5f, "x#.##;x-#.##;''", "x1.5"},
        {-0.25f, "x#.##;x-#.##;''", "x-.25"},
        {-1234.5, "'0';'0';'0'", "0"},
        {0.285f, "0.##", "0.29"},
        {99.999, "0.##", "100"},
        {-0.001, "0.##", "0"},
        {0.005, "0.##", "0.01"},
        {16777216.0f, "0.##", "16777216"},
        {1000000, "#,0.###", "1,000,000"},
        {-999.25, "#,0.###", "-999.25"},
        {3e9, "0.###E+0", "3E+9"},
        {1.2344e15, "0.###E+0", "1.234E+15"},
        {9.9996e9, "0.###E+0", "1E+10"},
        {0.00025, "0.###E+0", "2.5E-4"},
        {0.0, "0.###E+0", "0E+0"},
        {1234.5f, "N4", "1,234.5000"},
        {0.255f, "P0", "26%"},
        {7, "000", "007"},
        {INT64_MIN, "#,0", "-9,223,372,036,854,775,808"},
        {-HUGE_VAL, "0.##", "-Infinity"},
    };
    for (const auto& [value, pattern, expected] : cases) EXPECT_EQ(FormatValue(value, pattern), expected) << pattern;
}

TEST(Format, FillsPlaceholdersAndRefusesMalformedOnes) {
    using namespace std::chrono;
    EXPECT_EQ(Format("{{{1}}} {0,3}|{0,-3}|{2}", 7, "a", true), "{a}   7|7  |True");
    const system_clock::time_point time = sys_days(2024y / 2 / 29) + 13h + 5min + 9s + 120ms;
    EXPECT_EQ(Format("UTC: {0:o}", time), "UTC: 2024-02-29T13:05:09.1200000Z");
    // Only one argument is passed, so {1} is out of range; the others break the syntax, ask for an
    // enormous width or name an unknown format.
    for (const char* format : {"{1}", "{0", "0}", "{}", "{-1}", "{name}", "{0,99999999}", "{0:Q}"})
        EXPECT_THROW(Format(format, 1), FormatError) << format;
}

TEST(Regex, ReplacesWithGroupsAndSurvivesHostileInput) {
    EXPECT_EQ(Regex("([A-Z])").Replace("ABcD", " $1"), " A Bc D");
    EXPECT_EQ(Regex("<(?<tag>b)>.</\\k<tag>>", {.IgnoreCase = true, .SingleLine = true}).Replace("<B>\n</b>", "${tag}"),
              "B");
    // The literal is split because the hexadecimal escape would otherwise take in the b. The stray
    // byte is not valid UTF-8 and must come through unchanged.
    EXPECT_EQ(Regex("b").Replace("a\xff"
                                 "b",
                                 ""),
              "a\xff");
    // Nested repetition like this makes a backtracking matcher try exponentially many ways to
    // split the letters before it gives up.
    EXPECT_FALSE(Regex("^(a|a?)+$").IsMatch(std::string(200, 'a') + "!"));
    EXPECT_THROW(Regex("("), RegexError);
}

} // namespace
