/*
 * Implements effects that depend on chance: one rolls to destroy the card, the other picks an
 * entry from a weighted list and hands the same match, card and feedback flag on to it.
 */
#include "cards/effects/ChanceEffects.h"

#include "cards/Card.h"
#include "run/match/MatchManager.h"

void DestroyCard::Describe(Schema<DestroyCard>& type) {
    type.Field("chance", &DestroyCard::chance);
    type.Field("AfterRetrigger", &DestroyCard::AfterRetrigger);
}

Routine DestroyCard::PerformEffect(Ref<MatchManager> match, Ref<Card> card, bool) const {
    const float roll = Random::Global().Value();
    Log::Info("{0} {1} ({2})", card, *this, roll);
    // A roll equal to `chance` succeeds: at 0.25, a roll of 0.25 destroys the card and 0.26 does
    // not.
    if (roll <= chance) co_await match->DestroyCard(card, AfterRetrigger);
}

std::string DestroyCard::ToString() const { return CardGameEffect::ToString() + Format(" {0}%", chance * 100); }

void RandomCardGameEffect::Describe(Schema<RandomCardGameEffect>& type) {
    type.Field("PossibleEffects", &RandomCardGameEffect::PossibleEffects);
}

Routine RandomCardGameEffect::PerformEffect(Ref<MatchManager> match, Ref<Card> card, bool triggerVisual) const {
    if (const auto effect = PossibleEffects.GetRandomElement().Element)
        co_await effect->PerformEffect(match, card, triggerVisual);
}
