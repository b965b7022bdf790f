/*
 * Formats short strings through the localization service and compares the results, so the trim,
 * strip, compare and loc formatters are exercised through the same call as real text. The fixture
 * registers the formatters and loads a string table plus the settings that list them. Expect then
 * takes a table of format, text and expected result, calls Fill for each row and prints the format
 * on a mismatch. Tests that provoke warnings count them through TakeLog after the table has run.
 */
#include "engine/core/WallClock.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizedString.h"
#include "support/engine/EngineTest.h"
#include "utilities/formatters/RegisterFormatters.h"

namespace {

enum class Grade { Low, Middle, High };

// The expected strings depend on these defaults: Level 10 is below Limit 12, High converts to 2,
// and Nothing stays a null reference.
struct Gauge {
    int Level = 10;
    int Limit = 12;
    float Share = 0.1f;
    Grade Mark = Grade::High;
    LocalizedString Title{"title"};
    Ref<Asset> Nothing;

    static void Describe(Schema<Gauge>& type) {
        type.Field("Level", &Gauge::Level);
        type.Field("Limit", &Gauge::Limit);
        type.Field("Share", &Gauge::Share);
        type.Field("Mark", &Gauge::Mark);
        type.Field("Title", &Gauge::Title);
        type.Field("Nothing", &Gauge::Nothing);
    }
};

class FormattersTest : public EngineTest {
protected:
    struct Case {
        std::string format;
        std::string value;
        std::string expected;
    };

    FormattersTest() {
        // The YAML below names the formatter types by tag, so they are registered before it is
        // loaded.
        RegisterFormatters(TypeRegistry::Instance());
        LoadYaml(R"(
Words: !StringTable {title: " <b>Keep</b>"}
Settings: !LocalizationSettings
  Formatters: [!LocalizedStringFormatter {}, !TrimEdgesFormatter {}, !StripRichTextFormatter {}, !CompareFormatter {}]
)");
    }

    /// Argument 0 is a gauge and argument 1 the text.
    static std::string Fill(const std::string& format, const std::string& value = {}) {
        const Gauge gauge;
        return Service<Localization>().FormatText(format, std::array{ViewOf(gauge), ViewOf(value)});
    }

