/*
 * Ties cards to the unlocks that open them, while the player's profile alone knows which cards are
 * open. Derived triggers hand their verdict to UnlockIf or CountTowards, which open the card
 * through DoUnlock and the PlayerDataManager. Loading and editing keep the card's
 * UnlockRequirement pointing back at its unlock.
 */
#include "run/progression/Unlock.h"

#include "cards/definitions/CardDefinition.h"
#include "run/progression/PlayerDataManager.h"

void Unlock::Describe(Schema<Unlock>& type) {
    type.Base<DataAssetWithID>();
    type.Field("UnlockName", &Unlock::UnlockName);
    type.Field("UnlockDescription", &Unlock::UnlockDescription);
    type.Field("UnlockHidden", &Unlock::UnlockHidden);
    type.Field("storeAchievementId", &Unlock::storeAchievementId);
}

void Unlock::DebugToggleUnlock() const {
    if (IsCompletelyUnlocked()) DoLock();
    else DoUnlock();
}

void CardDefinitionUnlock::Describe(Schema<CardDefinitionUnlock>& type) {
    type.Base<Unlock>();
    type.Field("CardToUnlock", &CardDefinitionUnlock::CardToUnlock);
}

bool CardDefinitionUnlock::IsCompletelyUnlocked() const {
    return PlayerDataManager::Instance()->IsUnlocked(CardToUnlock);
}

void CardDefinitionUnlock::DoUnlock() const {
    if (!CardToUnlock) return;
    Log::Info("<color=yellow>{0} - Unlocked Card: {1}</color>", ObjectName(), CardToUnlock);
    PlayerDataManager::Instance()->UnlockCard(CardToUnlock);
}

void CardDefinitionUnlock::DoLock() const {
    if (CardToUnlock) PlayerDataManager::Instance()->LockCard(CardToUnlock);
}

bool CardDefinitionUnlock::UnlockIf(bool conditionHolds) const {
    if (!conditionHolds || IsCompletelyUnlocked()) return false;
    DoUnlock();
    return true;
}

// A requirement of 1 or less unlocks without touching the profile's counter. With 3 required, the
// first two calls bring the count to 1 and 2, and the third unlocks.
void CardDefinitionUnlock::CountTowards(int requiredCount) const {
    UnlockIf(requiredCount <= 1 || PlayerDataManager::Profile().IncrementUnlockCriteriaCount(Id(), 1) >= requiredCount);
}

// Content names the card here only; the way back is filled in.
void CardDefinitionUnlock::OnLoaded() {
    if (CardToUnlock && !CardToUnlock->UnlockRequirement) CardToUnlock->UnlockRequirement = this;
}

void CardDefinitionUnlock::OnEdited() {
    OnLoaded();
    // OnLoaded has just claimed the card if it was free, so one that still points elsewhere
    // belongs to another unlock, and this one lets go of it.
    if (!CardToUnlock || CardToUnlock->UnlockRequirement == this) return;
    Log::Error("Tried to set unlock requirement for {0} to {1} but it already has one ({2})", CardToUnlock,
               ObjectName(), CardToUnlock->UnlockRequirement);
    CardToUnlock = {};
}

void CardDefinitionUnlock::OnIdChanged(int oldId) {
    Unlock::OnIdChanged(oldId);
    OnEdited();
}
