#include "app/ContentAudit.h"
#include "app/Launch.h"
#include "cards/definitions/DeckDefinition.h"
#include "cards/definitions/GambitDefinition.h"
#include "screens/collections/GenericDisplayableList.h"
#include "support/game/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using AuditTest = GameTest;

TEST_F(AuditTest, WhatCanNeverComeUpIsReportedAndNothingShippedIs) {
    RegisterAllTypes();
    Content content = Content::BesideExecutable();
    content.AddText("bad.yaml", R"(Stray: !JokerDefinition {Id: 9000}
Circle: !DiscoveredCardsBasedUnlock {Id: 9000, CardToUnlock: HearthCat, DiscoveredCardRequirements: [HearthCat]}
Gap: !BlindsSetupDefinition
  AnteDefinitions: [{}]
  SmallBlinds: [RaftersBat]
  BigBlinds: [BoneSentry]
  BossBlinds: [RatBaron, RaftersBat]
  FinalBossAntes: [])");
    // Both bosses come from the second ante on, and the bat may be skipped.
    EXPECT_THAT(AuditContent(content),
                ElementsAre("bad.yaml:1: Stray can never be offered: nothing leads to it",
                            "bad.yaml:2: Circle can never be earned", "bad.yaml:3: ante 0 needs a boss blind",
                            "bad.yaml:3: ante 0 needs a small and a big blind",
                            "bad.yaml:3: the boss RaftersBat must be Unskippable"));
}

TEST_F(AuditTest, ABlindThatNoAnteReachesIsReported) {
    RegisterAllTypes();
    // A scene of its own, since nothing in the shipped one can be made to lead to a new blind.
    Content content;
    content.AddText("antes.yaml", R"(Scene: !Template {GameManager: {StandardBlindsSetup: Blinds}}
Lookup Tables/Blind_Lookup: !ObjectLookupTable {className: Blind}
Blinds: !BlindsSetupDefinition {AnteDefinitions: [{}, {}], SmallBlinds: [Small], BigBlinds: [Big], BossBlinds: [Boss, Never]}
Small: !Blind {Id: 1, Unskippable: false}
Big: !Blind {Id: 2, Unskippable: false}
Boss: !Blind {Id: 3}
Never: !Blind {Id: 4, minimumAnte: 2, maximumAnte: 1})");
    // Leaving out what the scene's bare game manager lacks.
    std::vector<std::string> mistakes = AuditContent(content);
    std::erase_if(mistakes,
                  [](const std::string& mistake) { return mistake.starts_with("antes.yaml:1: GameManager"); });
    EXPECT_THAT(mistakes, ElementsAre("antes.yaml:7: Never can never be offered: no ante is in its range"));
}

TEST_F(AuditTest, EveryKindOfRuleThatCanAffectPlayIsUsed) {
    Launch();
    // No caller reads the drop rates or the old joker count, a rarity is only a label, and the rest are bases that do
    // nothing.
    const std::set<std::string> inert{"AddCardDropRates",         "OLDJokerCountModifier", "Rarity",
                                      "ConsumableCardDefinition", "CardModifier",          "Ability"};
    const ReachableContent reachable = ReachableContent::Find();

    std::vector<std::string> unused;
    for (const auto& [name, kind] : TypeRegistry::Instance().All()) {
        const bool isRule = (kind->createPolymorphic && !name.ends_with("Formatter")) ||
                            (kind->createObject && kind->createObject().Is<IObjectWithID>());
        if (isRule && !inert.contains(name) && !reachable.Kinds.contains(kind)) unused.push_back(name);
    }
    EXPECT_THAT(unused, IsEmpty());
}

TEST_F(AuditTest, TheCollectionListsEveryDeckAndGambit) {
    Launch();
    const auto listed = [](std::string_view list) {
        return Resources::Load<GenericDisplayableList>(list)->Displayables.size();
    };
    EXPECT_EQ(listed("DeckCollection"), Resources::All<DeckDefinition>().size());
    EXPECT_EQ(listed("GambitCollection"), Resources::All<GambitDefinition>().size());
}

} // namespace