    static void Expect(std::initializer_list<Case> cases) {
        for (const Case& c : cases) EXPECT_EQ(Fill(c.format, c.value), c.expected) << c.format;
    }
};

TEST_F(FormattersTest, LocalizedValuesAreWrittenAndFormattersNest) {
    // The nested case first builds " Keep 10 " from the stripped title and the level, and the
    // outer trim then takes off both edges.
    Expect({{"{Title}|{Title:loc()}", "", " <b>Keep</b>| <b>Keep</b>"},
            {"{:trim:{Title:striptags} {Level} }", "", "Keep 10"}});
    EXPECT_THROW(Fill("{Level:loc()}"), FormatError);
}

TEST_F(FormattersTest, TrimRemovesEmptyPairsAndThenTheEdges) {
    // With both l and r the later one wins, so " a " keeps its left blank. Empty pairs go from the
    // inside out and regardless of case, but x is not in the default set. CHARS works on whole
    // characters: · and ÷ end in the same UTF-8 byte, yet ÷ survives. A regex takes the place of
    // the tags and repeats, as "(1)" becomes "()" and then nothing; an invalid one falls back to
    // the tags with a warning.
    Expect({{"{1:trim(r)}", " a ", " a"},
            {"{1:trim(l)}", " a ", "a "},
            {"{1:trim(l, r)}", " a ", " a"},
            {"{1:trim}", "<b><I>\n</i> </b> <b>a</b><x></x>\u00a0", "<b>a</b><x></x>"},
            {"{1:trim(strip = all)}", "a<x></x>", "a"},
            {"{1:trim(strip=none)}", "<b></b> ", "<b></b>"},
            {R"({1:trim(CHARS=". ·")})", ". ·a. b÷·.", "a. b÷"},
            {R"({1:trim(strip=none tags("x| y!"))})", "<y></y><b></b><x></x>", "<b></b>"},
            {R"-({1:trim(tags("x") regex("\d|\(\)"))})-", "(1)<x></x>", "<x></x>"},
            {R"({1:trim(tags("x") regex("("))})", "<x></x> a", "a"}});
    EXPECT_EQ(TakeLog(LogLevel::Warning, "trim regex invalid: "), 1);
}

TEST_F(FormattersTest, StripRemovesTheChosenTags) {
    // By default sprite survives, and only all removes it; a lone "<" with a blank after it is no
    // tag. The self option replaces the self-closing form, so <br/> becomes a space while <br>
    // stays. The last two lists still strip <b>, and the whole table logs a single warning.
    Expect({{"{1:striptags}", "<b>a</B><color=red>b</color><sprite=1><br/>", "ab<sprite=1>"},
            {"{1:striprt(all)}", "<b>a</b><sprite=1> 1 < 2", "a 1 < 2"},
            {"{1:striptags(self=space)}", "a<br/>b<br>", "a b<br>"},
            {"{1:striptags(self=newline)}", "a<br />b", "a\nb"},
            {R"({1:striptags(tags("sprite"))})", "<b><sprite=1/><sprite=2>", "<b>"},
            {R"({1:striptags(tags("small"))})", "<b>a", "a"},
            {R"({1:striptags(tags("x("))})", "<b>a", "a"}});
    EXPECT_EQ(TakeLog(LogLevel::Warning, "striptags list invalid: "), 1);
}

TEST_F(FormattersTest, CompareChoosesASection) {
    // Without sections the answer is 1 or 0, so "10[]" is one true, one false and a missing else,
    // not the level. An empty {} in a section writes the compared value. Readable numbers are
    // compared as numbers, so "10" exceeds "9", and parentheses mean negative. Times with offsets
    // are compared as instants: 17:29:59.5-05:00 is 22:29:59.5 GMT, half a second before 22:30.
    // 12:30 AM is half past midnight, hence not after 1 AM.
    Expect({{"{Level:cmp(>=):10|yes|no} {Level:compare( GT ):10|yes|no|never}", "", "yes no"},
            {"{Level:cmp(eq):10}{Level:cmp(ne):10}[{Level:cmp(<):10|few}]", "", "10[]"},
            {"{Level:cmp(<):{Limit}|{} of {Limit}{Limit:cmp(<=):12|!|?}|full}", "", "10 of 12!"},
            {"{Share:cmp(==):0.1}{Mark:cmp(==):2}{Nothing:cmp(<):|absent}", "", "11absent"},
            {"{1:cmp(<):abd}", "abc", "1"},
            {"{1:cmp(>):9}", "10", "1"},
            {"{1:cmp(==):-1.2e3}", " (1,200) ", "1"},
            {"{1:cmp(<):01/02/2024}", "2023-12-31 23:00", "1"},
            {"{1:cmp(>):March 5, 2024}", "12 January 2025", "1"},
            {"{1:cmp(==):2024-03-05 22:30}", "Tue, 5 Mar 2024 10:30 PM", "1"},
            {"{1:cmp(>):9:00 AM}", "1:00 PM", "1"},
            {"{1:cmp(>):1 AM}", "12:30 AM", "0"},
            {"{1:cmp(==):2024-03-05T21:30:00Z}", "2024-03-05T22:30:00+01:00", "1"},
            {"{1:cmp(<):Tue, 05 Mar 2024 22:30:00 GMT}", "2024-03-05T17:29:59.5-05:00", "1"},
            {"{1:cmp(>):9:30}", "1.00:00:00", "1"}});
}

TEST_F(FormattersTest, CompareReadsTodayOnceForBothSides) {
    // A clock that has passed midnight by the time it is read again.
    struct Midnight : WallClock {
        // The first reading is 23:59:59.999 on 5 March and the next is midnight on 6 March. If
        // each side of a comparison read the clock itself, the two 10:00s would land on different
        // days and not be equal.
        mutable TimePoint now = std::chrono::sys_days(std::chrono::March / 6 / 2024) - std::chrono::milliseconds(1);
        TimePoint Now() const override { return std::exchange(now, now + std::chrono::milliseconds(1)); }
    };
    app->GetServices().Provide<WallClock>(std::make_shared<Midnight>());
    // The second row relies on the first having moved the clock on to 6 March. The third takes its
    // missing year from the clock.
    Expect({{"{1:cmp(==):10:00}", "10:00", "1"},
            {"{1:cmp(==):2024-03-06 10:00}", "10:00", "1"},
            {"{1:cmp(==):2024-06-01}", "June 1", "1"}});
}

TEST_F(FormattersTest, CompareRefusesWhatItCannotRead) {
    // The messages are matched exactly. A blank operator is reported as missing rather than
    // unknown, and leaving out the sections altogether differs from an empty right-hand side,
    // which is allowed.
    for (const auto& [format, message] :
         {std::pair{"{Level:cmp( ):1}", "Compare: missing operator in options."},
          {"{Level:cmp(<)}", "Compare: missing child format sections. Expected {RHS|then|else}."},
          {"{Level:cmp(=>):1}", "Compare: unknown operator '=>'."}})
        EXPECT_THAT([&] { Fill(format); }, testing::ThrowsMessage<FormatError>(testing::StrEq(message)));
}

} // namespace
