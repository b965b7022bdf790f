#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/ui/PointerEvents.h"

/// Turns what the pointers do into the events of PointerEvents.h.
class PointerDispatcher {
public:
    PointerDispatcher();

private:
    /// From a button going down until it comes up.
    struct Gesture {
        Vec2 start{0};
        Ref<Entity> pressed;
        Ref<Entity> clickable;
        Ref<Entity> draggable;
        bool dragging = false;
    };

    struct Pointer {
        int id = MousePointerId;
        Vec2 position{0};
        Ref<Entity> hit;
        /// The hit entity and its ancestors, innermost first.
        std::vector<Ref<Entity>> hovered;
        std::array<std::optional<Gesture>, 3> gestures;
        /// The mouse after a tap, until it moves, presses or scrolls: like a lifted finger, it is over nothing.
        bool lifted = false;

        PointerEvent EventFor(PointerButton button) const;
    };

    void Handle(const PointerInput& input);
    void RefreshRestingPointers();
    static void Hover(Pointer& pointer, const Ref<Entity>& hit);
    static void Press(Pointer& pointer, PointerButton button);
    static void Drag(Pointer& pointer);
    static void Release(Pointer& pointer, PointerButton button, bool canClick);
    void Lift(Pointer& pointer);
    void Remove(Pointer& pointer);

    std::map<int, Pointer> pointers;
    double nextRefresh = 0;
};
