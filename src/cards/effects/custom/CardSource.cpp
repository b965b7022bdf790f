/*
 * Turns a row of the run's cards into a lazy sequence and passes it through filters. A source
 * supplies the sequence, and each filter wraps it in a further step, so most tests run only when a
 * card is read.
 */
#include "cards/effects/custom/CardSource.h"

#include "cards/Card.h"
#include "cards/effects/CardCriteria.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "engine/core/Random.h"
#include "presentation/cards/CardMovement.h"
#include "run/GameManager.h"

namespace {

/// A sold or destroyed card stays in its row while it crumbles, and an effect would be wasted on it.
CardSequence KeptCardsOf(const HorizontalCardHolder& row) {
    // The sequence holds its own list of handles, so changes to the row do not disturb the
    // reading. The test runs as each card is reached, so one that has begun to crumble by then is
    // skipped.
    return CardSequence(row.Cards()).Where([](const Ref<Card>& card) { return !card->IsDestroying(); });
}

} // namespace

CardSequence Deck::GetCards(const Ref<GameManager>& game) const { return KeptCardsOf(*game->DeckHolder); }

CardSequence Hand::GetCards(const Ref<GameManager>& game) const { return KeptCardsOf(*game->PlayerHandHolder); }

CardSequence Jokers::GetCards(const Ref<GameManager>& game) const { return KeptCardsOf(*game->JokerHolder); }

void Filtered::Describe(Schema<Filtered>& type) {
    type.Field("CardList", &Filtered::CardList).Required();
    type.Field("Filters", &Filtered::Filters);
}

CardSequence Filtered::GetCards(const Ref<GameManager>& game) const {
    CardSequence cards = CardList->GetCards(game);
    // The order of filters matters: shuffling before taking two picks two random cards, while
    // taking first only shuffles the first two.
    for (const auto& filter : Filters) cards = filter->Filter(game, std::move(cards));
    return cards;
}

void ChooseNumberOfCards::Describe(Schema<ChooseNumberOfCards>& type) {
    type.Field("MinAmount", &ChooseNumberOfCards::MinAmount);
    type.Field("MaxAmount", &ChooseNumberOfCards::MaxAmount);
}

CardSequence ChooseNumberOfCards::Filter(const Ref<GameManager>&, CardSequence cards) const {
    // The amount is drawn when the filter is applied, not when cards are read. A minimum of 1 and
    // a maximum of 3 give one or two cards.
    return std::move(cards).Take(Random::Global().Range(MinAmount, MaxAmount));
}

void CriteriaFilter::Describe(Schema<CriteriaFilter>& type) {
    type.Field("Criteria", &CriteriaFilter::Criteria).Required();
}

CardSequence CriteriaFilter::Filter(const Ref<GameManager>&, CardSequence cards) const {
    // The test keeps a pointer to this filter, so the filter must outlive the sequence.
    return std::move(cards).Where([this](const Ref<Card>& card) { return Criteria->IsMet(card); });
}

CardSequence Randomize::Filter(const Ref<GameManager>&, CardSequence cards) const {
    return std::move(cards).InRandomOrder();
}

CardSequence SelectedCardsOnly::Filter(const Ref<GameManager>&, CardSequence cards) const {
    // Selection is looked up as each card is read, so a change made before then counts.
    return std::move(cards).Where([](const Ref<Card>& card) { return card->Movement->selected; });
}
