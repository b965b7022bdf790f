/*
 * Keeps the list of root canvases, resizes them when the window changes, and answers which
 * graphics lie under a pixel. A ray cast walks each root's hierarchy parent first, gathering hits
 * with their depth, then sorts them and returns them in reverse. The walk has to follow the same
 * rules for canvases, masks and order as drawing does, or touches would land on something other
 * than what is seen on top.
 */
#include "engine/ui/CanvasSystem.h"

#include "engine/Application.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerDispatcher.h"

namespace {

/// A walk over canvases, in drawing order, that collects the graphics under one point.
struct Ray {
    /// What an entity inherits from those above it.
    struct Path {
        bool overlay = false;
        int order = 0;
        bool casts = false;
        bool masked = false;
    };

    struct Hit {
        std::pair<bool, int> depth;
        Entity* entity = nullptr;
    };

    Vec2 point;
    std::vector<Hit> hits;

    // `path` is passed by value, so what an entity changes reaches its descendants but not its
    // siblings.
    void Visit(const Transform& transform, Path path) {
        Entity& entity = transform.Owner();
        const InterfaceParts& parts = entity.Interface;
        // Skips the whole branch, not just this entity.
        if (!entity.ActiveInHierarchy() || (parts.group && !parts.group->BlocksRaycasts)) return;

        // The canvas comes before the mask: an override lifts the masks above, while a mask on
        // this same entity still cuts.
        if (parts.canvas) EnterCanvas(*parts.canvas, path);
        if (parts.mask && !parts.mask->WorldBounds().Contains(point)) path.masked = true;
        if (parts.graphic && path.casts && !path.masked && Touches(*parts.graphic, transform))
            hits.push_back({{path.overlay, path.order}, &entity});
        for (const Transform* child : transform.Children()) Visit(*child, path);
    }

    bool Touches(const Graphic& graphic, const Transform& transform) const {
        if (!graphic.RaycastTarget) return false;
        // Seen from something that is scaled to nothing, every point is its origin.
        const Vec3 scale = transform.WorldScale();
        return scale.x * scale.y != 0 && graphic.TouchRect().Contains(transform.InverseTransformPoint(Vec3(point, 0)));
    }

    static void EnterCanvas(const Canvas& canvas, Path& path) {
        // Without a ray caster the setting from above carries on; a disabled one turns hits off
        // until a deeper canvas has its own.
        if (const auto raycaster = canvas.GetComponent<GraphicRaycaster>()) path.casts = raycaster->Enabled();
        if (!canvas.OverrideSorting) return;
        path.order = canvas.SortingOrder;
        path.masked = false;
    }
};

} // namespace

CanvasSystem::CanvasSystem() {
    Application::Current().OnPhase(FramePhase::Input, [this] { FollowScreen(); });
    Service<PointerDispatcher>();
}

// Does not look for duplicates, so the caller removes the canvas first.
void CanvasSystem::AddRoot(Canvas& canvas) { roots.emplace_back(&canvas); }

void CanvasSystem::RemoveRoot(const Canvas& canvas) { std::erase(roots, &canvas); }

std::vector<Ref<Entity>> CanvasSystem::Raycast(Vec2 pixel) const {
    Ray ray{Screen::ToWorld(pixel), {}};
    for (const Ref<Canvas>& root : roots)
        ray.Visit(*root->GetTransform(),
                  {.overlay = root->renderMode == RenderMode::ScreenSpaceOverlay, .order = root->SortingOrder});

    // Overlay outranks any order, as false sorts before true. Stability keeps drawing order among
    // equals: A, B, C with orders 0, 5, 0 sort to A, C, B and are returned as B, C, A.
    std::ranges::stable_sort(ray.hits, {}, &Ray::Hit::depth);
    std::vector<Ref<Entity>> entities;
    for (auto hit = ray.hits.rbegin(); hit != ray.hits.rend(); ++hit) entities.emplace_back(hit->entity);
    return entities;
}

Ref<Entity> CanvasSystem::TopmostAt(Vec2 pixel) const {
    const std::vector<Ref<Entity>> hits = Raycast(pixel);
    return hits.empty() ? nullptr : hits.front();
}

void CanvasSystem::FollowScreen() {
    const Rect window = Screen::WorldBounds();
    // Stores the new bounds and compares the old ones in one step.
    if (std::exchange(covered, window) == window) return;
    for (const Ref<Canvas>& root : roots) root->CoverScreen();
}
