/*
 * Runs game effects written as YAML through a card's trigger and checks what they leave behind in
 * the match, the run and the card. Each of these tests defines its effects first, calls Begin,
 * then finds an effect by name and steps the game until its routine ends. Card criteria are tested
 * through a modifier that a joker hands to the cards that meet them, and content with an empty
 * required piece is tested by the error its loading gives.
 */
#include "cards/modifiers/EffectModifiers.h"
#include "support/game/EffectsTest.h"

namespace {

class CardGameEffectTest : public EffectsTest {
protected:
    void DefineEffect(std::string_view name, std::string_view effect) {
        Define(name, "TriggerGameEffects", Format("onScored: [{0}]", effect));
    }
    RoutineHandle Start(std::string_view name, const Ref<Card>& card) {
        // Returns without stepping the game, so a test can look at the card while the effect is
        // still running or start another beside it.
        return match->StartRoutine(Named<TriggerGameEffects>(name)->OnCardTriggered(match, card));
    }
    void Perform(std::string_view name, const Ref<Card>& card) {
        const RoutineHandle running = Start(name, card);
        // A failed ASSERT leaves only this helper, so the calling test carries on with its own
        // checks.
        ASSERT_TRUE(StepUntil([&] { return !running.IsRunning(); }));
    }
};

TEST_F(CardGameEffectTest, ChangesPlaysDiscardsMoneyAndHealth) {
    // The values index the figures array built after each effect, so both must keep the same
    // order.
    enum Figure { Plays, Discards, Money, Health, Enemy };
    // The limits seen here are 3 plays, 100 player health and 1,000,000 enemy health. A share of
    // the maximum adds to the flat part: 50 + 3 + 12.5 is 65.5 and ends as 65, while 50 - 12.5
    // ends as 37. The enemy loses 50 + 250,000 of its 900,000.
    const struct {
        const char* effect;
        Figure figure;
        // A cost may take money from 2 down to -3, but with nothing to start from it is refused
        // unless canGoNegative is set. A capped gain leaves 5 plays alone, although that is
        // already over the limit.
        int before, after;
    } rows[] = {
        {"!AddAttacks {AttacksToAdd: 5}", Plays, 1, 6},
        {"!AddAttacks {AttacksToAdd: 5, CanGoOverMax: false}", Plays, 1, 3},
        {"!AddAttacks {CanGoOverMax: false}", Plays, 5, 5},
        {"!AddDiscards {DiscardsToAdd: -1, CanGoOverMax: false}", Discards, 2, 2},
        {"!AddDiscards {DiscardsToAdd: -1}", Discards, 2, 1},
        {"!AddCoin {coinAmount: -5}", Money, 2, -3},
        {"!AddCoin {coinAmount: -5}", Money, 0, 0},
        {"!AddCoin {coinAmount: -5, canGoNegative: true}", Money, 0, -5},
        {"!RandomCardGameEffect {PossibleEffects: [{weight: 0}, !AddCoin {coinAmount: 4}]}", Money, -1, 3},
        {"!RandomCardGameEffect {PossibleEffects: [{weight: 1}]}", Money, 1, 1},
        {"!RandomCardGameEffect {}", Money, 1, 1},
        {"!ModifyHealth {flatModification: 3, percentOfMaxModification: 0.125}", Health, 50, 65},
        {"!ModifyHealth {percentOfMaxModification: -0.125}", Health, 50, 37},
        {"!ModifyHealth {target: Enemy, flatModification: -50, percentOfMaxModification: -0.25}", Enemy, 900'000,
         649'950},
        {"!ModifyHealth {target: Enemy, flatModification: 50}", Enemy, 999'990, 1'000'000},
    };
    for (int i = 0; const auto& row : rows) DefineEffect(Format("E{0}", i++), row.effect);
    Begin();

    // Counts in the same order as the defining loop, so E0 belongs to the first row here too.
    for (int i = 0; const auto& row : rows) {
        match->SetPlaysLeft(row.before);
        match->SetDiscardsLeft(row.before);
        game->SetMoney(row.before);
        // Health is set from the row only where the row is about it. Otherwise a row that starts
        // at 0 or -1 would leave the player or the enemy without any.
        game->Health = row.figure == Health ? row.before : 100;
        match->enemyCurrentHealth = row.figure == Enemy ? row.before : EnemyHealth;
        Perform(Format("E{0}", i++), match->Hand()->Cards().front());
        const int figures[] = {match->PlaysLeft(), match->DiscardsLeft(), game->Money(), game->Health,
                               ToInt(match->enemyCurrentHealth)};
        EXPECT_EQ(figures[row.figure], row.after) << row.effect << " from " << row.before;
    }
}

TEST_F(CardGameEffectTest, OverlappingChangesToACardBothCount) {
    DefineEffect("Score", "!ModifyCardValues {ScoreIncrease: {baseValue: 5}}");
    DefineEffect("Multiplier", "!ModifyCardValues {FlatMultiplierIncrease: 2, BonusMultiplierIncrease: -1}");
    Begin();
    const Ref<Card> card = SetHand("KH").front();
    Start("Score", card);
    EXPECT_EQ(card->TotalScore(), 10) << "before the popup has ended";
    // Started while the first effect still waits on its popup. Neither change may be lost: 10 + 5
    // gives 15, and the multiplier still gains its 2. The loss of 1 leaves the bonus at 0, not
    // below it.
    Perform("Multiplier", card);
    EXPECT_EQ(card->TotalScore(), 15);
    EXPECT_EQ(card->AdditionalFlatMultiplier(), 2);
    EXPECT_EQ(card->BonusMultiplier(), 0);
}

TEST_F(CardGameEffectTest, CardsPutTowardsTheNextHandCompoundTheirFactors) {
    Define("Small", "ModifyScoringCardModifier",
           "ScoreModifier: {baseValue: 0.7}, MultiplierModifier: {multiplier: 1.5}");
    Define("Large", "ModifyScoringCardModifier", "MultiplierModifier: {baseValue: 1, multiplier: 2}");
    DefineEffect("Bank", "!AddCardScoreToBaseScore {}");
    Begin();
    const CardList hand = SetHand("10C 5C");
    Modify(hand[0], "Small");
    Modify(hand[1], "Large");
    // The factors 1.5 and 2 are kept apart from the additions and applied last, which gives (2 +
    // 1) × 3 = 9. Applied card by card they would give (2 × 1.5 + 1) × 2 = 8. The 0.7 on the ten
    // is lost to rounding down.
    for (const Ref<Card>& card : hand) Perform("Bank", card);
    EXPECT_EQ(PlayHand("KH KS"), (40 + 10 + 5) * (2 + 1) * 3);
}

TEST_F(CardGameEffectTest, TheRunningScoreCannotBeChangedBetweenHands) {
    DefineEffect("Bonus", "!ModifyCurrentScoringEffect {Score: 100}");
    Begin();
    Perform("Bonus", match->Hand()->Cards().front());
    EXPECT_EQ(TakeLog(LogLevel::Error, "not in scoring phase"), 1);
    EXPECT_EQ(PlayHand("KH KS"), 80);
}

TEST_F(CardGameEffectTest, CriteriaAllowForWildAndStoneCards) {
    const struct {
        const char* criteria;
        // One place for each card, with a dash where the criteria are not met. Stone beats both
        // the suit and the Wild modifier, so the third card is no heart, and its 5 is no rank
        // either. An empty list of suits matches nothing, not even the wild card.
        const char* metBy; // A king of hearts, a wild 2 of clubs, and a wild 5 of hearts turned to stone.
    } rows[] = {
        {"!SuitIs {oneOfTheseSuits: [Hearts]}", "KW-"},
        {"!SuitIs {}", "---"},
        {"!RankIs {oneOfTheseRanks: [2, 5]}", "-W-"},
        {"!Not {criteriaNotMet: !CardHasModifier {oneOfTheseModifiers: [Wild]}}", "K--"},
        {"!OneOfCardCriteria {oneCriteriaMet: [!IsFaceCard {}, !CardHasUniqueModifierType "
         "{oneOfTheseUniqueModifierTypes: [0, 1]}]}",
         "K-S"},
    };
    Define("Wild", "WildSuit");
    Define("Stone", "StoneCard", "UniqueType: 1");
    Define("Found", "CardModifier");
    for (int i = 0; const auto& row : rows)
        DefineJoker(Format("J{0}", i++),
                    Format("MetaEffect: !ModifyDeck {{CardModifiers: [{{CardCriteria: {0}, Modifier: Found}}]}}",
                           row.criteria));
    Begin();
    const CardList hand = SetHand("KH 2C 5H");
    Modify(hand[1], "Wild");
    Modify(hand[2], "Wild");
    Modify(hand[2], "Stone");

    for (int i = 0; const auto& row : rows) {
        const Ref<Card> joker = Give(Format("J{0}", i++));
        std::string found = "KWS";
        for (std::size_t place = 0; place < hand.size(); ++place)
            if (!hand[place]->HasModifier(Named<CardModifier>("Found"))) found[place] = '-';
        EXPECT_EQ(found, row.metBy) << row.criteria;
        // Selling the joker takes Found off the cards again, so the next row starts with none
        // marked.
        Crumble(joker);
    }
}

TEST_F(CardGameEffectTest, ARequiredPieceLeftEmptyIsAContentMistake) {
    LaunchRules();
    // Each piece leaves its outermost brace open. The Format call below adds the Id and closes it,
    // and the counter gives each piece an Id of its own.
    for (int id = 9100;
         const char* piece : {
             "!JokerDefinition {OnCardScoredEffect: !RetriggerPlayedCard {criteriaNeededToRetrigger: !Not {}}",
             "!JokerDefinition {AfterHandScoredEffect: !ScorePerX {ScoringEffect: !ModifyScoringPerX {PerX: 0}}",
             "!JokerDefinition {MetaEffect: !ModifyMatchValuesJokerEffect {valueModifiers: [!ModifyPlayCount {}]}",
             "!CustomEffectSpell {effects: [~]",
             "!CustomEffectSpell {effects: [!AffectEachCardDifferently {CardList: !Hand {}, Effects: []}]",
             "!CustomEffectSpell {CanUseCriteria: !CardListCountRequirements "
             "{CardList: !Filtered {CardList: !Hand {}, Filters: [!CriteriaFilter {}]}}",
         }) {
        Content content;
        content.AddText("test.yaml", Format("Broken{0}: {1}, Id: {0}}}", id++, piece));
        // ElementsAre with one matcher asks for exactly one error, so a mistake that is reported
        // twice fails as well.
        EXPECT_THAT(content.Load(), testing::ElementsAre(testing::ContainsRegex(
                                        "criteriaNotMet|PerX|Modification|Effects|CustomGameEffect|Criteria")))
            << piece;
    }
}

} // namespace
