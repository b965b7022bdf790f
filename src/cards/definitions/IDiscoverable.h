#pragma once

#include "engine/core/Object.h"

class Sprite;

/// Content that the collection hides until the player has met it in a run.
class IDiscoverable {
public:
    virtual ~IDiscoverable() = default;
    virtual bool IsDiscovered() const { return true; }
    virtual Ref<Sprite> GetUndiscoveredImage() const { return {}; }
};
