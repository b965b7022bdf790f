/*
 * Changes the values of a running match. Plays and discards are read, modified and stored through
 * the match's setters, while the other kinds only hand out a reference to the value that their
 * base class is to change.
 */
#include "cards/rules/MatchValueModifiers.h"

#include "cards/definitions/Suit.h"
#include "run/match/MatchManager.h"

void ModifyDiscardCount::DoModification(const Ref<MatchManager>& match) const {
    match->SetDiscardsLeft(Modified(match->DiscardsLeft()));
}

void ModifyPlayCount::DoModification(const Ref<MatchManager>& match) const {
    match->SetPlaysLeft(Modified(match->PlaysLeft()));
}

int& ModifyHandSize::GetValueRef(const Ref<MatchManager>& match) const { return match->HandSize; }

int& ModifySelectAmount::GetValueRef(const Ref<MatchManager>& match) const { return match->maxSelectedCards; }

void ModifySuitMultiplier::Describe(Schema<ModifySuitMultiplier>& type) {
    type.Base<FloatModifier<MatchManager>>();
    type.Field("suit", &ModifySuitMultiplier::suit).Required();
}

std::string ModifySuitMultiplier::ToString() const { return Format("{0} {1}", NumberModifier::ToString(), suit); }

// The first entry for the suit is used, and a suit without one gets a new entry, so the call can
// lengthen the list. The reference points into that list and should be used before more entries
// are added.
float& ModifySuitMultiplier::GetValueRef(const Ref<MatchManager>& match) const {
    for (SuitMultiplier& entry : match->suitMultipliers)
        if (entry.suit == suit) return entry.multiplier;
    return match->suitMultipliers.emplace_back(suit).multiplier;
}
