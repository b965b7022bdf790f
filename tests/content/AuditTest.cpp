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
  {AnteDefinitions: [{}], SmallBlinds: [RaftersBat], BigBlinds: [BoneSentry], BossBlinds: [RatBaron], FinalBossAntes: []})");
    EXPECT_THAT(AuditContent(content),
                ElementsAre("bad.yaml:1: Stray can never be offered: nothing leads to it",
                            "bad.yaml:2: Circle can never be earned", "bad.yaml:3: ante 0 needs a boss blind",
                            "bad.yaml:3: ante 0 needs a small and a big blind"));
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
