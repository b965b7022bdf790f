/*
 * Raises a played hand's score and multiplier when the requirements hold. Both kinds of rule ask
 * `WillModify` first and pass their increases to `IncreaseHand`. `ModifyScoringPerX` scales them
 * beforehand: it reads a quantity from the hand, match or run, divides it by `PerX`, rounds it
 * and, unless negatives are allowed, stops it at 0.
 */
#include "cards/rules/ModifyScoringEffect.h"

#include "cards/effects/ScoringSteps.h"
#include "cards/hands/PlayedHandCriteria.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "run/GameManager.h"
#include "run/match/MatchManager.h"

void ModifyScoringEffect::Describe(Schema<ModifyScoringEffect>& type) {
    type.Field("Requirements", &ModifyScoringEffect::Requirements);
    type.Field("ScoreIncrease", &ModifyScoringEffect::ScoreIncrease);
    type.Field("MultiplierIncrease", &ModifyScoringEffect::MultiplierIncrease);
    type.Field("ShowSource", &ModifyScoringEffect::ShowSource);
}

// False as well when both increases are at their defaults, so a rule with nothing to add does not
// start the scoring step.
bool ModifyScoringEffect::WillModify(const Ref<CurrentHandData>& hand) const {
    return AreMet(Requirements, hand->MatchManager, hand->playedCards) &&
           !(ScoreIncrease.IsDefault() && MultiplierIncrease.IsDefault());
}

Routine ModifyScoringEffect::ModifyPlayedHand(Ref<CurrentHandData> hand, Ref<ITriggeredVisual> visual) const {
    if (WillModify(hand)) co_await IncreaseHand(hand, visual, ScoreIncrease, MultiplierIncrease);
}

void Describe(Schema<ModifyScoringPerX::PerXValueSource>& type) {
    using enum ModifyScoringPerX::PerXValueSource;
    type.Enumerator("Gold", Gold);
    type.Enumerator("CurrentHP", CurrentHP);
    type.Enumerator("MaxHP", MaxHP);
    type.Enumerator("CardsInHand", CardsInHand);
    type.Enumerator("CardsInDeck", CardsInDeck);
    type.Enumerator("CardsInDiscard", CardsInDiscard);
    type.Enumerator("PlayedCards", PlayedCards);
    type.Enumerator("NumberOfJokers", NumberOfJokers);
    type.Enumerator("DiscardsLeft", DiscardsLeft);
    type.Enumerator("AttacksLeft", AttacksLeft);
    type.Enumerator("PlayingCardsOwned", PlayingCardsOwned);
}

void Describe(Schema<ModifyScoringPerX::Rounding>& type) {
    using enum ModifyScoringPerX::Rounding;
    type.Enumerator("DontRound", DontRound);
    type.Enumerator("Round", Round);
    type.Enumerator("Floor", Floor);
    type.Enumerator("Ceiling", Ceiling);
}

void ModifyScoringPerX::Describe(Schema<ModifyScoringPerX>& type) {
    type.Base<ModifyScoringEffect>();
    type.Field("PerXType", &ModifyScoringPerX::PerXType);
    type.Field("PerX", &ModifyScoringPerX::PerX);
    type.Field("CanGoNegative", &ModifyScoringPerX::CanGoNegative);
    type.Field("rounding", &ModifyScoringPerX::rounding);
}

// `TimesFor` divides by `PerX`. A negative value passes this check and turns the sign of the
// result around.
void ModifyScoringPerX::Validate(ContentProblems& problems) const {
    if (PerX == 0) problems.Report("PerX must not be 0");
}

// The quantity is read when the routine runs, not when the rule is set up, so the same rule can
// give a different increase for each hand. One factor scales both increases.
Routine ModifyScoringPerX::ModifyPlayedHand(Ref<CurrentHandData> hand, Ref<ITriggeredVisual> visual) const {
    if (!WillModify(hand)) co_return;
    const float times = TimesFor(SourceValue(*hand));
    co_await IncreaseHand(hand, visual, ScoreIncrease * times, MultiplierIncrease * times);
}

// With a `PerX` of 5, a quantity of 12 gives 2.4 times unrounded, 2 with `Floor` and 3 with
// `Ceiling`. The limit at 0 comes after the rounding: a quantity of -12 gives 0, unless
// `CanGoNegative` lets -2.4 through.
float ModifyScoringPerX::TimesFor(int quantity) const {
    const float times = Rounded(static_cast<float>(quantity) / PerX);
    return CanGoNegative ? times : std::max(times, 0.0f);
}

// Only `PlayedCards` comes from the hand itself. The plays and discards left come from its match,
// and the rest from the run that the match belongs to.
int ModifyScoringPerX::SourceValue(const CurrentHandData& hand) const {
    const MatchManager& match = *hand.MatchManager;
    const GameManager& game = *match.GameManager();
    switch (PerXType) {
        using enum PerXValueSource;
    case Gold: return game.Money();
    case CurrentHP: return game.Health;
    case MaxHP: return game.StartingHealth;
    case CardsInHand: return game.PlayerHandHolder->Count();
    case CardsInDeck: return game.DeckHolder->Count();
    case CardsInDiscard: return game.DiscardHolder->Count();
    case PlayedCards: return static_cast<int>(hand.playedCards.size());
    case NumberOfJokers: return game.JokerHolder->Count();
    case DiscardsLeft: return match.DiscardsLeft();
    case AttacksLeft: return match.PlaysLeft();
    case PlayingCardsOwned: return static_cast<int>(game.OwnedDeck.size());
    }
    // Reached only with a value outside the enumeration. It then counts as a quantity of 0, which
    // makes the increases apply 0 times.
    return 0;
}

float ModifyScoringPerX::Rounded(float times) const {
    switch (rounding) {
    case Rounding::DontRound: break;
    // In the default floating-point mode a half goes to the even neighbour: 2.5 becomes 2 and 3.5
    // becomes 4.
    case Rounding::Round: return std::nearbyint(times);
    // Rounds down and not towards 0, so -2.4 becomes -3. This shows only where `CanGoNegative` is
    // set.
    case Rounding::Floor: return std::floor(times);
    case Rounding::Ceiling: return std::ceil(times);
    }
    return times;
}
