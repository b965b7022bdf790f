#pragma once

#include <functional>
#include <optional>

#include "engine/platform/Input.h"

class Entity;

/// A finger for tests and tools. It acts only by queueing pointer input, so it can do nothing that a player cannot.
class PointerDriver {
public:
    /// `step` runs one frame of the application.
    explicit PointerDriver(std::function<void()> step, int finger = 0) : stepFrame(std::move(step)), id(finger) {}

    /// A pixel at which a touch goes to the entity: it is on the screen, visible, not covered, and, if it has a
    /// control, that is usable. The middle is preferred, but the exposed strip of an overlapped card will do.
    static std::optional<Vec2> FindTouchPoint(const Ref<Entity>& entity);
    static bool CanTouch(const Ref<Entity>& entity) { return FindTouchPoint(entity).has_value(); }
    static Vec2 CenterOf(const Ref<Entity>& entity);

    // These return false, having done nothing, when the entity cannot be touched.
    bool Tap(const Ref<Entity>& entity) { return Hold(entity, 0); }
    /// Keeps the finger down for that much real time.
    bool Hold(const Ref<Entity>& entity, double seconds);
    bool Drag(const Ref<Entity>& entity, Vec2 toPixel, int frames = 12);

    // Each takes a frame.
    void Press(Vec2 pixel) { Send(PointerInput::Kind::Press, pixel); }
    void MoveTo(Vec2 pixel) { Send(PointerInput::Kind::Move, pixel); }
    void Release() { Send(PointerInput::Kind::Release, position); }

private:
    void Send(PointerInput::Kind kind, Vec2 pixel);

    std::function<void()> stepFrame;
    int id;
    Vec2 position{0};
};
