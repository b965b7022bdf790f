/*
 * Shifts a tooltip so that its active content stays on the canvas and off an area to be kept
 * clear. RefitNow puts it back at its desired offset, measures everything in the canvas's space,
 * lets ShiftInside and then ShiftPastKept settle the shift, and converts that to the parent's
 * space. The bounds it stores must be filled before those two methods run, as they read them.
 * Activation, rectangle changes and the late tick each start a refit, if their flag allows.
 */
#include "screens/tooltips/TooltipClampToWholeCanvas.h"

#include <array>
#include <cmath>
#include <optional>

#include "engine/ui/Canvas.h"

namespace {

// Takes all four corners, since a rotation can make any of them the outermost. The first corner
// starts the bounds, so the canvas origin is not drawn in by an empty rectangle.
void Enclose(const RectTransform& rectangle, const Mat4& worldToCanvas, std::optional<Rect>& bounds) {
    const Rect local = rectangle.LocalRect();
    const Mat4 toCanvas = worldToCanvas * rectangle.LocalToWorld();
    for (const Vec2& corner : {local.Min, Vec2(local.Min.x, local.Max.y), local.Max, Vec2(local.Max.x, local.Min.y)}) {
        const Vec2 point(toCanvas * Vec4(corner, 0, 1));
        bounds = bounds ? Rect{glm::min(bounds->Min, point), glm::max(bounds->Max, point)} : Rect{point, point};
    }
}

void EncloseDescendants(const Transform& parent, const Mat4& worldToCanvas, std::optional<Rect>& bounds) {
    for (Transform* child : parent.Children()) {
        // Skips the whole branch, so hidden parts do not push the tooltip about.
        if (!child->Owner().ActiveInHierarchy()) continue;
        if (const RectTransform* rectangle = child->AsRect()) Enclose(*rectangle, worldToCanvas, bounds);
        EncloseDescendants(*child, worldToCanvas, bounds);
    }
}

/// The least move that brings the content inside, or that centres it when it is too large.
float ShiftAlong(int axis, const Rect& content, const Rect& allowed) {
    // Content 90..130 in an allowed 8..100 gives -82 and -30, and moves by -30 to 60..100. Content
    // 0..200 gives 8 and -100; these cross, so it is too large and moves by their mean, -46, to
    // the shared centre of 54.
    const float toLowEdge = allowed.Min[axis] - content.Min[axis];
    const float toHighEdge = allowed.Max[axis] - content.Max[axis];
    if (toLowEdge > toHighEdge) return (toLowEdge + toHighEdge) / 2;
    return toLowEdge > 0 ? toLowEdge : std::min(toHighEdge, 0.0f);
}

bool Overlap(const Rect& one, const Rect& other) {
    // The comparisons are strict, so rectangles that only touch do not overlap.
    return one.Min.x < other.Max.x && other.Min.x < one.Max.x && one.Min.y < other.Max.y && other.Min.y < one.Max.y;
}

Rect Moved(Rect rectangle, Vec2 by) {
    rectangle.Min += by;
    rectangle.Max += by;
    return rectangle;
}

/// Between the tooltip and what it keeps clear, in canvas units.
constexpr float KeptGap = 8;

} // namespace

void TooltipClampToWholeCanvas::Describe(Schema<TooltipClampToWholeCanvas>& type) {
    type.Field("parentRect", &TooltipClampToWholeCanvas::parentRect);
    type.Field("targetCanvas", &TooltipClampToWholeCanvas::targetCanvas);
    type.Field("padding", &TooltipClampToWholeCanvas::padding);
    type.Field("desiredOffset", &TooltipClampToWholeCanvas::desiredOffset);
    type.Field("stepAside", &TooltipClampToWholeCanvas::stepAside);
    type.Field("runEveryFrame", &TooltipClampToWholeCanvas::runEveryFrame);
    type.Field("refitOnRectChanges", &TooltipClampToWholeCanvas::refitOnRectChanges);
}

void TooltipClampToWholeCanvas::OnActivated() {
    if (refitOnRectChanges) RefitNow();
}

void TooltipClampToWholeCanvas::OnRectChanged() {
    if (refitOnRectChanges) RefitNow();
}

void TooltipClampToWholeCanvas::LateTick() {
    if (runEveryFrame) RefitNow();
}

// The canvas that was found is not kept: a card changes canvas as it passes from one row to another.
void TooltipClampToWholeCanvas::RefreshCanvas() {
    // A canvas that was set is used as it is; otherwise the root of the nearest one above is
    // taken.
    const Ref<Canvas> nearest = targetCanvas ? nullptr : GetComponentInParent<Canvas>();
    const Ref<Canvas> canvas = nearest ? nearest->RootCanvas() : targetCanvas;
    canvasRect = canvas ? canvas->GetRectTransform() : nullptr;
}

