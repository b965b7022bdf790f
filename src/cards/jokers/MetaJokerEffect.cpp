/*
 * Changes the run's limits and deck when a joker joins the row, and takes the change back when it
 * leaves. The simple rules write straight to the game manager or its cards. The copying rule keeps
 * what it took in the joker, since its own methods are const, and gives that back before it takes
 * anything new.
 */
#include "cards/jokers/MetaJokerEffect.h"

#include "cards/definitions/JokerDefinition.h"
#include "cards/jokers/Joker.h"
#include "run/GameManager.h"

void AllowDebt::Describe(Schema<AllowDebt>& type) { type.Field("AllowDebtAmount", &AllowDebt::AllowDebtAmount); }

// Adds to the limit rather than setting it, so such jokers stack: two of 20 allow a debt of 40,
// and one leaving brings it back to 20.
void AllowDebt::OnJokerAdded(const Ref<Joker>&, const Ref<GameManager>& game) const {
    game->AllowedDebt += AllowDebtAmount;
}

void AllowDebt::OnJokerRemoved(const Ref<Joker>&, const Ref<GameManager>& game) const {
    game->AllowedDebt -= AllowDebtAmount;
}

void AllowDuplicateJokers::OnJokerAdded(const Ref<Joker>&, const Ref<GameManager>& game) const {
    ++game->AllowedDuplicateJokersCount;
}

void AllowDuplicateJokers::OnJokerRemoved(const Ref<Joker>&, const Ref<GameManager>& game) const {
    --game->AllowedDuplicateJokersCount;
}

void CopyMetaJokerEffect::Describe(Schema<CopyMetaJokerEffect>& type) {
    type.Field("SpotsToTheRight", &CopyMetaJokerEffect::SpotsToTheRight);
}

void CopyMetaJokerEffect::OnJokerAdded(const Ref<Joker>& joker, const Ref<GameManager>& game) const {
    const Ref<Joker> target = joker->Neighbour(SpotsToTheRight).As<Joker>();
    if (target == joker->CopiedMetaJoker) return;

    // Must come before the new neighbour is stored, because it undoes the old rule through
    // `CopiedMetaEffect` and also clears `CopiedMetaJoker`.
    OnJokerRemoved(joker, game);
    joker->CopiedMetaJoker = target;
    // Copying does not chain: a neighbour that copies gives nothing. It stays recorded all the
    // same, so the next call with the same neighbour returns early.
    if (!target || !target->MetaEffect() || dynamic_cast<const CopyMetaJokerEffect*>(target->MetaEffect())) return;
    joker->CopiedMetaEffect = target->Definition()->MetaEffect;
    joker->CopiedMetaEffect->OnJokerAdded(joker, game);
}

void CopyMetaJokerEffect::OnJokerRemoved(const Ref<Joker>& joker, const Ref<GameManager>& game) const {
    joker->CopiedMetaJoker = {};
    // The field is emptied before the call, so a second removal finds nothing and cannot undo the
    // rule twice.
    if (const auto copied = std::exchange(joker->CopiedMetaEffect, {})) copied->OnJokerRemoved(joker, game);
}

void ModifyDeck::Describe(Schema<ModifyDeck>& type) { type.Field("CardModifiers", &ModifyDeck::CardModifiers); }

void ModifyDeck::OnJokerAdded(const Ref<Joker>&, const Ref<GameManager>& game) const {
    for (const Ref<Card>& card : game->OwnedDeck) OnCardAddedToDeck(game, card);
}

void ModifyDeck::OnJokerRemoved(const Ref<Joker>&, const Ref<GameManager>& game) const {
    for (const Ref<Card>& card : game->OwnedDeck)
        for (const AddCardModifier& rule : CardModifiers) card->RemoveModifier(rule.Modifier);
}

void ModifyDeck::OnCardAddedToDeck(const Ref<GameManager>& game, const Ref<Card>& card) const {
    for (const AddCardModifier& rule : CardModifiers) rule.ModifyCard(game, card);
}

void ModifyMatchValuesJokerEffect::Describe(Schema<ModifyMatchValuesJokerEffect>& type) {
    type.Field("valueModifiers", &ModifyMatchValuesJokerEffect::valueModifiers);
}
