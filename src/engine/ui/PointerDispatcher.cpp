/*
 * Follows each pointer and turns its raw input into hover, press, click, drag and scroll events
 * for entities. Every accepted input except a leave first updates the position and what lies under
 * it, then drags, and only then presses, releases or scrolls. A press fixes which entities will
 * receive the rest of the gesture, and the release ends it. Pointers that rest are looked at again
 * at intervals, as the scene may move beneath them.
 */
#include "engine/ui/PointerDispatcher.h"

#include <glm/geometric.hpp>

#include "engine/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasSystem.h"

namespace {

constexpr double RestingRefreshSeconds = 0.1;

/// In pixels. It grows on dense screens, where a steady finger covers more of them.
float DragThreshold() { return 10 * std::max(1.0f, Screen::Size().y / 1080); }

template <class Handler>
Ref<Entity> NearestWith(const Ref<Entity>& hit) {
    // Climbs from the hit entity to the first one with a working handler, so a press on a label
    // can reach the button around it. Disabled handlers are passed over.
    if (!hit) return {};
    for (Ref<Transform> at = hit->GetTransform(); at; at = at->Parent())
        for (const Pinned<Component>& component : at->Owner().Components())
            if (component->IsActiveAndEnabled() && component.Is<Handler>()) return at->GetEntity();
    return {};
}

enum class Reach { Active, AlsoInactive };

template <class Handler>
void Send(const Ref<Entity>& entity, void (Handler::*method)(PointerEvent&), PointerEvent& event,
          Reach reach = Reach::Active) {
    if (!entity) return;
    // Used counts for one delivery only and stops the remaining handlers of this entity. CanClick
    // is left as it is, so the caller can read it afterwards.
    event.Used = false;
    for (const Ref<Handler>& handler : entity->GetComponents<Handler>()) {
        if (!handler || event.Used) continue;
        const Ref<Component> component = handler.template As<Component>();
        if (reach == Reach::Active ? component->IsActiveAndEnabled() : component->Enabled())
            Guarded(component.Get(), [&] { (handler.Get()->*method)(event); });
    }
}

template <class Handler>
void Send(const Ref<Entity>& entity, void (Handler::*method)(PointerEvent&), PointerEvent&& event,
          Reach reach = Reach::Active) {
    // The named event is an lvalue here, so this picks the overload above and does not call
    // itself.
    Send(entity, method, event, reach);
}

bool Holds(const std::vector<Ref<Entity>>& entities, const Ref<Entity>& entity) {
    return std::ranges::find(entities, entity) != entities.end();
}

Ref<Entity> TopmostAt(Vec2 pixel) { return Service<CanvasSystem>().TopmostAt(pixel); }

} // namespace

PointerDispatcher::PointerDispatcher() {
    Input::Current().OnPointer.Add({}, [this](const PointerInput& input) { Handle(input); });
    Application::Current().OnPhase(FramePhase::Input, [this] { RefreshRestingPointers(); });
}

PointerEvent PointerDispatcher::Pointer::EventFor(PointerButton button) const {
    const std::optional<Gesture>& gesture = gestures[static_cast<int>(button)];
    return {.PointerId = id,
            .Button = button,
            .Position = position,
            .PressPosition = gesture ? gesture->start : position,
            .Hit = hit};
}

void PointerDispatcher::Handle(const PointerInput& input) {
    using Kind = PointerInput::Kind;
    const bool isFinger = input.PointerId != MousePointerId;
    // Input for a finger that is not down is dropped, or the lookup below would create a pointer
    // for it.
    if (isFinger && input.What != Kind::Press && !pointers.contains(input.PointerId)) return;

    Pointer& pointer = pointers[input.PointerId];
    pointer.id = input.PointerId;
    if (input.What == Kind::Leave) return Remove(pointer);

    const bool moved = std::exchange(pointer.position, input.Position) != input.Position;
    // A turned wheel is the mouse at work where it is, as a press is.
    if (moved || input.What == Kind::Press || input.What == Kind::Scroll) pointer.lifted = false;
    // The hit must be fresh before a press or release, which choose their handlers from it.
    Hover(pointer, pointer.lifted ? Ref<Entity>() : TopmostAt(pointer.position));
    nextRefresh = Time::RealNow() + RestingRefreshSeconds;
    if (moved) Drag(pointer);

    if (input.What == Kind::Press) Press(pointer, input.Button);
    if (input.What == Kind::Release) Release(pointer, input.Button, true);
    // Removing erases the pointer, so nothing after this may use it for a finger.
    if (input.What == Kind::Release && isFinger) Remove(pointer);
    // A tap often opens a screen, and what comes up under a mouse that keeps still must not think itself pointed at.
    else if (input.What == Kind::Release && input.Button == PointerButton::Left) Lift(pointer);
    if (input.What == Kind::Scroll) {
        PointerEvent event = pointer.EventFor(PointerButton::Left);
        event.ScrollDelta = input.ScrollDelta;
        Send(NearestWith<IScrollHandler>(pointer.hit), &IScrollHandler::OnScroll, event);
    }
}

