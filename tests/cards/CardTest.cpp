/*
 * Exercises one card at a time inside a running game: its price, modifier list, score, picture
 * layers, copy, saved form, use and destruction. `Start` loads the shared definitions together
 * with the YAML a test adds, so it comes before anything is made or looked up by name, and
 * `StartMatch` follows it wherever a hand is dealt. Changes to the modifier list are then read
 * back through the flags, score and sprites that depend on it. Effects that take time are reached
 * by stepping the clock; where two things must fall in one frame, no step stands between them.
 */
#include "CardsTest.h"
#include "cards/definitions/DeckDefinition.h"
#include "cards/definitions/JokerDefinition.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "run/storage/CardSaveData.h"

namespace {

using CardTest = CardsTest;

/// When its card scores, it takes every modifier off the card.
class Scourer final : public CardModifier, public IOnCardTriggered {
public:
    // Mutable because the hook that counts its own runs is const.
    mutable int timesRun = 0;

    Routine OnCardTriggered(Ref<MatchManager>, Ref<Card> card) const override {
        // Counted before the list is emptied, since the loop below takes this modifier off as
        // well. The loop asks the card for its list afresh on each pass, so it holds no iterator
        // into something that is shrinking.
        ++timesRun;
        while (!card->CardModifiers().empty()) card->RemoveModifier(card->CardModifiers().back());
        // Nothing is awaited, but this statement is what makes the hook a coroutine and so lets it
        // return a `Routine`.
        co_return;
    }
};

TEST_F(CardTest, PriceIsRoundedHalfToEvenAndIsFreeOnlyAtExactlyZero) {
    Start("Half: !CardModifier {Id: 9110, CostModifier: {multiplier: 0.5}}");
    const Ref<Card> card = Make("2C")[0];
    Modify(card, "Half");
    // With the multiplier 0.5, a base of 5 gives 2.5 and rounds to the even 2, while 7 gives 3.5
    // and rounds to 4. A base of 1 gives 0.5, which would round to 0 but is raised to 1, as is the
    // -3 that comes from -6. Free is left to the base of 0.
    for (const auto& [base, price] : {std::pair{0, 0}, {1, 1}, {5, 2}, {7, 4}, {-6, 1}}) {
        card->SetBaseCost(base);
        EXPECT_EQ(card->GetBuyCost(), price) << base;
    }
}

TEST_F(CardTest, AUniqueModifierReplacesItsRivalAndFlagsFollowTheList) {
    Start("OtherWild: !WildSuit {Id: 9110, Priority: -1}");
    const Ref<Card> card = Make("AH#")[0];
    EXPECT_TRUE(card->NoRank && card->NoSuit && card->AlwaysScores);
    EXPECT_EQ(card->TotalScore(), 50);

    // `TestBonus` has the same UniqueType as the `TestStone` that "#" put on, so it drives the
    // stone out and the rank, suit and normal scoring return. `TestRoomy` leads with Priority 5
    // and `OtherWild` trails with -1, whatever order they were added in.
    for (const char* name : {"OtherWild", "TestBonus", "TestWild", "TestRoomy", "TestBonus"}) Modify(card, name);
    EXPECT_EQ(Join(" ", card->CardModifiers()), "TestRoomy TestBonus TestWild OtherWild");
    EXPECT_FALSE(card->NoRank || card->NoSuit || card->AlwaysScores);
    // The ace's own 11 and the 30 of one `TestBonus`; the stone's 50 is gone, and adding the bonus
    // twice does not count it twice.
    EXPECT_EQ(card->TotalScore(), 41);
    EXPECT_EQ(card->ToString(), "AceOfHearts (TestBonus)");

    // The first call finds the modifier and the second does not, so the result tells whether
    // anything was removed. The wild flag has to be worked out from the modifiers that remain, not
    // simply cleared with the one that went.
    EXPECT_TRUE(card->RemoveModifier(Named<CardModifier>("TestWild")));
    EXPECT_FALSE(card->RemoveModifier(Named<CardModifier>("TestWild")));
    EXPECT_TRUE(card->IsWildSuit) << "the other one is still there";
}

TEST_F(CardTest, ComesBackExactlyAsSavedWhateverTheRulesWouldSayOfABlankCard) {
    Start();
    const Ref<Card> original = Make("KD*")[0];
    Modify(original, "TestBonus");
    CardData numbers = original->Data();
    numbers.BonusValue = 7;
    original->SetData(numbers);
    CardSaveData saved = CardSaveData::From(original);
    // An ID that no definition has. Loading must warn about it, skip it and still restore the
    // others.
    saved.Modifiers.push_back(8888);

    // The court card's hook would have this rule look at a card that has no rank yet.
    AddCardModifier& rule = game->ChosenDeck->CardModifiers.emplace_back();
    // Rank 0 matches a card whose rank is not filled in yet, so a restore that applied deck rules
    // too early would add `TestRoomy`, and the list comparison below would catch it.
    rule.AffectedRanks = {0};
    rule.Modifier = Named<CardModifier>("TestRoomy");
    const Ref<Card> restored = Make("2C#")[0];
    // Makes sure the card enters the restore without the rule's modifier, so that finding it
    // afterwards could only be the work of the restore.
    restored->RemoveModifier(rule.Modifier);
    restored->InitializeFromSaveData(saved, game->ChosenDeck, game);

    // The target still carries `TestStone`, which is what the error reports. The text is matched
    // as it is logged, spelling included.
    EXPECT_EQ(TakeLog(LogLevel::Error, "already had elments"), 1);
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Modifier with ID 8888 not found"), 1);
    EXPECT_EQ(restored->CardModifiers(), original->CardModifiers());
    EXPECT_EQ(restored->Data(), numbers);
    EXPECT_EQ(restored->GetUniqueModifier(1), Named<CardModifier>("TestBonus"));
    EXPECT_TRUE(restored->IsWildSuit && restored->IsFaceCard && !restored->NoRank);
}

TEST_F(CardTest, ScoresItsValueThenItsFlatMultiplierThenItsFactor) {
    Start("Mute: !DisableScoringForCardModifier {Id: 9110}");
    StartMatch();
    const Ref<Card> card = SetHand("QH")[0];
    CardData numbers = card->Data();
    numbers.BonusValue = 0.5f;
    numbers.BonusValueMult = 0.5f;
    numbers.AdditionalFlatMultiplier = 3;
    numbers.BonusMultiplier = 0.5f;
    card->SetData(numbers);

    EXPECT_EQ(card->GetTooltipText(), "<color=blue>+15</color>\n<color=red>+3</color>\n<color=red>x1.5</color>\n");
    // The hand itself brings 10 and a multiplier of 1, the card 15, +3 and x1.5, so the score is
    // 25 * 4 * 1.5 = 150. Adding the 3 after the factor would give a different total. Once the
    // card is muted, the hand's own 10 is what remains.
    EXPECT_EQ(Play("QH"), (10 + 15) * (1 + 3) * 1.5);
    Modify(card, "Mute");
    EXPECT_EQ(PlayHand("QH"), 10);
}

TEST_F(CardTest, AModifierThatAnEarlierHookRemovedDoesNotRun) {
    Start();
    StartMatch();
    const Ref<Card> card = SetHand("QH")[0];
    // The leading `::` is needed because the fixture has a `Make` of its own, which would hide the
    // global one here.
    const Pinned<Scourer> first = ::Make<Scourer>();
    const Pinned<Scourer> second = ::Make<Scourer>();
    // Puts this one ahead of the other, so it runs first and strips both from the card before the
    // second has its turn.
    first->Priority = 9;
    card->AddModifier(first);
    card->AddModifier(second);
    Play("QH");
    EXPECT_EQ(first->timesRun, 1);
    EXPECT_EQ(second->timesRun, 0);
}

TEST_F(CardTest, ALayerShowsItsLatestOverlayAndACopyLooksTheSame) {
    Start(R"(
Under: !CardModifier {Id: 9110, Priority: 1, Visual: !CustomLayer {layerIndex: 1, Image: faces/2C}}
Over: !CardModifier {Id: 9111, Visual: !CustomLayer {layerIndex: 1, Image: faces/3C}})");
    const Ref<Card> card = Make("KH")[0];
    // Refers to the layer's image itself, so the later checks see each change to the modifiers
    // without fetching it again.
    const Image& layer = *card->Visual->CustomLayers[1];
    Modify(card, "Under");
    Modify(card, "Over");
    EXPECT_EQ(layer.GetSprite(), Named<Sprite>("faces/3C"));
    EXPECT_EQ(game->CopyCard(card)->Visual->CustomLayers[1]->GetSprite(), layer.GetSprite());

    card->RemoveModifier(Named<CardModifier>("Over"));
    // Taking off the upper overlay must bring back the one beneath it; the layer is switched off
    // when neither is left.
    EXPECT_EQ(layer.GetSprite(), Named<Sprite>("faces/2C"));
    card->RemoveModifier(Named<CardModifier>("Under"));
    EXPECT_FALSE(layer.Enabled());
}

TEST_F(CardTest, ACopyDoesNotRegainAStartingModifierThatTheOriginalHasLost) {
    Start("Born: !CardDefinition {Id: 9110, StartingModifiers: [TestWild, TestRoomy]}");
    const Ref<Card> card = game->CreateCard(Named<CardDefinition>("Born"));
    card->RemoveModifier(Named<CardModifier>("TestWild"));
    // The copy has to follow the original's present list. Building it from the definition alone
    // would bring `TestWild` back.
    EXPECT_EQ(Join(" ", game->CopyCard(card)->CardModifiers()), "TestRoomy");
}

TEST_F(CardTest, AUseThatComesInTheSameFrameAsAPlayIsRefused) {
    Start("Potion: !HealthPotionDefinition {Id: 9110, HealAmount: 15}");
    StartMatch();
    const Ref<Card> potion = Give("Potion");
    potion->Movement->Select();
    SetHand("QH")[0]->Movement->Select();
    StepSeconds(1);
    // Shows that the button worked up to this point, so the refusal below comes from the play and
    // not from a button that was off anyway.
    ASSERT_TRUE(potion->Movement->UseButton->Interactable());

    match->PlaySelectedCards();
    // No step since the play, so both fall in the same frame. The click is invoked directly,
    // without a finger.
    potion->Movement->UseButton->OnClick.Invoke();
    EXPECT_FALSE(potion->IsDestroying());
}

TEST_F(CardTest, ADisplayCardWorksWithoutARun) {
    // Launches the rules without starting a run, so the card has to show its face, name, tooltip
    // and selection without one.
    LaunchRules(Modifiers);
    const Ref<Card> card = Instantiate(Named<Card>("Card"), Scene::FindByPath("Stage")->GetTransform());
    card->Initialize(Named<CardDefinition>("QueenOfHearts"), Named<DeckDefinition>("LamplighterDeck"), {});
    EXPECT_EQ(card->Visual->FrontImage->GetSprite(), Named<Sprite>("faces/QH"));
    EXPECT_EQ(card->Name(), "Queen of Hearts");

    Modify(card, "TestStone");
    card->Movement->ShowTooltip();
    card->Movement->Select();
    Step();
    card->DestroySelf();
    // The reference turns empty once the card is really gone, which takes a while after
    // `DestroySelf`.
    EXPECT_TRUE(StepUntil([&] { return !card; }, 3));
}

TEST_F(CardTest, ADestroyedCardGoesEvenWhenItsScreenClosesMeanwhile) {
    Start();
    const Ref<Card> joker = Give("TestJoker");
    joker->DestroySelf();
    // Switches the row off while the card is still on its way out; the destruction must
    // nevertheless finish and free the place.
    game->JokerHolder->GetEntity()->SetActive(false);
    StepSeconds(1.4);
    EXPECT_EQ(game->JokerHolder->Count(), 0);
    EXPECT_TRUE(StepUntil([&] { return !joker; }, 1));
}

TEST_F(CardTest, AConsumableNeedsRoomInItsOwnRowWhereCrumblingCardsDoNotCount) {
    Start("Potion: !HealthPotionDefinition {Id: 9110, HealAmount: 15}\n"
          "Instant: !HealthPotionDefinition {Id: 9111, useOnBuy: true}");
    const Ref<Card> first = Give("Potion");
    Give("Potion");
    EXPECT_FALSE(Named<CardDefinition>("Potion")->HasSpaceInHolder(game, false));
    // A card used on purchase needs no place in a full row, unless the last argument is true, when
    // it is held to the same limit as the other.
    EXPECT_TRUE(Named<CardDefinition>("Instant")->HasSpaceInHolder(game, false));
    EXPECT_FALSE(Named<CardDefinition>("Instant")->HasSpaceInHolder(game, true));

    game->SetHealth(50);
    first->Movement->UsePressed();
    // The second press falls on a potion that is already used up. Health must end at 50 + 15 = 65,
    // not 80, and the place counts as free at once, with no step between.
    first->Movement->UsePressed();
    EXPECT_EQ(game->Health, 65);
    EXPECT_TRUE(Named<CardDefinition>("Potion")->HasSpaceInHolder(game, false));
}

} // namespace
