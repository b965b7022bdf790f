/*
 * Defines spells as YAML text, casts them on a small known hand and compares what the hand, the
 * money or the random generator looks like afterwards. The table cases share one body that deals,
 * selects, casts and reads the hand back as text, and the single tests below cover what such a
 * text can't show. The definitions go in before Begin, and a selection is made before the cast,
 * because the spells act on what is selected at that time.
 */
#include "cards/definitions/Suit.h"
#include "cards/hands/HandCriteria.h"
#include "cards/spells/SpellDefinition.h"
#include "engine/core/Random.h"
#include "support/game/EffectsTest.h"

namespace {

// A bare key and value without braces around it, so it has to be placed inside another mapping.
// OnSelection and the criteria in NeedsAFittingSelection both do that.
const std::string Selection = "CardList: !Filtered {CardList: !Hand {}, Filters: [!SelectedCardsOnly {}]}";

// Gives a whole `effects` field with one entry, ready to stand as a row's `fields`.
std::string OnSelection(const std::string& effect) {
    return "effects: [!AffectCards {" + Selection + ", Effect: " + effect + "}]";
}

// Doubled braces come out as single ones, so SetRank(7) gives "!ModifyRankEffect
// {RankModification: !SetInt {Amount: 7}}".
std::string SetRank(int rank) {
    return Format("!ModifyRankEffect {{RankModification: !SetInt {{Amount: {0}}}}}", rank);
}

class SpellTest : public EffectsTest {
protected:
    bool CanUse(const Ref<Card>& spell) const {
        return spell->CardDefinition().As<SpellDefinition>()->CanUse(spell, game);
    }
    // Casts a fresh copy without asking CanUse first. The reference is never reassigned, so it can
    // turn false only when the card itself is gone, which marks the end of the cast. A failed
    // ASSERT leaves this helper but not the test that called it.
    void Use(std::string_view name) {
        const Ref<Card> spell = Give(name);
        spell->CardDefinition().As<SpellDefinition>()->Consume(spell, game);
        ASSERT_TRUE(StepUntil([&] { return !spell; }));
    }

