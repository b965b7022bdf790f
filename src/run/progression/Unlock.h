#pragma once

#include <string>

#include "engine/localization/LocalizedString.h"
#include "utilities/DataAssetWithID.h"
#include "utilities/ObjectLookupTable.h"

class CardDefinition;

/// A condition that opens something to the player for good. It keeps no state: the profile knows whether it is met.
class Unlock : public DataAssetWithID<Unlock> {
public:
    LocalizedString UnlockName;
    LocalizedString UnlockDescription;
    /// The collections do not reveal the condition.
    bool UnlockHidden = false;
    std::string storeAchievementId;

    static void Describe(Schema<Unlock>& type);

    /// Runs `action` on every unlock of a kind, in the order of their ids.
    template <class T>
    static void TestUnlock(auto action) {
        for (const Ref<T>& unlock : ObjectLookupTable::GetObjectsOfType<T>()) action(*unlock);
    }

    virtual bool IsCompletelyUnlocked() const { return true; }
    virtual void DoUnlock() const {}
    virtual void DoLock() const {}
    void DebugToggleUnlock() const;
};

/// An unlock of one card, which refers back to it as its `UnlockRequirement`.
class CardDefinitionUnlock : public Unlock {
public:
    Ref<CardDefinition> CardToUnlock;

    static void Describe(Schema<CardDefinitionUnlock>& type);

    bool IsCompletelyUnlocked() const override;
    void DoUnlock() const override;
    void DoLock() const override;
    void OnLoaded() override;
    void OnEdited() override;

protected:
    void OnIdChanged(int oldId) override;
    /// True when this call unlocked the card.
    bool UnlockIf(bool conditionHolds) const;
    /// Counts one more occasion in the profile, and unlocks from the required one on.
    void CountTowards(int requiredCount) const;
};
