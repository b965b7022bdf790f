#pragma once

#include <optional>

#include "engine/scene/Transform.h"

/// Where a transform sits in its parent, to be put back later or given to another.
class Placement {
public:
    explicit Placement(Transform& source);

    /// Anchors, pivot and size carry over only from one rectangle to another.
    void ApplyTo(Transform& target) const;
    void ApplyTransformTo(Transform& target) const;

private:
    struct Rectangle {
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    };

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale;
    std::optional<Rectangle> rectangle;
};