    /// The hand as "AS KH", with a star on each card that has the modifier `Mark`.
    std::string HandText() const {
        // Indexed by rank minus 2, so rank 2 is "2", 11 is "J" and 14 is "A". A rank outside 2 to
        // 14 makes `at` throw instead of printing a wrong card.
        constexpr std::array ranks{"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
        std::vector<std::string> cards;
        for (const Ref<Card>& card : match->Hand()->Cards())
            cards.push_back(std::string(ranks.at(card->Data().Rank - 2)) + card->Data().Suit->ObjectName().front() +
                            (card->HasModifier(Resources::Load<CardModifier>("Mark")) ? "*" : ""));
        return Join(" ", cards);
    }
};

/// The hand is "2C 5D KH AS".
struct Row {
    const char* name;
    const char* kind;
    // A string and not a pointer, since some rows put their text together from OnSelection and
    // SetRank.
    std::string fields;
    const char* selected;
    // Compared with HandText as a whole, so the order of the cards and the stars count too.
    const char* after;
};

// Has to stay below `Selection`, which the rows read while the table is built: globals of one file
// are initialised from top to bottom. The rank rows count in turns of thirteen. -27 is two full
// turns and one step down, so the 2 becomes an ace and the 5 a 4.
const Row Rows[] = {
    {"AModifierReachesTheFirstFewSelected", "AddCardModifierSpell", "ModifiersToAdd: [Mark]", "2C KH AS",
     "2C* 5D KH* AS"},
    {"ASuitChanges", "ChangeSuitSpell", "NewSuit: Hearts", "2C 5D AS", "2H 5H KH AH"},
    {"ARankWrapsUpwards", "ModifyCardRankSpell", "", "5D AS", "2C 6D KH 2S"},
    {"ARankWrapsDownwardsHoweverFar", "ModifyCardRankSpell", "RankModifier: -27", "2C 5D", "AC 4D KH AS"},
    {"ARankStopsAtTheAce", "ModifyCardRankSpell", "RankModifier: 3, CanWrap: false", "KH AS", "2C 5D AH AS"},
    {"OnlySelectedCardsAreDestroyed", "DestroyCardSpell", "", "5D", "2C KH AS"},
    {"NewCardsJoinTheHand", "CreatePlayingCardSpell", "PossibleCards: [NineOfClubs]", "", "2C 5D KH AS 9C 9C"},
    {"NoChoiceCreatesNothing", "CreatePlayingCardSpell", "", "", "2C 5D KH AS"},
    {"OnlyTheDuplicateIsAffected", "CustomEffectSpell",
     OnSelection("!Duplicate {ApplyEffectToDuplicatedCard: !AddModifier {Modifier: [Mark]}}"), "KH", "2C 5D KH AS KH*"},
    {"ARandomEffectIsDrawnByWeight", "CustomEffectSpell",
     OnSelection("!RandomEffect {PossibleEffects: [{weight: 0, element: !DestroyCardEffect {}}, !ModifySuitEffect "
                 "{NewSuit: Clubs}]}"),
     "KH AS", "2C 5D KC AC"},
    {"EffectsRunInOrder", "CustomEffectSpell",
     "effects: [!AffectCards {CardList: !Hand {}, Effect: !AddModifier {Modifier: [Mark]}}, !AffectCards {CardList: "
     "!Filtered "
     "{CardList: !Hand {}, Filters: [!CriteriaFilter {Criteria: !IsFaceCard {}}]}, Effect: !RemoveModifier "
     "{ModifiersToRemove: [Mark]}}]",
     "", "2C* 5D* KH AS*"},
    {"TheLastOfDifferentEffectsRepeats", "CustomEffectSpell",
     "effects: [!AffectEachCardDifferently {CardList: !Hand {}, Effects: [" + SetRank(7) + ", " + SetRank(8) + "]}]",
     "", "7C 8D 8H 8S"},
    {"DifferentEffectsMayLoop", "CustomEffectSpell",
     "effects: [!AffectEachCardDifferently {CardList: !Hand {}, LoopEffectsList: true, Effects: [" + SetRank(7) + ", " +
         SetRank(8) + "]}]",
     "", "7C 8D 7H 8S"},
    {"ARepeatWithNothingBeforeItIsNothing", "CustomEffectSpell",
     "RecordsAsLastUsed: false, effects: [!RepeatLastUsedSpellEffect {}]", "2C", "2C 5D KH AS"},
};

class SpellTableTest : public SpellTest, public testing::WithParamInterface<Row> {};

TEST_P(SpellTableTest, LeavesThisHand) {
    // Defined for every row, because some rows' fields name it.
    Define("Mark", "CardModifier");
    Define("Spell", GetParam().kind, GetParam().fields);
    Begin();
    SetHand("2C 5D KH AS");
    Select(GetParam().selected);
    Use("Spell");
    EXPECT_EQ(HandText(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Spells, SpellTableTest, testing::ValuesIn(Rows), CaseName);

// With no fields the spell raises by one step. The ten becomes a jack and gains the face mark,
// while the king becomes an ace and loses it.
TEST_F(SpellTest, AChangedRankBringsItsDefinitionAndWithItTheFaceMark) {
    Define("Raise", "ModifyCardRankSpell");
    Begin();
    // Keeps the references, so that the checks look at the very cards that were dealt.
    const CardList hand = SetHand("10C KH");
    Select("10C KH");
    Use("Raise");
    EXPECT_EQ(hand[0]->CardDefinition()->ObjectName(), "JackOfClubs");
    EXPECT_TRUE(hand[0]->IsFaceCard);
    EXPECT_FALSE(hand[1]->IsFaceCard);
}

// Only the 2C keeps this hand from being a flush. Nothing is selected again after the cast, so the
// preview has to be worked out anew by the spell's change alone.
TEST_F(SpellTest, ThePreviewShowsTheHandThatASpellHasMade) {
    Define("Dye", "ChangeSuitSpell", "NewSuit: Hearts");
    Begin();
    SetHand("2C 4H 6H 8H KH");
    Select("2C 4H 6H 8H KH");
    Use("Dye");
    EXPECT_EQ(match->currentSelectedMatchingCriteria, Named<HandCriteria>("RulesFlush"));
}

// "Fixed" relies on the limits of its kind, and "Custom" states a maximum of 2 but no minimum.
// Both must refuse an empty selection as well as three cards.
TEST_F(SpellTest, NeedsAFittingSelection) {
    Define("Fixed", "DestroyCardSpell");
    Define("Custom", "CustomEffectSpell",
           "CanUseCriteria: !MultipleConsumableCriteria {AllMustBeMet: [!IsInMatch {}, "
           "!CardListCountRequirements {" +
               Selection + ", MaxCount: 2}]}");
    Begin();
    const CardList spells{Give("Fixed"), Give("Custom")};
    SetHand("2C 3C 4C");
    for (const auto& [selected, usable] : {std::pair{"", false}, {"2C", true}, {"2C 3C", true}, {"2C 3C 4C", false}}) {
        Select(selected);
        for (const Ref<Card>& spell : spells) EXPECT_EQ(CanUse(spell), usable) << spell->Name() << " on " << selected;
    }
}

// The first cast turns 2C into 3C and the repeat turns 5D into 6D. "Again" doesn't record itself,
// so "Raise" is still the last spell at the end.
TEST_F(SpellTest, ARepeatCastsTheLastSpellOnTheNewSelection) {
    Define("Raise", "ModifyCardRankSpell");
    Define("Again", "CustomEffectSpell",
           "oldDescription: Once more, RecordsAsLastUsed: false, "
           "CanUseCriteria: !LastUsedSpellIsUsable {}, effects: [!RepeatLastUsedSpellEffect {}]");
    Begin();
    SetHand("2C 5D");
    Select("2C");
    const Ref<Card> again = Give("Again");
    EXPECT_FALSE(CanUse(again));

    Use("Raise");
    Select("");
    // "Raise" was cast by now, but it can't be used on an empty selection, and so neither can its
    // repeat.
    EXPECT_FALSE(CanUse(again));
    Select("5D");
    EXPECT_TRUE(CanUse(again));
    EXPECT_EQ(again->CardDefinition()->GetDynamicDescription(game), "Once more\n<color=gold>Raise</color>");
    Use("Again");
    EXPECT_EQ(HandText(), "3C 6D");
    EXPECT_EQ(game->LastUsedSpell->Name(), "Raise");
}

// "Loop" leaves out RecordsAsLastUsed, so it could find itself as the last spell. One coin shows
// that the effect after the repeat ran once; a nested cast would have paid again.
TEST_F(SpellTest, ASpellThatWouldRepeatItselfStopsThere) {
    Define("Loop", "CustomEffectSpell",
           "CanUseCriteria: !LastUsedSpellIsUsable {}, effects: [!RepeatLastUsedSpellEffect {}, "
           "!ModifyGameManagerValues {ModifyGameValues: [!ModifyMoney {Modification: !AddInt {Amount: 1}}]}]");
    Begin();
    Use("Loop");
    EXPECT_EQ(game->Money(), 1);
    EXPECT_FALSE(CanUse(Give("Loop")));
}

TEST_F(SpellTest, ARandomChoiceDrawsItsCountAndThenOnePlaceForEachCardTaken) {
    Define("Mark", "CardModifier");
    Define("Pick", "CustomEffectSpell",
           "effects: [!AffectCards {Effect: !AddModifier {Modifier: [Mark], triggerVisual: false}, CardList: !Filtered "
           "{CardList: !Hand {}, Filters: [!Randomize {}, !ChooseNumberOfCards {MinAmount: 2, MaxAmount: 3}]}}]");
    Begin();
    CardList left = SetHand("2C 3C 4C 5C 6C 7C");
    const Ref<Card> spell = Give("Pick");

    // Copied after the card is given, so that only the draws of the cast are compared.
    Random twin = Random::Global();
    twin.Range(2, 3);
    for (const int count : {6, 5}) {
        // The last card fills the drawn place and the list shrinks by one. If place 1 is drawn
        // first, 7C moves there and 2C 7C 4C 5C 6C are left. The upper end is left out, since 6
        // would be past the last card.
        left[twin.Range(0, count)] = left.back();
        left.pop_back();
    }
    for (int modifier = 0; modifier < 2; ++modifier) twin.Value();

    // Consumed directly and not through Use, whose steps could draw from the global generator
    // before the states are compared.
    Named<SpellDefinition>("Pick")->Consume(spell, game);
    EXPECT_EQ(Random::Global().GetState(), twin.GetState());
    EXPECT_EQ(std::ranges::count(HandText(), '*'), 2);
    for (const Ref<Card>& card : left) EXPECT_FALSE(card->HasModifier(Named<CardModifier>("Mark")));
}

// The row takes five jokers, but all seven draws must still happen. "Plain" outweighs "Fine" by
// 1000 to 1, so five "Fine" ones show that the filter is applied to the draw.
TEST_F(SpellTest, CreatingDrawsForEveryCardButStopsAtAFullRow) {
    DefineJoker("Plain", "Rarity: 0");
    DefineJoker("Fine", "Rarity: 2");
    yaml += "Pool: !CardDefinitionList {Cards: {Plain: 1000, Fine: 1}}\n";
    Define("Create", "CustomEffectSpell",
           "effects: [!CreateCard {MinAmount: 7, MaxAmount: 7, CardDefinitionSource: !FromListDataAsset "
           "{List: Pool, FilterAllowedCards: false, Filter: !RarityCritera {AllowedRarities: [2]}}}]");
    Begin();
    const Ref<Card> spell = Give("Create");

    Random twin = Random::Global();
    twin.Range(7, 7);
    for (int card = 0; card < 7; ++card) twin.Value();

    Named<SpellDefinition>("Create")->Consume(spell, game);
    EXPECT_EQ(Random::Global().GetState(), twin.GetState());
    ASSERT_EQ(game->JokerHolder->Count(), 5);
    for (const Ref<Card>& joker : game->JokerHolder->Cards()) EXPECT_EQ(joker->Name(), "Fine");
}

TEST_F(SpellTest, ASpellPassesOverACardThatIsCrumbling) {
    Define("Mark", "CardModifier");
    DefineJoker("Plain", "");
    Define("Bless", "CustomEffectSpell",
           "effects: [!AffectCards {Effect: !AddModifier {Modifier: [Mark]}, "
           "CardList: !Filtered {CardList: !Jokers {}, Filters: [!ChooseNumberOfCards {}]}}]");
    Begin();
    const Ref<Card> sold = Give("Plain"), kept = Give("Plain");
    // The test takes no step of its own after this, so the spell meets the row while the sold
    // joker is still on its way out.
    game->DestroyCard(sold);
    Use("Bless");
    EXPECT_TRUE(kept->HasModifier(Named<CardModifier>("Mark")));
}

// Two jokers are asked for and one slot is free, so one comes. After that the row is full and the
// spell can't be used.
TEST_F(SpellTest, JokersAreCalledOnlyIntoFreeSlots) {
    Define("Call", "CreateJokerSpell", "NumberOfCards: 2");
    Begin();
    game->JokerHolder->SetMaxCardsBase(1);
    Use("Call");
    EXPECT_EQ(game->JokerHolder->Count(), 1);
    EXPECT_FALSE(CanUse(Give("Call")));
}

} // namespace
