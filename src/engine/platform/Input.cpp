/*
 * Hands out the queued pointer input once a frame, updating the tracked state before the listeners
 * hear of each event.
 */
#include "engine/platform/Input.h"

#include "engine/Application.h"

Input::Input() {
    Application::Current().OnPhase(FramePhase::Input, [this] { BeginFrame(); });
}

void Input::BeginFrame() {
    pressed = {};
    for (const PointerInput& input : std::exchange(queued, {})) {
        Track(input);
        OnPointer.Invoke(input);
    }
}

void Input::Track(const PointerInput& input) {
    using Kind = PointerInput::Kind;
    if (input.What == Kind::Press && input.PointerId != MousePointerId && !leadingFinger)
        leadingFinger = input.PointerId;
    // While a finger leads, the mouse and other fingers change nothing here; after it lifts,
    // another finger leads only with a new press.
    if (input.PointerId != leadingFinger.value_or(MousePointerId)) return;

    if (input.What != Kind::Leave) position = input.Position;
    if (input.What == Kind::Press) pressed[static_cast<int>(input.Button)] = true;
    if (input.What == Kind::Release || input.What == Kind::Leave) leadingFinger.reset();
}
