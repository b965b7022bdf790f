#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

class Canvas;
class Entity;
class Transform;

/// Knows the root canvases: keeps them over the window, and finds what lies under a pixel.
class CanvasSystem {
public:
    CanvasSystem();

    void AddRoot(Canvas& canvas);
    void RemoveRoot(const Canvas& canvas);

    /// The entities of the graphics that take a touch at the pixel, the topmost first.
    std::vector<Ref<Entity>> Raycast(Vec2 pixel) const;
    Ref<Entity> TopmostAt(Vec2 pixel) const;

private:
    void FollowScreen();

    std::vector<Ref<Canvas>> roots;
    Rect covered;
};
