#pragma once

#include <vector>

#include "engine/graphics/Drawable.h"
#include "engine/scene/Transform.h"

class Camera;

/// In both screen-space modes a root canvas covers the window. A world-space one stays where it was put.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
void Describe(Schema<RenderMode>& type);
const char* NameOf(RenderMode mode);

/// Draws the graphics under its entity in hierarchy order. One inside another only matters for its sorting override
/// and its ray caster.
class Canvas final : public Drawable {
public:
    /// Lifts what is under a nested canvas out of the hierarchy's order and out of the masks above it.
    bool OverrideSorting = false;
    /// Higher is drawn later and touched first.
    int SortingOrder = 0;

    /// Also the field RenderMode. It is `WorldSpace` unless authored, so that a part of the interface which is cloned
    /// without a parent keeps its size.
    static void Describe(Schema<Canvas>& type);

    /// The outermost canvas around this one, or itself.
    Ref<Canvas> RootCanvas();
    Ref<RectTransform> GetRectTransform() const { return GetEntity()->GetRectTransform(); }

    /// The root canvas's.
    RenderMode GetRenderMode();
    void SetRenderMode(RenderMode mode);
    /// Empty for a screen overlay.
    Ref<Camera> WorldCamera();
    /// Pixels to a canvas unit.
    float ScaleFactor();

    // Between screen pixels and the plane that the interface lies in, whatever the render mode.
    static Vec3 ScreenToWorld(Vec2 pixel);
    static Vec2 WorldToScreen(Vec3 world);
    static Vec2 ScreenToLocal(const Transform& space, Vec2 pixel);

    void Enter(DrawState& state) const override;

private:
    friend class CanvasSystem;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnParentChanged() override;
    void RefreshRole();
    void CoverScreen();

    RenderMode renderMode = RenderMode::WorldSpace;
};

/// Lets pointers hit the graphics of the canvas on its entity, and of nested canvases that have no ray caster of their
/// own. While it is disabled they cannot be hit.
class GraphicRaycaster final : public Component {
public:
    /// The entities of the graphics under the pixel, the topmost first.
    std::vector<Ref<Entity>> Raycast(Vec2 pixel) const;
};

/// Keeps its rectangle in the middle of the screen's safe area.
class SafeAreaCenter final : public Component {
    void Tick() override;
};
