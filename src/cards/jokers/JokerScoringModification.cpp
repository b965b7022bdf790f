/*
 * Works out the share of a joker's numbers that depends on its surroundings: a neighbour's values,
 * a neighbour's rule, or a count of cards or free slots. Each rule ends in SetScoringModification,
 * which replaces the earlier share, so an update can be repeated without adding up. The card
 * passed to UpdateScore must be a joker, as it is used without a check.
 */
#include "cards/jokers/JokerScoringModification.h"

#include "cards/effects/CardCriteria.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "cards/jokers/Copying.h"
#include "run/GameManager.h"

namespace {

// An empty modification takes back what earlier calls added, without a popup.
Routine Withdraw(const Ref<Joker>& joker) { return joker->SetScoringModification({}, 0, 0, false); }

} // namespace

void CopyJokerScoreValues::Describe(Schema<CopyJokerScoreValues>& type) {
    type.Field("SpotsToTheRight", &CopyJokerScoreValues::SpotsToTheRight);
}

bool CopyJokerScoreValues::Governs(const Ref<Card>& card) {
    const Ref<Joker> joker = card.As<Joker>();
    return joker && dynamic_cast<const CopyJokerScoreValues*>(joker->ScoringModification());
}

Routine CopyJokerScoreValues::UpdateScore(Ref<GameManager> game, Ref<Card> card) const {
    const Ref<Joker> joker = card.As<Joker>();
    const Pinned<Joker> target = joker->Neighbour(SpotsToTheRight).As<Joker>();
    if (!target) {
        co_await Withdraw(joker);
        co_return;
    }

    // The neighbour is updated first, so that current values are copied. If two jokers mirror each
    // other, the second finds the first one's rule noted as in progress and returns unchanged, and
    // the first then takes the values it has.
    if (const JokerScoringModification* rule = target->ScoringModification()) {
        if (CopyInProgress::Exists(*target, rule)) co_return;
        // Notes the rule from the joker's own slot and not this object, because that slot is what
        // the check above looks up. The two differ when the rule was borrowed through
        // CopyJokerScoringModification.
        const CopyInProgress inProgress(joker, joker->ScoringModification());
        co_await rule->UpdateScore(game, target);
    }
    const CardData data = target->Data();
    // BonusValueMult is stored as the part above one, while the score expects the whole factor:
    // 0.5 becomes 1.5.
    co_await joker->SetScoringModification({data.BonusValue, data.BonusValueMult + 1}, data.AdditionalFlatMultiplier,
                                           data.BonusMultiplier, false);
}

void CopyJokerScoringModification::Describe(Schema<CopyJokerScoringModification>& type) {
    type.Field("SpotsToTheRight", &CopyJokerScoringModification::SpotsToTheRight);
}

// Runs the neighbour's rule with this joker as its card, so the result lands here. A neighbour
// that borrows its rule too is not followed, which rules out endless borrowing.
Routine CopyJokerScoringModification::UpdateScore(Ref<GameManager> game, Ref<Card> card) const {
    const Ref<Joker> joker = card.As<Joker>();
    const Ref<Joker> target = joker->Neighbour(SpotsToTheRight).As<Joker>();
    const JokerScoringModification* rule = target ? target->ScoringModification() : nullptr;
    if (!rule || dynamic_cast<const CopyJokerScoringModification*>(rule)) return Withdraw(joker);
    return rule->UpdateScore(game, joker);
}

void CountingScoringModification::Describe(Schema<CountingScoringModification>& type) {
    type.Base<ClampedIncrease>();
    type.Field("triggerVisual", &CountingScoringModification::triggerVisual);
}

// Computes the total afresh from the count. At 2 flat multiplier per card, going from 4 cards to 3
// turns 8 into 6.
Routine CountingScoringModification::UpdateScore(Ref<GameManager> game, Ref<Card> card) const {
    const ValueIncrease total = Total(Count(game));
    co_await card.As<Joker>()->SetScoringModification(total.Score, total.FlatMultiplier, total.BonusMultiplier,
                                                      triggerVisual);
}

void PerCardThatMeetsCriteria::Describe(Schema<PerCardThatMeetsCriteria>& type) {
    type.Base<CountingScoringModification>();
    type.Field("criteriaForCardsInDeck", &PerCardThatMeetsCriteria::criteriaForCardsInDeck);
}

int PerCardThatMeetsCriteria::Count(const Ref<GameManager>& game) const {
    return CountMatching(criteriaForCardsInDeck, game->OwnedDeck);
}

// Filling a slot lowers the count, so the joker's share shrinks at its next update.
int PerEmptyJokerSlot::Count(const Ref<GameManager>& game) const {
    // A row without a limit has no slots to count.
    return game->JokerHolder->MaxCardsBase() < 0 ? 0 : game->JokerSlotsAvailable();
}
