#pragma once

#include <optional>

#include "engine/scene/Component.h"

struct RaycastHit2D {
    Ref<class Entity> Entity;
    Vec2 Point{0};
};

/// A box in the entity's plane that ray casts can hit.
class Collider2D final : public Component {
public:
    Vec2 Size{1};
    Vec2 Offset{0};

    static void Describe(Schema<Collider2D>& type);

    /// Casts a ray into the screen at a world point, and hits the nearest active collider whose entity's layer has its
    /// bit set in `layerMask`.
    static std::optional<RaycastHit2D> Raycast(Vec2 point, int layerMask = ~0);

    bool Contains(Vec2 worldPoint) const;
};
