/*
 * Tests the played cards and the match's counters against authored conditions. The two-argument
 * IsMet answers yes or no, while the three-argument form in the base class goes through Narrow,
 * which a condition overrides to reduce the cards. PickingCriteria sends both through a single
 * Pick, so the answer and the matching cards come from the same test. AllCriteriaMustBeMet
 * combines conditions by passing the cards left by one to the next.
 */
#include "cards/hands/PlayedHandConditions.h"

#include "cards/effects/CardCriteria.h"
#include "cards/hands/HandCriteria.h"
#include "run/GameManager.h"
#include "run/match/MatchManager.h"

namespace {

template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
    return std::ranges::find(list, item) != list.end();
}

} // namespace

bool DiscardsRemainingMustBe::IsMet(const Ref<MatchManager>& match, const CardList&) const {
    return Allows(match->DiscardsLeft());
}

bool PlaysRemainingMustBe::IsMet(const Ref<MatchManager>& match, const CardList&) const {
    return Allows(match->PlaysLeft());
}

bool TotalDiscardsMustBe::IsMet(const Ref<MatchManager>& match, const CardList&) const {
    return Allows(match->TotalDiscards);
}

bool TotalPlaysMustBe::IsMet(const Ref<MatchManager>& match, const CardList&) const {
    return Allows(match->TotalPlays);
}

void AllCriteriaMustBeMet::Describe(Schema<AllCriteriaMustBeMet>& type) {
    type.Field("Criteria", &AllCriteriaMustBeMet::Criteria);
    type.Field("IgnoreFilters", &AllCriteriaMustBeMet::IgnoreFilters);
}

bool AllCriteriaMustBeMet::IsMet(const Ref<MatchManager>& match, const CardList& cards) const {
    // Chain narrows the list it is given, so it gets a copy.
    CardList remaining = cards;
    return Chain(match, remaining);
}

bool AllCriteriaMustBeMet::Narrow(const Ref<MatchManager>& match, CardList& cards) const {
    if (!IgnoreFilters) return Chain(match, cards);
    CardList ignored;
    // The three-argument form is used although its cards are dropped, because it runs each
    // criterion's Narrow. A nested AllCriteriaMustBeMet thus still follows its own IgnoreFilters.
    return std::ranges::all_of(Criteria,
                               [&](const auto& criterion) { return criterion->IsMet(match, cards, ignored); });
}

bool AllCriteriaMustBeMet::Chain(const Ref<MatchManager>& match, CardList& cards) const {
    // Passing one list as input and output makes the chain: if a filter leaves 2 of 5 cards, the
    // next criterion sees 2. The first failure stops the chain and leaves the list empty.
    return std::ranges::all_of(Criteria, [&](const auto& criterion) { return criterion->IsMet(match, cards, cards); });
}

void CustomAllCardsMust::Describe(Schema<CustomAllCardsMust>& type) {
    type.Field("AllCardsMust", &CustomAllCardsMust::AllCardsMust).Required();
}

bool CustomAllCardsMust::IsMet(const Ref<MatchManager>&, const CardList& cards) const {
    // Holds for an empty list, as no card breaks the rule.
    return std::ranges::all_of(cards, [&](const Ref<Card>& card) { return AllCardsMust->IsMet(card); });
}

bool PickingCriteria::IsMet(const Ref<MatchManager>& match, const CardList& cards) const {
    CardList picked;
    return Pick(match, cards, picked);
}

bool PickingCriteria::Narrow(const Ref<MatchManager>& match, CardList& cards) const {
    // Picking into a separate list leaves `cards` whole when the test fails or FilterCards is off.
    CardList picked;
    if (!Pick(match, cards, picked)) return false;
    if (FilterCards) cards = std::move(picked);
    return true;
}

void CustomOneCardMust::Describe(Schema<CustomOneCardMust>& type) {
    type.Base<PickingCriteria>();
    type.Field("AtLeastOneCardMust", &CustomOneCardMust::AtLeastOneCardMust).Required();
    type.Field("MinNumberOfCards", &CustomOneCardMust::MinNumberOfCards);
}

bool CustomOneCardMust::Pick(const Ref<MatchManager>&, const CardList& cards, CardList& picked) const {
    for (const Ref<Card>& card : cards)
        if (AtLeastOneCardMust->IsMet(card)) picked.push_back(card);
    // A minimum of 0 is met even when no card qualifies.
    return std::ssize(picked) >= MinNumberOfCards;
}

void HandMustBe::Describe(Schema<HandMustBe>& type) {
    type.Base<PickingCriteria>();
    type.Field("OneOfThese", &HandMustBe::OneOfThese);
}

bool HandMustBe::Pick(const Ref<MatchManager>& match, const CardList& cards, CardList& picked) const {
    if (OneOfThese.empty()) {
        picked = cards;
        return true;
    }
    // A hand the match has already recognised decides the answer, and `cards` is not examined.
    // Cards picked for a hand that is not listed do no harm, since Narrow drops them on failure.
    if (const Ref<CurrentHandData> hand = match->HandData(); hand && hand->matchingCriteria) {
        picked = hand->matchedCards;
        return Contains(OneOfThese, hand->matchingCriteria);
    }
    // The first hand that matches settles the answer either way, so this relies on handCriteria
    // listing better hands first. With only a pair in OneOfThese, a full house matches its own
    // entry earlier and the result is false.
    for (const HandCriteriaLevel& hand : match->GameManager()->handCriteria)
        if (hand.Criteria->IsCriteriaMet(cards, picked)) return Contains(OneOfThese, hand.Criteria);
    return false;
}

void HandMustContain::Describe(Schema<HandMustContain>& type) {
    type.Base<PickingCriteria>();
    type.Field("AtLeastOne", &HandMustContain::AtLeastOne);
}

bool HandMustContain::Pick(const Ref<MatchManager>&, const CardList& cards, CardList& picked) const {
    if (AtLeastOne.empty()) picked = cards;
    // Stops at the first listed hand that is found, whose cards become the pick. IsCriteriaMet
    // clears `picked` on each attempt, so nothing is left over from a failed one.
    return AtLeastOne.empty() ||
           std::ranges::any_of(AtLeastOne, [&](const auto& hand) { return hand->IsCriteriaMet(cards, picked); });
}

void XCardsScored::Describe(Schema<XCardsScored>& type) {
    type.Base<PickingCriteria>();
    type.Field("MinCount", &XCardsScored::MinCount);
    type.Field("MaxCount", &XCardsScored::MaxCount);
}

bool XCardsScored::Pick(const Ref<MatchManager>& match, const CardList& cards, CardList& picked) const {
    // Without a current hand nothing is picked and the count is 0, which still passes when
    // MinCount is 0. Picked cards keep their order in `cards`.
    if (const Ref<CurrentHandData> hand = match->HandData())
        for (const Ref<Card>& card : cards)
            if (Contains(hand->matchedCards, card)) picked.push_back(card);
    return MinCount <= std::ssize(picked) && std::ssize(picked) <= MaxCount;
}
