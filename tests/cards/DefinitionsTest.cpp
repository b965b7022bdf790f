/*
 * Tests what definitions do by themselves: rolling modifiers onto cards, scaling health, pricing a
 * perk and filling a tooltip. Each test writes the definitions it needs in YAML, loads them and
 * then asks for them by name. The cards involved serve merely as something to modify or as the
 * owner of a tooltip.
 */
#include "CardsTest.h"
#include "cards/definitions/DifficultyDefinition.h"
#include "cards/definitions/DungeonModePerk.h"
#include "cards/definitions/EnhancementSettings.h"
#include "engine/text/Label.h"
#include "run/progression/PlayerDataManager.h"
#include "screens/tooltips/TagTooltip.h"
#include "screens/tooltips/Tooltip.h"

namespace {

using DefinitionsTest = CardsTest;

TEST_F(DefinitionsTest, JokersRollOnlyAnEditionAndOtherCardsOneOfEachSort) {
    // Each list has a single entry, so the random choice is fixed and the result shows which lists
    // were consulted: the editions for a joker, the other two for an ordinary card.
    Start(
        "Odds: !EnhancementSettings {JokerEditions: [TestRoomy], CardEnhancement: [TestBonus], CardSeals: [TestWild]}");
    const Ref<Card> joker = Give("TestJoker");
    const Ref<Card> card = Make("2C")[0];
    Named<EnhancementSettings>("Odds")->ModifyCard(joker);
    Named<EnhancementSettings>("Odds")->ModifyCard(card);
    EXPECT_EQ(Join(" ", joker->CardModifiers()), "TestRoomy");
    EXPECT_EQ(Join(" ", card->CardModifiers()), "TestBonus TestWild");
}

TEST_F(DefinitionsTest, HealthIsFlooredAndNeverBelowOneAndPrestigeGrowsDearer) {
    LaunchRules(R"(
Frail: !DifficultyDefinition {HealthModifier: 0.25}
TestWords: !StringTable {test.perk: "Costs {0}"}
Again: !PrestigePerk {Id: 9100, description: test.perk, pointCost: 5, AdditionalCostPerLevel: 3})");
    // 11 * 0.25 is 2.75 and drops to 2, where rounding would give 3. 3 * 0.25 would drop to 0, so
    // the lower limit of 1 applies.
    EXPECT_EQ(Named<DifficultyDefinition>("Frail")->ModifyHealth(11), 2);
    EXPECT_EQ(Named<DifficultyDefinition>("Frail")->ModifyHealth(3), 1);

    const Ref<DungeonModePerk> perk = Named<DungeonModePerk>("Again");
    // Each unlock raises the next cost by 3, so after two of them the text is filled with 5 + 2 *
    // 3 = 11.
    perk->DebugUnlock();
    perk->DebugUnlock();
    EXPECT_EQ(perk->Description(), "Costs 11");
}

TEST_F(DefinitionsTest, ATooltipFollowsADynamicDescriptionAndKeepsOnlyItsLastFill) {
    Start(R"(
Marked: !JokerDefinition {Id: 9110, Rarity: 77, ShowRarity: true, StartingModifiers: [TestWild, TestRoomy]}
Echo: !CustomEffectSpell {Id: 9111, oldDescription: Again., effects: [!RepeatLastUsedSpellEffect {}]}
Nothing: !CustomEffectSpell {Id: 9112, oldName: Idle})");
    const Ref<Card> card = Make("2C")[0];
    // One tooltip is refilled three times, so anything left over from an earlier fill would show
    // up in a later check.
    Tooltip& tooltip = *card->Tooltip;
    tooltip.GetEntity()->SetActive(true);

    tooltip.SetDefinition(Named<CardDefinition>("Marked"));
    const auto chips = tooltip.TagParent->GetComponentsInChildren<TooltipTag>();
    // One chip for the rarity and one for each starting modifier. Of these, `TestWild` has a
    // description and accounts for the single note.
    ASSERT_EQ(chips.size(), 3);
    EXPECT_EQ(chips[0]->Label->Text(), "Common") << "an unknown rarity counts as the first";
    EXPECT_EQ(tooltip.GetComponentsInChildren<TagTooltip>().size(), 1);

    tooltip.SetDefinition(Named<CardDefinition>("Echo"));
    // Using a spell while the tooltip is open changes what `Echo` would repeat, so its text has to
    // change on the next step without being set again.
    Give("Nothing")->Movement->UsePressed();
    Step();
    EXPECT_EQ(tooltip.DescriptionText->Text(), "Again.\n<color=gold>Idle</color>");
    EXPECT_TRUE(tooltip.GetComponentsInChildren<TooltipTag>(true).empty());

    // The step afterwards gives the earlier, changing description a chance to write itself back;
    // the card's own text must stand.
    tooltip.SetCard(card);
    Step();
    EXPECT_EQ(tooltip.DescriptionText->Text(), "<color=blue>+2</color>");
}

} // namespace