// Things move under a pointer that keeps still, but that is not worth a ray cast in every frame.
void PointerDispatcher::RefreshRestingPointers() {
    // Handled input also moves this deadline, which all pointers share.
    if (pointers.empty() || Time::RealNow() < nextRefresh) return;
    nextRefresh = Time::RealNow() + RestingRefreshSeconds;
    for (auto& [id, pointer] : pointers)
        if (!pointer.lifted) Hover(pointer, TopmostAt(pointer.position));
}

void PointerDispatcher::Lift(Pointer& pointer) {
    // While any button is down the pointer stays where it is, so that its gesture can go on.
    for (const std::optional<Gesture>& gesture : pointer.gestures)
        if (gesture) return;
    pointer.lifted = true;
    Hover(pointer, {});
}

void PointerDispatcher::Hover(Pointer& pointer, const Ref<Entity>& hit) {
    pointer.hit = hit;
    std::vector<Ref<Entity>> now;
    // Ancestors count as hovered too, so moving from one child to another sends their common
    // parent neither exit nor enter.
    for (Ref<Transform> at = hit ? hit->GetTransform() : nullptr; at; at = at->Parent()) now.push_back(at->GetEntity());
    const std::vector<Ref<Entity>> before = std::exchange(pointer.hovered, now);

    // A screen that a tap closed still hears the exit, or it would open next time with its tooltip showing.
    const PointerEvent event = pointer.EventFor(PointerButton::Left);
    // Each entity gets its own copy of the event, so flags set by one handler do not reach the
    // next entity.
    for (const Ref<Entity>& entity : before)
        if (!Holds(now, entity)) Send(entity, &IHoverHandler::OnPointerExit, PointerEvent(event), Reach::AlsoInactive);
    for (const Ref<Entity>& entity : now)
        if (!Holds(before, entity)) Send(entity, &IHoverHandler::OnPointerEnter, PointerEvent(event));
}

void PointerDispatcher::Press(Pointer& pointer, PointerButton button) {
    // Ends a gesture whose release never came, without a click.
    Release(pointer, button, false);
    Gesture& gesture = pointer.gestures[static_cast<int>(button)].emplace(Gesture{});
    gesture.start = pointer.position;
    gesture.pressed = NearestWith<IPressHandler>(pointer.hit);
    gesture.clickable = NearestWith<IClickHandler>(pointer.hit);
    gesture.draggable = NearestWith<IDragHandler>(pointer.hit);

    PointerEvent event = pointer.EventFor(button);
    Send(gesture.pressed, &IPressHandler::OnPointerDown, event);
    // A handler of the press can rule out the click by clearing CanClick.
    if (!event.CanClick) gesture.clickable = {};
}

void PointerDispatcher::Drag(Pointer& pointer) {
    std::optional<Gesture>& gesture = pointer.gestures[static_cast<int>(PointerButton::Left)];
    if (!gesture || !gesture->draggable) return;

    PointerEvent event = pointer.EventFor(PointerButton::Left);
    if (!gesture->dragging) {
        // The threshold matters only until the drag begins; after that each move counts. It is 10
        // pixels up to a screen height of 1080 and 20 at 2160.
        if (glm::distance(pointer.position, gesture->start) < DragThreshold()) return;
        gesture->dragging = true;
        Send(gesture->draggable, &IDragHandler::OnBeginDrag, event);
        if (gesture->clickable != gesture->draggable) gesture->clickable = {};
        // The pressed entity is let go early when another one is dragged. It is cleared as well,
        // so Release does not send it a second OnPointerUp.
        if (gesture->pressed != gesture->draggable)
            Send(std::exchange(gesture->pressed, {}), &IPressHandler::OnPointerUp, event);
    }
    Send(gesture->draggable, &IDragHandler::OnDrag, event);
    if (!event.CanClick) gesture->clickable = {};
}

void PointerDispatcher::Release(Pointer& pointer, PointerButton button, bool canClick) {
    // Built while the gesture still exists, or PressPosition would fall back to the present
    // position.
    PointerEvent event = pointer.EventFor(button);
    const std::optional<Gesture> gesture = std::exchange(pointer.gestures[static_cast<int>(button)], std::nullopt);
    if (!gesture) return;

    // A click needs the release over the same clickable entity as the press. This is settled
    // before OnPointerUp, whose handlers may change the scene.
    const bool clicks = canClick && gesture->clickable == NearestWith<IClickHandler>(pointer.hit);
    Send(gesture->pressed, &IPressHandler::OnPointerUp, event);
    if (clicks) Send(gesture->clickable, &IClickHandler::OnPointerClick, event);
    if (gesture->dragging) Send(gesture->draggable, &IDragHandler::OnEndDrag, event);
}

void PointerDispatcher::Remove(Pointer& pointer) {
    for (const PointerButton button : {PointerButton::Left, PointerButton::Right, PointerButton::Middle})
        Release(pointer, button, false);
    Hover(pointer, {});
    // The id is copied because it lives inside the entry that is being erased.
    pointers.erase(int{pointer.id});
}
