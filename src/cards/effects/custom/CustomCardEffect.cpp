/*
 * Carries out the changes that a custom effect makes to one card at a time. `AffectCard` is an
 * ordinary function and not a coroutine, so the data changes at once while any shake is started
 * and left to run. Changes of rank and suit share one path, which keeps data, definition and
 * picture in step. Two of the effects can hand a card on to further effects, so effects can be
 * nested.
 */
#include "cards/effects/custom/CustomCardEffect.h"

#include "cards/Card.h"
#include "cards/definitions/Suit.h"
#include "cards/effects/custom/CardAlteration.h"
#include "cards/modifiers/CardModifier.h"
#include "presentation/cards/CardVisual.h"
#include "run/GameManager.h"

namespace {

// Starts the animation on the card without waiting for it, so several affected cards can shake at
// the same time.
void Shake(const Ref<Card>& card) { card->StartRoutine(card->Visual->OnTrigger({})); }

} // namespace

void AddModifier::Describe(Schema<AddModifier>& type) {
    type.Field("ShowSubTooltipsForModifiers", &AddModifier::ShowSubTooltipsForModifiers);
    type.Field("Modifier", &AddModifier::Modifier);
    type.Field("triggerVisual", &AddModifier::triggerVisual);
}

void AddModifier::AffectCard(const Ref<GameManager>&, const Ref<Card>&, const Ref<Card>& cardToAffect) const {
    // The draw is made anew at each call, so cards treated by the same effect can get different
    // modifiers.
    cardToAffect->AddModifier(Modifier.GetRandomElement());
    if (triggerVisual) Shake(cardToAffect);
}

std::vector<Ref<ITooltipTag>> AddModifier::GetAdditionalTooltipTags() const {
    // The tooltip covers the possible modifiers, since the one a card will get is not drawn until
    // the effect runs.
    return ShowSubTooltipsForModifiers ? ShownTags(Modifier) : std::vector<Ref<ITooltipTag>>();
}

void DestroyCardEffect::AffectCard(const Ref<GameManager>& game, const Ref<Card>&,
                                   const Ref<Card>& cardToAffect) const {
    game->DestroyCard(cardToAffect);
}

void Duplicate::Describe(Schema<Duplicate>& type) {
    type.Field("ApplyEffectToDuplicatedCard", &Duplicate::ApplyEffectToDuplicatedCard);
    type.Field("IgnoreUseOnBuy", &Duplicate::IgnoreUseOnBuy);
}

void Duplicate::AffectCard(const Ref<GameManager>& game, const Ref<Card>& source, const Ref<Card>& cardToAffect) const {
    const Ref<Card> copy = game->CopyCard(cardToAffect);
    // The copy goes to its holder before the further effect runs, so that effect meets a card that
    // has already been acquired.
    copy->AquireToCorrectHolder(IgnoreUseOnBuy, true);
    // The further effect works on the copy and not on the original, while `source` is still the
    // card that carries the effect.
    if (ApplyEffectToDuplicatedCard) ApplyEffectToDuplicatedCard->AffectCard(game, source, copy);
}

void ModifyRankEffect::Describe(Schema<ModifyRankEffect>& type) {
    type.Field("RankModification", &ModifyRankEffect::RankModification).Required();
    type.Field("CanWrap", &ModifyRankEffect::CanWrap);
    type.Field("triggerVisual", &ModifyRankEffect::triggerVisual);
}

void ModifyRankEffect::AffectCard(const Ref<GameManager>& game, const Ref<Card>& source,
                                  const Ref<Card>& cardToAffect) const {
    // The modification may leave the legal range, so its result is corrected before it is stored.
    // A king raised by two becomes a two with `CanWrap`, and an ace without it.
    const int rank = LegalRank(RankModification->GetModifiedValue(cardToAffect->Data().Rank), CanWrap);
    ChangeRankAndSuit(game, source, cardToAffect, rank, cardToAffect->Data().Suit);
    if (triggerVisual) Shake(cardToAffect);
}

void ModifySuitEffect::Describe(Schema<ModifySuitEffect>& type) {
    type.Field("NewSuit", &ModifySuitEffect::NewSuit).Required();
    type.Field("triggerVisual", &ModifySuitEffect::triggerVisual);
}

void ModifySuitEffect::AffectCard(const Ref<GameManager>& game, const Ref<Card>& source,
                                  const Ref<Card>& cardToAffect) const {
    // The current rank is passed back unchanged, so only the suit differs when the matching
    // definition is looked up.
    ChangeRankAndSuit(game, source, cardToAffect, cardToAffect->Data().Rank, NewSuit);
    if (triggerVisual) Shake(cardToAffect);
}

void RandomEffect::Describe(Schema<RandomEffect>& type) {
    type.Field("PossibleEffects", &RandomEffect::PossibleEffects);
}

void RandomEffect::AffectCard(const Ref<GameManager>& game, const Ref<Card>& source,
                              const Ref<Card>& cardToAffect) const {
    // A drawn entry may hold no effect, and then the card is left as it is.
    if (const auto effect = PossibleEffects.GetRandomElement().Element) effect->AffectCard(game, source, cardToAffect);
}

void RemoveModifier::Describe(Schema<RemoveModifier>& type) {
    type.Field("ModifiersToRemove", &RemoveModifier::ModifiersToRemove);
    type.Field("triggerVisual", &RemoveModifier::triggerVisual);
}

void RemoveModifier::AffectCard(const Ref<GameManager>&, const Ref<Card>&, const Ref<Card>& cardToAffect) const {
    for (const Ref<CardModifier>& modifier : ModifiersToRemove) cardToAffect->RemoveModifier(modifier);
    // The shake does not depend on whether the card had any of the modifiers.
    if (triggerVisual) Shake(cardToAffect);
}
