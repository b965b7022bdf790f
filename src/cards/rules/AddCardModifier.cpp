/*
 * Decides by suit, rank and criteria whether a card gets the modifier, and decides again when the
 * card changes. Adding and removing a modifier can itself change the card, so two flags keep the
 * rule from answering its own changes.
 */
#include "cards/rules/AddCardModifier.h"

#include <algorithm>

#include "cards/Card.h"
#include "cards/definitions/Suit.h"
#include "cards/effects/CardCriteria.h"
#include "cards/modifiers/CardModifier.h"
#include "engine/core/RaisedFlag.h"

void AddCardModifier::Describe(Schema<AddCardModifier>& type) {
    type.Field("AffectedSuits", &AddCardModifier::AffectedSuits);
    type.Field("AffectedRanks", &AddCardModifier::AffectedRanks);
    type.Field("CardCriteria", &AddCardModifier::CardCriteria);
    type.Field("Modifier", &AddCardModifier::Modifier).Required();
}

// A wild suit passes any suit test, even on a card with `NoSuit`. Without it, a card with no suit
// passes only if no suits are listed.
bool AddCardModifier::Matches(const Ref<Card>& card) const {
    const bool hasAffectedSuit = !card->NoSuit && std::ranges::count(AffectedSuits, card->Data().Suit) > 0;
    return IsAbsentOrMet(CardCriteria, card) && (card->IsWildSuit || AffectedSuits.empty() || hasAffectedSuit) &&
           (AffectedRanks.empty() || std::ranges::count(AffectedRanks, card->EffectiveRank()) > 0);
}

void AddCardModifier::ModifyCard(const Ref<GameManager>&, const Ref<Card>& card) const {
    if (!Matches(card)) return;
    const RaisedFlag whileAdding(adding);
    card->AddModifier(Modifier);
}

void AddCardModifier::OnCardChanged(const Ref<GameManager>& game, const Ref<Card>& card) const {
    // `adding` covers this rule's own additions on any card, while `ReapplyingRule` sits on the
    // card and so also holds back other rules that are reapplying there.
    if (adding || card->ReapplyingRule) return;
    const RaisedFlag whileReapplying(card->ReapplyingRule);
    // Removed before the test, so a card that still matches ends up with the modifier once and not
    // twice.
    card->RemoveModifier(Modifier);
    ModifyCard(game, card);
}
