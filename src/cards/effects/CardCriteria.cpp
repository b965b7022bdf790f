/*
 * Answers yes-or-no questions about a card, and counts the cards in a list that pass. Simple tests
 * read the card's modifiers, rank, suit or face flag, while `Not` and `OneOfCardCriteria` wrap
 * other tests, so they can nest. The tests only read the card and keep no state between calls.
 */
#include "cards/effects/CardCriteria.h"

#include <algorithm>

#include "cards/Card.h"
#include "cards/definitions/Suit.h"
#include "cards/modifiers/CardModifier.h"

// Without criteria every card counts, so the result is then the size of the list.
int CountMatching(const Inline<CardCriteria>& criteria, const CardList& cards) {
    return static_cast<int>(
        std::ranges::count_if(cards, [&](const auto& card) { return IsAbsentOrMet(criteria, card); }));
}

void CardHasModifier::Describe(Schema<CardHasModifier>& type) {
    type.Field("oneOfTheseModifiers", &CardHasModifier::oneOfTheseModifiers);
}

// One match is enough. An empty list matches no card.
bool CardHasModifier::IsMet(const Ref<Card>& card) const {
    return std::ranges::any_of(oneOfTheseModifiers, [&](const auto& modifier) { return card->HasModifier(modifier); });
}

void CardHasUniqueModifierType::Describe(Schema<CardHasUniqueModifierType>& type) {
    type.Field("oneOfTheseUniqueModifierTypes", &CardHasUniqueModifierType::oneOfTheseUniqueModifierTypes);
}

bool CardHasUniqueModifierType::IsMet(const Ref<Card>& card) const {
    return std::ranges::any_of(oneOfTheseUniqueModifierTypes,
                               [&](int uniqueType) { return static_cast<bool>(card->GetUniqueModifier(uniqueType)); });
}

bool IsFaceCard::IsMet(const Ref<Card>& card) const { return card->IsFaceCard; }

// Required, because `Not` calls the inner test without checking that there is one.
void Not::Describe(Schema<Not>& type) { type.Field("criteriaNotMet", &Not::criteriaNotMet).Required(); }

void OneOfCardCriteria::Describe(Schema<OneOfCardCriteria>& type) {
    type.Field("oneCriteriaMet", &OneOfCardCriteria::oneCriteriaMet);
}

// Stops at the first test that passes, so later ones may not run.
bool OneOfCardCriteria::IsMet(const Ref<Card>& card) const {
    return std::ranges::any_of(oneCriteriaMet, [&](const auto& criteria) { return criteria->IsMet(card); });
}

void RankIs::Describe(Schema<RankIs>& type) { type.Field("oneOfTheseRanks", &RankIs::oneOfTheseRanks); }

bool RankIs::IsMet(const Ref<Card>& card) const {
    // `NoRank` is tested first, so a card without a rank fails even if its data holds a listed
    // one.
    return !card->NoRank && std::ranges::count(oneOfTheseRanks, card->Data().Rank) > 0;
}

void SuitIs::Describe(Schema<SuitIs>& type) { type.Field("oneOfTheseSuits", &SuitIs::oneOfTheseSuits); }

bool SuitIs::IsMet(const Ref<Card>& card) const {
    // Comes before the wild test, so a card that is both wild and without a suit matches nothing.
    if (card->NoSuit) return false;
    return card->IsWildSuit ? !oneOfTheseSuits.empty() : std::ranges::count(oneOfTheseSuits, card->Data().Suit) > 0;
}
