/*
 * Scrolls by moving the content inside its parent, the window, and reads the offset back from
 * where the content stands instead of storing it. Drags, the wheel, reveals and coasting all go
 * through SetOffset, which keeps the limits. The pointer handlers record the grab and move the
 * content, while LateTick measures the speed of a drag, spends it after the release and then
 * updates the thumb.
 */
#include "engine/ui/ScrollView.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/platform/DrawPacing.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr float UnitsPerNotch = 110;
constexpr float SpeedLeftAfterASecond = 0.05f;
constexpr float LeastSpeed = 20;

/// Offsets grow as the content moves left and up.
constexpr Vec2 AsOffset(Vec2 movement) { return {-movement.x, movement.y}; }
constexpr Vec2 TopLeftOf(const Rect& rect) { return {rect.Min.x, rect.Max.y}; }

} // namespace

void ScrollView::Describe(Schema<ScrollView>& type) {
    type.Field("Content", &ScrollView::Content).Required();
    type.Field("Horizontal", &ScrollView::Horizontal);
    type.Field("Vertical", &ScrollView::Vertical);
    type.Field("Thumb", &ScrollView::Thumb);
    type.Operation("ScrollToStart", &ScrollView::ScrollToStart);
}

Vec2 ScrollView::Offset() const {
    const Vec2 corner = Vec2(Content->LocalPosition()) + TopLeftOf(Content->LocalRect());
    return AsOffset(corner - TopLeftOf(Window().LocalRect()));
}

// Clamps first, then drops the movement along a switched-off axis. At offset 100 with a range of
// 300, a request for 500 gives a change of 200, and the content moves up by 200.
void ScrollView::SetOffset(Vec2 offset) {
    const Vec2 change = (glm::clamp(offset, Vec2(0), Range()) - Offset()) * Vec2(Horizontal, Vertical);
    if (glm::length(change) > 0.001f) Content->SetAnchoredPosition(Content->AnchoredPosition() + AsOffset(change));
}

void ScrollView::ScrollToStart() {
    velocity = Vec2(0);
    SetOffset(Vec2(0));
}

// Measures in the window's space how far the part sticks out at each side. A part 40 below the
// lower edge gives an upward movement of 40, so the offset grows by 40; a part wholly in view
// gives zero.
void ScrollView::Reveal(const RectTransform& part) {
    const Rect bounds = part.WorldBounds();
    const Rect window = Window().LocalRect();
    const Vec2 low(Window().InverseTransformPoint(Vec3(bounds.Min, 0)));
    const Vec2 high(Window().InverseTransformPoint(Vec3(bounds.Max, 0)));
    velocity = Vec2(0);
    SetOffset(Offset() + AsOffset(glm::max(window.Min - low, Vec2(0)) - glm::max(high - window.Max, Vec2(0))));
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    event.CanClick = false;
    dragging = true;
    // Taken from the press, not from where the drag was recognised, so the content catches up with
    // the finger. The window's space serves because it stays put while the content moves.
    grabbedAt = Canvas::ScreenToLocal(Window(), event.PressPosition);
    offsetAtGrab = lastOffset = Offset();
    velocity = Vec2(0);
}

void ScrollView::OnDrag(PointerEvent& event) {
    // Worked out from the grab each time, so clamping loses nothing: a finger that overshoots the
    // end must come back as far before the content follows.
    if (dragging) SetOffset(offsetAtGrab + AsOffset(Canvas::ScreenToLocal(Window(), event.Position) - grabbedAt));
}

void ScrollView::OnEndDrag(PointerEvent&) { dragging = false; }

void ScrollView::OnScroll(PointerEvent& event) {
    const Vec2 notches = event.ScrollDelta;
    velocity = Vec2(0);
    // When only horizontal scrolling is on, the ordinary wheel drives it: a notch of -1 in y gives
    // 110 to the right.
    SetOffset(Offset() + Vec2(Vertical ? notches.x : notches.x - notches.y, -notches.y) * UnitsPerNotch);
}

void ScrollView::OnDeactivated() {
    dragging = false;
    velocity = Vec2(0);
}

void ScrollView::LateTick() {
    const float seconds = Time::RealDelta();
    if (dragging && seconds > 0) {
        // Smoothed over frames: one of 1/60 s moves the speed a third of the way to the latest
        // measurement, and one of 0.05 s or longer replaces it. A finger that rests before lifting
        // therefore leaves little glide.
        velocity = Lerp(velocity, (Offset() - lastOffset) / seconds, Clamp01(seconds * 20));
        lastOffset = Offset();
    } else {
        // The power makes the decay independent of the frame rate: half a second leaves about 22%
        // of the speed, in however many frames.
        velocity *= glm::length(velocity) < LeastSpeed ? 0 : std::pow(SpeedLeftAfterASecond, seconds);
        // Also at rest, for the content may have shrunk.
        const Vec2 before = Offset();
        SetOffset(before + velocity * seconds);
        // A flick glides on for a while after the finger has left, and is drawn at every frame until it stops.
        if (Offset() != before) DrawPacing::Current().Stir();
    }
    ShowThumb();
}

RectTransform& ScrollView::Window() const { return *Content->Parent()->GetEntity()->GetRectTransform(); }

// Never negative, so content smaller than the window is held at offset 0.
Vec2 ScrollView::Range() const { return glm::max(Content->Size() - Window().Size(), Vec2(0)); }

void ScrollView::ShowThumb() const {
    if (!Thumb) return;
    const bool scrolls = Range().y > 0;
    Thumb->GetEntity()->SetActive(scrolls);
    if (!scrolls) return;

    // Anchors count from the bottom, offsets from the top. With content 1000 high, a window of 400
    // and an offset of 300, the thumb spans 0.3 to 0.7.
    const float top = 1 - Offset().y / Content->Size().y;
    Thumb->SetAnchors({0, top - Window().Size().y / Content->Size().y}, {1, top});
}
