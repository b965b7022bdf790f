#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/serialization/DesignerEvent.h"

class DeckDefinition;

/// A condition on the profile.
class UnlockRequirement : public Polymorphic {
public:
    virtual bool IsMet() const = 0;
};

/// Met once a deck has won a run at some difficulty or above.
class DeckDifficultyBeaten final : public UnlockRequirement {
public:
    Ref<DeckDefinition> deck;
    int minBeatenDifficulty = 0;

    static void Describe(Schema<DeckDifficultyBeaten>& type);
    bool IsMet() const override;
};

/// Gates a piece of the interface on the profile. It raises an event only when its answer changes.
class UIRequirementsLock final : public Component {
public:
    DesignerEvent<> Locked;
    DesignerEvent<> Unlocked;
    /// Once ever, for each name of an entity with a lock.
    DesignerEvent<> FirstUnlocked;
    std::vector<Inline<UnlockRequirement>> Requirements;
    bool testInUpdate = false;

    static void Describe(Schema<UIRequirementsLock>& type);
    void TestUnlock();

private:
    void OnCreated() override;
    void OnActivated() override { TestUnlock(); }
    void Tick() override;

    std::optional<bool> unlocked;
    std::string firstUnlockKey;
    bool firstUnlockTriggered = false;
};
