#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Services.h"

/// A finger counts as the left button.
enum class PointerButton { Left, Right, Middle };

/// Fingers have ids from 0 up.
inline constexpr int MousePointerId = -1;

/// One thing that the mouse or a finger did.
struct PointerInput {
    /// `Leave` is the mouse leaving the window, or a touch that the system took away: it never makes a click.
    enum class Kind { Move, Press, Release, Scroll, Leave };

    Kind What = Kind::Move;
    int PointerId = MousePointerId;
    /// In pixels from the screen's bottom-left corner.
    Vec2 Position{0};
    PointerButton Button = PointerButton::Left;
    /// In notches of the wheel; y is positive away from the player.
    Vec2 ScrollDelta{0};
};

/// The pointers. The backend queues what they do, and it takes effect, in order, at the start of the next frame.
class Input {
public:
    Input();
    static Input& Current() { return Service<Input>(); }

    void Queue(const PointerInput& input) { queued.push_back(input); }

    /// Where the mouse or the leading finger (the first of those that are down) was last, in pixels.
    static Vec2 PointerPosition() { return Current().position; }
    /// Whether the button went down in this frame.
    static bool WasPressed(PointerButton button) { return Current().pressed[static_cast<int>(button)]; }

    Event<const PointerInput&> OnPointer;

private:
    void BeginFrame();
    void Track(const PointerInput& input);

    std::vector<PointerInput> queued;
    std::optional<int> leadingFinger;
    Vec2 position{0};
    std::array<bool, 3> pressed{};
};
