/*
 * Puts modifiers on cards in the hand and checks the numbers, the moments at which they act and
 * the look of the card, both while they are on and after they are taken off. Cards are compared
 * with copies of their data taken before the first change.
 */
#include "cards/definitions/DeckDefinition.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "presentation/cards/CardVisual.h"
#include "support/game/EffectsTest.h"

namespace {

using CardModifierTest = EffectsTest;

TEST_F(CardModifierTest, NumbersComeWithAModifierAndGoWithIt) {
    Define("Stone", "StoneCard", "AdditionalFlatScore: 50, AdditionalFlatMult: 1, AdditionalBonusMult: 0.5");
    Define("Pebble", "StoneCard");
    Define("Shine", "ModifyScoringCardModifier",
           "ScoreModifier: {baseValue: 10, multiplier: 2}, MultiplierModifier: {baseValue: 3, multiplier: 4}");
    Begin();
    const CardList hand = SetHand("KH KS 3C");
    const CardData king = hand[0]->Data(), three = hand[2]->Data();
    Modify(hand[0], "Shine");
    Modify(hand[2], "Stone");
    // Cards count from left to right. Shine makes the king (10 + 10) × 2 = 40 and the multiplier
    // (2 + 3) × 4 = 20, and only then does Stone add its 1 and multiply by 1.5.
    EXPECT_EQ(Play("KH KS 3C"), (20 + 40 + 10 + 50) * ((2 + 3) * 4 + 1) * 1.5);

    hand[0]->RemoveModifier(Named<CardModifier>("Shine"));
    EXPECT_EQ(hand[0]->Data(), king);

    // Pebble arrives before Stone leaves, so the rank must stay hidden until both are gone and
    // then come back as it was at the start.
    Modify(hand[2], "Pebble");
    hand[2]->RemoveModifier(Named<CardModifier>("Stone"));
    EXPECT_EQ(hand[2]->TotalScore(), 0) << "it is still without a rank";
    hand[2]->RemoveModifier(Named<CardModifier>("Pebble"));
    EXPECT_EQ(hand[2]->Data(), three);
}

TEST_F(CardModifierTest, EachHookRunsAtItsOwnMoment) {
    Define("Held", "ModifyScoreWhileInHand", "Score: 5, AdditionalFlatMultiplier: 1, BonusMultiplier: 1");
    Define("Waiting", "GameEffectInHand",
           "onBeforePlay: [!AddCoin {coinAmount: 1}], onAfterMatch: [!AddCoin {coinAmount: 10}]");
    Define("Acting", "TriggerGameEffects",
           "onScored: [!AddCoin {coinAmount: 100}], onDiscard: [!AddCoin {coinAmount: 1000}]");
    Define("Casting", "TriggerCustomGameEffects",
           "onDiscard: [!ModifyGameManagerValues {ModifyGameValues: [!ModifyMoney {Modification: !AddInt {Amount: "
           "10000}}]}]");
    Begin();
    for (const Ref<Card>& card : SetHand("KH 2C 3C"))
        for (const char* modifier : {"Held", "Waiting", "Acting", "Casting"}) Modify(card, modifier);

    Discard("2C");
    // Only the two onDiscard lists run here: 1000 + 10,000.
    EXPECT_EQ(game->Money(), 11'000);
    SetHand("KH 3C");
    EXPECT_EQ(Play("KH"), (10 + 5 + 10) * (1 + 1) * 2);
    // The scored king pays 100 and the 3 left in hand pays 1. The king, being played, pays nothing
    // for waiting.
    EXPECT_EQ(game->Money(), 11'101);

    SetHand("AS 3C");
    // One point of health makes the ace win the match, so the 3 pays 1 before the play and 10
    // after the match.
    match->enemyCurrentHealth = 1;
    Play("AS");
    EXPECT_EQ(game->Money(), 11'112);
}

TEST_F(CardModifierTest, ALookShowsOnItsOwnCardOnlyAndLeavesNoTrace) {
    Define("Glow", "CardModifier", "Visual: !Edition {ShaderKeyword: _EDITION_PRISM}");
    Define("Paper", "CardModifier", "Visual: !Enhancement {FaceBackground: ui/panel}");
    Define("Wax", "CardModifier", "Visual: !Seal {SealIcon: ui/circle}");
    Define("Lost", "CardModifier", "Visual: !CustomLayer {layerIndex: 99}");
    Begin();
    const CardList hand = SetHand("KH KS");
    const auto look = [](const Ref<Card>& card) {
        const CardVisual& visual = *card->Visual;
        return std::tuple(visual.FrontImage->GetMaterial()->IsKeywordEnabled("_EDITION_PRISM"),
                          visual.FrontBG->GetSprite() == Named<Sprite>("ui/panel"), visual.SealImage->Enabled());
    };

    for (const char* modifier : {"Glow", "Paper", "Wax"}) Modify(hand[0], modifier);
    EXPECT_EQ(look(hand[0]), std::tuple(true, true, true));
    // The second king is the control: a material changed for one card must not change the look of
    // another.
    EXPECT_EQ(look(hand[1]), std::tuple(false, false, false));
    for (const char* modifier : {"Glow", "Paper", "Wax"}) hand[0]->RemoveModifier(Named<CardModifier>(modifier));
    EXPECT_EQ(look(hand[0]), std::tuple(false, false, false));

    Modify(hand[0], "Lost");
    // A layer that does not exist is reported once, and the test goes on.
    EXPECT_EQ(TakeLog(LogLevel::Error, "index 99 out of bounds"), 1);
}

} // namespace
