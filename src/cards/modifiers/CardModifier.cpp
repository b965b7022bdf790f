/*
 * Holds what card modifiers have in common: their authored fields, their look and their place in
 * the player's collection. Applying and removing pass on to the visual, if there is one, and touch
 * only the card, never the shared asset. Face cards also notify the card, and the two limit kinds
 * add just a number to the description.
 */
#include "cards/modifiers/CardModifier.h"

#include "cards/Card.h"
#include "run/GameManager.h"
#include "run/progression/PlayerDataManager.h"

void CardModifier::Describe(Schema<CardModifier>& type) {
    type.Base<DataAssetWithID>();
    DescribeName(type);
    DescribeDescription(type);
    type.Field("UniqueType", &CardModifier::UniqueType);
    type.Field("Priority", &CardModifier::Priority);
    type.Field("showTag", &CardModifier::showTag);
    type.Field("DuplicatesAllowed", &CardModifier::DuplicatesAllowed);
    type.Field("tooltipColor", &CardModifier::tooltipColor);
    type.Field("MinimumAnte", &CardModifier::MinimumAnte);
    type.Field("Visual", &CardModifier::Visual);
    type.Field("CostModifier", &CardModifier::CostModifier);
    type.Field("RemoveAtMatchEnd", &CardModifier::RemoveAtMatchEnd);
    type.Operation("AddOrRemoveFromSelectedCards", &CardModifier::AddOrRemoveFromSelectedCards);
}

void CardModifier::Apply(const Ref<Card>& card) const {
    if (Visual) Visual->Apply(card);
}

void CardModifier::Remove(const Ref<Card>& card) const {
    if (Visual) Visual->Remove(card);
}

Ref<Sprite> CardModifier::Image() const { return Visual ? Visual->Picture() : Ref<Sprite>(); }

bool CardModifier::IsDiscovered() const {
    const Ref<PlayerDataManager> profile = PlayerDataManager::Instance();
    // With no profile loaded everything counts as discovered. The cast is needed because `Ref`
    // takes a non-const pointer, while this method is const.
    return !profile || profile->IsDiscovered(Ref<CardModifier>(const_cast<CardModifier*>(this)));
}

void CardModifier::Discover() { PlayerDataManager::Profile().DiscoverModifier(this); }

void CardModifier::AddOrRemoveFromSelectedCards() {
    const Ref<GameManager> game = Scene::Find<GameManager>();
    if (!game) return;
    // Toggles each card by itself, using the result of the removal as the test: of three selected
    // cards, one that carries the modifier loses it and the other two gain it.
    for (const Ref<Card>& card : game->AllSelectedCards())
        if (!card->RemoveModifier(this)) card->AddModifier(this);
}

void FaceCard::Apply(const Ref<Card>& card) const {
    CardModifier::Apply(card);
    // Comes last, so whoever reacts to the change finds both the modifier list and the look
    // already up to date.
    card->OnCardDataChanged();
}

void FaceCard::Remove(const Ref<Card>& card) const {
    CardModifier::Remove(card);
    card->OnCardDataChanged();
}

void CardHolderLimitModifier::Describe(Schema<CardHolderLimitModifier>& type) {
    type.Base<CardModifier>();
    type.Field("countModifier", &CardHolderLimitModifier::countModifier);
}

void OLDJokerCountModifier::Describe(Schema<OLDJokerCountModifier>& type) {
    type.Base<CardModifier>();
    type.Field("CountModifier", &OLDJokerCountModifier::CountModifier);
}
