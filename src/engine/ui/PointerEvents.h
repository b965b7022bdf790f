#pragma once

#include "engine/platform/Input.h"

class Entity;

/// What a pointer handler is told. Positions are in screen pixels.
struct PointerEvent {
    int PointerId = MousePointerId;
    PointerButton Button = PointerButton::Left;
    Vec2 Position{0};
    Vec2 PressPosition{0};
    Vec2 ScrollDelta{0};
    /// The entity of the topmost graphic under the pointer.
    Ref<Entity> Hit;
    /// A drag handler clears this to keep the gesture from ending in a click.
    bool CanClick = true;
    /// A handler sets this to keep the event from the entity's remaining components.
    bool Used = false;
};

// A component takes pointer events by implementing these. Each event goes to the nearest entity, from the graphic that
// was hit upwards, that has an enabled handler for it. A release comes as up, click, end of drag, and then, for a
// finger, exit.

/// Unlike the others, it hears of the pointer on every entity from the hit one upwards. A finger enters as it lands.
class IHoverHandler {
public:
    virtual ~IHoverHandler() = default;
    virtual void OnPointerEnter(PointerEvent&) {}
    virtual void OnPointerExit(PointerEvent&) {}
};

class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(PointerEvent&) {}
    /// Comes wherever the pointer is by then, and early when another entity starts to be dragged.
    virtual void OnPointerUp(PointerEvent&) {}
};

class IClickHandler {
public:
    virtual ~IClickHandler() = default;
    /// Any button was pressed and released over this entity.
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent&) {}
    virtual void OnEndDrag(PointerEvent&) {}
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEvent& event) = 0;
};
