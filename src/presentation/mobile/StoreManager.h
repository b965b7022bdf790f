#pragma once

#include "engine/scene/Component.h"

/// Says whether a desktop store's services are there, which on a phone they never are.
class StoreManager final : public Component {
public:
    static constexpr bool Initialized() { return false; }
};
