/*
 * Loads small YAML documents of string tables and relics and checks the texts their placeholders
 * give. Placeholders walk the field and property names that the Describe functions register.
 * Covered are filled texts, mistakes found while loading, and texts that fail when asked for,
 * where the logged errors are counted.
 */
#include "engine/localization/LocalizedString.h"

#include "support/engine/EngineTest.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

struct Charm : Polymorphic {
    float Power = 0;

    static void Describe(Schema<Charm>& type) { type.Field("Power", &Charm::Power); }
};

struct Relic final : Asset {
    LocalizedString Name;
    LocalizedString Story;
    int Price = 0;
    std::vector<Inline<Charm>> Charms;
    Ref<Relic> Twin;

    static void Describe(Schema<Relic>& type) {
        type.Field("Name", &Relic::Name);
        type.Field("Story", &Relic::Story);
        type.Field("Price", &Relic::Price);
        type.Field("Charms", &Relic::Charms);
        type.Field("Twin", &Relic::Twin);
        // Integer division, so a Price of 9 gives 4.
        type.Property("Resale", [](const Relic& relic) { return relic.Price / 2; });
    }
};

class LocalizedStringTest : public EngineTest {
protected:
    LocalizedStringTest() { TypeRegistry::Instance().Add<Relic, Charm>(); }
};

TEST_F(LocalizedStringTest, PlaceholdersReadArgumentsAndTheOwningAsset) {
    LoadYaml(R"(
Words: !StringTable
  ring: Ring
  story: "{Price}/{Resale} {Charms.1.Power:P0} of {Charms.Count}, {Charms.0:{Power} for {Price}}, {Twin}{Twin.Twin} \\{|"
  pick: "{1} {0:+#;-#} {0:({})}"
Ring: !Relic {Name: ring, Price: 2}
Crown: !Relic {Story: story, Price: 9, Twin: Ring, Charms: [!Charm {Power: 1.5}, !Charm {Power: 0.25}]}
)");
    const Ref<Relic> crown = Resources::Load<Relic>("Crown");
    // Inside {Charms.0:...} Power is the charm's 1.5, while Price, which a charm lacks, comes from
    // the relic around it. The Ring has no Twin of its own, so {Twin.Twin} adds nothing.
    const std::string story = "9/4 25% of 2, 1.5 for 9, Ring {|";
    EXPECT_EQ(crown->Story.Text(crown), story);
    EXPECT_EQ(crown->Story.Text(), story);
    // An argument that the text has no place for changes nothing.
    EXPECT_EQ(crown->Story.Text(5), story);
    EXPECT_EQ(LocalizedString("pick").Text(3, "Take"), "Take +3 (3)");
    EXPECT_EQ(crown->Name.Text(), "");
}

TEST_F(LocalizedStringTest, MistakesAreReportedWithTheirLines) {
    Content content;
    content.AddText("words.yaml", R"(Words: !StringTable
  open: "{Price"
  typo: "{Twin:{Prise}}"
  odd: "{Price:shout():x}"
More: !StringTable
  typo: Again
Crown: !Relic {Name: nowhere}
Ring: !Relic {Story: typo}
)");
    EXPECT_THAT(content.Load(), UnorderedElementsAre(AllOf(HasSubstr("words.yaml:2:"), HasSubstr("never closed")),
                                                     AllOf(HasSubstr("words.yaml:4:"), HasSubstr("shout")),
                                                     AllOf(HasSubstr("words.yaml:6:"), HasSubstr("already")),
                                                     AllOf(HasSubstr("words.yaml:7:"), HasSubstr("nowhere")),
                                                     AllOf(HasSubstr("words.yaml:8:"), HasSubstr("{Prise}"))));
}

TEST_F(LocalizedStringTest, ATextThatCannotBeFilledIsShownAsWrittenAfterOneError) {
    LoadYaml(R"(
Words: !StringTable {echo: "{Story}{Story}", count: "{0} left"}
Ring: !Relic {Story: echo}
)");
    // The text contains itself twice, yet one error is logged.
    EXPECT_EQ(Resources::Load<Relic>("Ring")->Story.Text(), "{Story}{Story}");
    EXPECT_EQ(TakeLog(LogLevel::Error, "no end"), 1);
    EXPECT_EQ(LocalizedString("count").Text(), "{0} left");
    EXPECT_EQ(TakeLog(LogLevel::Error, "does not resolve"), 1);
    // The earlier failure does not stick to the key.
    EXPECT_EQ(LocalizedString("count").Text(2), "2 left");
}

} // namespace
