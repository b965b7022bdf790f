/*
 * Plays touches on entities by queueing pointer input and stepping frames, so they take the same
 * way as real ones. A gesture first looks for a point where the entity can be reached, and returns
 * false if there is none.
 */
#include "engine/ui/PointerDriver.h"

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Control.h"

namespace {

bool IsVisible(const Entity& entity) {
    // Alphas multiply up the hierarchy: two groups at 0.7 give 0.49, which counts as hidden.
    float opacity = 1;
    for (Ref<Transform> at = entity.GetTransform(); at; at = at->Parent())
        if (const CanvasGroup* group = at->Owner().Interface.group) opacity *= group->Alpha;
    return entity.ActiveInHierarchy() && opacity >= 0.5f;
}

/// Whether the touch lands on or under `entity`, and no other control takes it on the way up.
bool Reaches(Vec2 pixel, const Entity& entity) {
    if (!Rect{Vec2(0), Screen::Size()}.Contains(pixel)) return false;
    const Ref<Entity> hit = Service<CanvasSystem>().TopmostAt(pixel);
    for (Ref<Transform> at = hit ? hit->GetTransform() : nullptr; at; at = at->Parent()) {
        // Tested before the control check, because the entity is often a control itself.
        if (&at->Owner() == &entity) return true;
        if (at->GetComponent<Control>()) return false;
    }
    return false;
}

Vec2 PixelAt(const Entity& entity, Vec2 fraction) {
    const Ref<RectTransform> rect = entity.GetRectTransform();
    // The fraction is measured from the minimum corner. Without a rectangle the entity's origin is
    // used.
    const Vec2 local = rect ? rect->LocalRect().Min + rect->Size() * fraction : Vec2(0);
    return Screen::FromWorld(entity.GetTransform()->TransformPoint(Vec3(local, 0)));
}

} // namespace

std::optional<Vec2> PointerDriver::FindTouchPoint(const Ref<Entity>& entity) {
    if (!entity || !IsVisible(*entity)) return {};
    if (const auto control = entity->GetComponent<Control>(); control && !control->IsUsable()) return {};

    // The centre is tried first, then points nearer the edges, in case something covers the
    // middle.
    for (const float y : {0.5f, 0.85f, 0.15f})
        for (const float x : {0.5f, 0.25f, 0.08f, 0.75f, 0.92f})
            if (Vec2 pixel = PixelAt(*entity, {x, y}); Reaches(pixel, *entity)) return pixel;
    return {};
}

Vec2 PointerDriver::CenterOf(const Ref<Entity>& entity) { return PixelAt(*entity, Vec2(0.5f)); }

bool PointerDriver::Hold(const Ref<Entity>& entity, double seconds) {
    const std::optional<Vec2> point = FindTouchPoint(entity);
    if (!point) return false;

    // A tap lands and lifts within one frame, so it is short at any frame rate and cannot miss what is moving.
    if (seconds > 0) {
        Press(*point);
        for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) stepFrame();
    } else {
        // No frame is stepped here, so the press is still queued when the release follows. The
        // position is recorded by hand because Send is not used.
        position = *point;
        Input::Current().Queue({.What = PointerInput::Kind::Press, .PointerId = id, .Position = position});
    }
    Release();
    return true;
}

bool PointerDriver::Drag(const Ref<Entity>& entity, Vec2 toPixel, int frames) {
    const std::optional<Vec2> from = FindTouchPoint(entity);
    if (!from) return false;

    Press(*from);
    // With 4 frames the pointer goes 1/4, 2/4, 3/4 and then all of the way, ending at toPixel.
    for (int frame = 1; frame <= frames; ++frame)
        MoveTo(Lerp(*from, toPixel, static_cast<float>(frame) / static_cast<float>(frames)));
    Release();
    return true;
}

void PointerDriver::Send(PointerInput::Kind kind, Vec2 pixel) {
    position = pixel;
    Input::Current().Queue({.What = kind, .PointerId = id, .Position = pixel});
    stepFrame();
}
