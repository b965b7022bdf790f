#pragma once

#include "engine/scene/Component.h"

/// Marks the entity under which a scene keeps its cards.
class CardManager final : public Component {};
