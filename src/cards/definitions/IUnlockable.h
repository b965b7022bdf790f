/*
 * Gives defaults under which content counts as unlocked, with no requirement and no locked
 * picture, until a class overrides them.
 */
#pragma once

#include "engine/core/Object.h"

class Sprite;
class Unlock;

/// Content that has to be earned.
class IUnlockable {
public:
    virtual ~IUnlockable() = default;
    virtual bool IsUnlocked() const { return true; }
    virtual Ref<Unlock> GetUnlockRequirement() const { return {}; }
    virtual Ref<Sprite> GetLockedImage() const { return {}; }
};
