/*
 * Places root canvases over the window, sets the drawing state for what lies under a canvas, and
 * converts between pixels and the interface's plane. Activation and a change of parent both lead
 * to `RefreshRole`, which keeps only outermost canvases registered with `CanvasSystem`. That
 * system later calls `CoverScreen` again when the window changes. The render mode is read from and
 * written to the root, so a nested canvas's own field has no effect while it is nested.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Services.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasSystem.h"

void Describe(Schema<RenderMode>& type) {
    for (const RenderMode mode :
         {RenderMode::ScreenSpaceOverlay, RenderMode::ScreenSpaceCamera, RenderMode::WorldSpace})
        type.Enumerator(NameOf(mode), mode);
}

const char* NameOf(RenderMode mode) {
    if (mode == RenderMode::WorldSpace) return "WorldSpace";
    return mode == RenderMode::ScreenSpaceOverlay ? "ScreenSpaceOverlay" : "ScreenSpaceCamera";
}

void Canvas::Describe(Schema<Canvas>& type) {
    type.Field("RenderMode", &Canvas::renderMode);
    type.Field("OverrideSorting", &Canvas::OverrideSorting);
    type.Field("SortingOrder", &Canvas::SortingOrder);
}

// The search starts at the parent, and each canvas found repeats it from its own parent until none
// lies further out.
Ref<Canvas> Canvas::RootCanvas() {
    const Ref<Transform> parent = GetTransform()->Parent();
    const Ref<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->RootCanvas() : this;
}

RenderMode Canvas::GetRenderMode() { return RootCanvas()->renderMode; }

void Canvas::SetRenderMode(RenderMode mode) {
    const Ref<Canvas> root = RootCanvas();
    root->renderMode = mode;
    root->CoverScreen();
}

Ref<Camera> Canvas::WorldCamera() {
    return GetRenderMode() == RenderMode::ScreenSpaceOverlay ? nullptr : Camera::Main();
}

float Canvas::ScaleFactor() { return Screen::Scale(); }

Vec3 Canvas::ScreenToWorld(Vec2 pixel) { return {Screen::ToWorld(pixel), 0}; }

Vec2 Canvas::WorldToScreen(Vec3 world) { return Screen::FromWorld(world); }

Vec2 Canvas::ScreenToLocal(const Transform& space, Vec2 pixel) {
    return space.InverseTransformPoint(ScreenToWorld(pixel));
}

void Canvas::Enter(DrawState& state) const {
    // The first canvas entered finds the flag unset and so is the root, which alone picks the
    // space. A nested one without `OverrideSorting` leaves order and clip as inherited.
    const bool isRoot = !std::exchange(state.InCanvas, true);
    if (isRoot)
        state.Space = renderMode == RenderMode::WorldSpace           ? DrawSpace::World
                      : renderMode == RenderMode::ScreenSpaceOverlay ? DrawSpace::Overlay
                                                                     : DrawSpace::Screen;
    if (!isRoot && !OverrideSorting) return;
    state.SortingOrder = SortingOrder;
    state.Clip.reset();
}

void Canvas::OnActivated() {
    GetEntity()->Interface.canvas = this;
    RefreshRole();
}

void Canvas::OnDeactivated() {
    GetEntity()->Interface.canvas = nullptr;
    Service<CanvasSystem>().RemoveRoot(*this);
}

void Canvas::OnParentChanged() { RefreshRole(); }

void Canvas::RefreshRole() {
    CanvasSystem& system = Service<CanvasSystem>();
    // Removed first in every case: a canvas that has become nested drops out, and one that is
    // still a root is not listed twice.
    system.RemoveRoot(*this);
    if (RootCanvas() != this) return;
    system.AddRoot(*this);
    CoverScreen();
}

void Canvas::CoverScreen() {
    RectTransform* rect = GetTransform()->AsRect();
    if (!rect || renderMode == RenderMode::WorldSpace) return;

    const Rect window = Screen::WorldBounds();
    // Scale and size cancel out: at 100 units to a world unit, a window 16 wide gets a size of
    // 1600 at scale 0.01. The middle pivot lets the window's centre serve as the position.
    rect->SetLocalScale(Vec3(1 / Screen::UnitsPerWorldUnit));
    rect->SetPivot(Vec2(0.5f));
    rect->SetSize(window.Size() * Screen::UnitsPerWorldUnit);
    rect->SetPosition(Vec3(window.Center(), 0));
}

std::vector<Ref<Entity>> GraphicRaycaster::Raycast(Vec2 pixel) const {
    std::vector<Ref<Entity>> hits = Service<CanvasSystem>().Raycast(pixel);
    std::erase_if(hits, [this](const Ref<Entity>& hit) { return !hit->GetTransform()->IsChildOf(*GetTransform()); });
    return hits;
}

void SafeAreaCenter::Tick() {
    // As a fraction of the screen, which is what anchors take: a safe area from 100 to 1000 on a
    // width of 1000 gives 0.55.
    const Vec2 center = Screen::SafeArea().Center() / Screen::Size();
    RectTransform* rect = GetTransform()->AsRect();
    if (rect && rect->AnchorMin() != center) rect->SetAnchors(center, center);
}