void TooltipClampToWholeCanvas::RefitNow() {
    self = GetEntity()->GetRectTransform();
    // Unlike the canvas, a parent found here is kept for later refits.
    if (!parentRect) parentRect = GetTransform()->Parent().As<RectTransform>();
    RefreshCanvas();
    if (!self || !parentRect || !canvasRect) return;

    // Measuring starts from the desired place, so that shifts do not pile up from one refit to the
    // next.
    self->SetAnchoredPosition(desiredOffset);
    lastChildrenBounds = ContentBounds();
    lastAllowedBounds = AllowedBounds();
    lastKeptBounds = {};
    // The area is given in world space, so its corners are brought into the canvas's space before
    // it is compared with the other bounds.
    if (keepClear.Size() != Vec2(0)) {
        std::optional<Rect> kept;
        const Mat4 worldToCanvas = glm::inverse(canvasRect->LocalToWorld());
        for (const Vec2& corner : {keepClear.Min, Vec2(keepClear.Min.x, keepClear.Max.y), keepClear.Max,
                                   Vec2(keepClear.Max.x, keepClear.Min.y)}) {
            const Vec2 point(worldToCanvas * Vec4(corner, 0, 1));
            kept = kept ? Rect{glm::min(kept->Min, point), glm::max(kept->Max, point)} : Rect{point, point};
        }
        lastKeptBounds = *kept;
    }
    // The last component is 0 because this is a direction: the matrices then turn and scale it
    // without adding their translation.
    const Vec4 shift(ShiftPastKept(ShiftInside()), 0, 0);
    if (shift == Vec4(0)) return;
    const Vec2 inParent(glm::inverse(parentRect->LocalToWorld()) * (canvasRect->LocalToWorld() * shift));
    self->SetAnchoredPosition(desiredOffset + inParent);
}

Vec2 TooltipClampToWholeCanvas::ShiftInside() const {
    Vec2 shift(ShiftAlong(0, lastChildrenBounds, lastAllowedBounds),
               ShiftAlong(1, lastChildrenBounds, lastAllowedBounds));
    // Pivoted at the top it grows downwards, so a shift upwards would push it back.
    const float growth = self->Pivot().y > 0.5f ? -1.0f : 1.0f;
    // The product is negative when the shift runs against the growth. Pivoted at the top, a shift
    // of 20 upwards gives -20 and leads to the step aside, while a shift downwards is returned
    // unchanged.
    if (stepAside <= 0 || shift.y * growth >= 0) return shift;

    const float towardsMiddle = lastChildrenBounds.Center().x < lastAllowedBounds.Center().x ? 1.0f : -1.0f;
    Rect aside = lastChildrenBounds;
    aside.Min.x += towardsMiddle * stepAside;
    aside.Max.x += towardsMiddle * stepAside;
    // Replaces the first sideways shift instead of adding to it, since the step was measured from
    // the unshifted bounds. The vertical shift is kept.
    shift.x = towardsMiddle * stepAside + ShiftAlong(0, aside, lastAllowedBounds);
    return shift;
}

// To whichever side of what it keeps clear has room, the nearer first.
Vec2 TooltipClampToWholeCanvas::ShiftPastKept(Vec2 shift) const {
    const Rect placed = Moved(lastChildrenBounds, shift);
    if (lastKeptBounds.Size() == Vec2(0) || !Overlap(placed, lastKeptBounds)) return shift;
    // With 100..140 kept clear and the tooltip at 120..180, going right takes 140 + 8 - 120 = 28
    // and going left 100 - 8 - 180 = -88, so the right is tried first.
    const float toRight = lastKeptBounds.Max.x + KeptGap - placed.Min.x;
    const float toLeft = lastKeptBounds.Min.x - KeptGap - placed.Max.x;
    for (const float by :
         std::abs(toRight) <= std::abs(toLeft) ? std::array{toRight, toLeft} : std::array{toLeft, toRight}) {
        const Rect aside = Moved(placed, {by, 0});
        // Only the horizontal fit is tested, because the step leaves the height unchanged.
        if (aside.Min.x >= lastAllowedBounds.Min.x && aside.Max.x <= lastAllowedBounds.Max.x)
            return {shift.x + by, shift.y};
    }
    // Too wide for either side: it is pushed no further than their edge, even if its far end leaves the screen.
    if (self->Pivot().y > 0.5f)
        return {shift.x, shift.y + std::min(0.0f, lastKeptBounds.Min.y - KeptGap - placed.Max.y)};
    return {shift.x, shift.y + std::max(0.0f, lastKeptBounds.Max.y + KeptGap - placed.Min.y)};
}

Rect TooltipClampToWholeCanvas::ContentBounds() const {
    const Mat4 worldToCanvas = glm::inverse(canvasRect->LocalToWorld());
    std::optional<Rect> bounds;
    EncloseDescendants(*self, worldToCanvas, bounds);
    // With no active rectangle below it, the tooltip's own is measured, so there is always a
    // result to return.
    if (!bounds) Enclose(*self, worldToCanvas, bounds);
    return *bounds;
}

Rect TooltipClampToWholeCanvas::AllowedBounds() const {
    const Rect canvas = canvasRect->LocalRect();
    // Padding of more than half the canvas would turn the area inside out, so each edge stops at
    // the centre: -50..50 with a padding of 60 shrinks to the point 0.
    return {glm::min(canvas.Min + padding, canvas.Center()), glm::max(canvas.Max - padding, canvas.Center())};
}
