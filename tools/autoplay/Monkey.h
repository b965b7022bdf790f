#pragma once

#include "autoplay/Device.h"
#include "engine/core/Random.h"

/// Snatches the device at random moments, and taps, drags and holds whatever it finds, with two fingers.
class Monkey {
public:
    Monkey(Device& phone, const RunSettings& runSettings, int& inputCount);

    /// To be asked once in each frame that is the player's.
    bool IsDue();
    /// A burst of inputs, after which no finger is down.
    void Meddle();

private:
    Vec2 PickPixel();
    void Gesture();
    void Queue(PointerInput::Kind kind, int finger, Vec2 pixel);
    void Pause(float longestSeconds);

    Device& device;
    const RunSettings& settings;
    int& inputs;
    Random random;
    double secondsLeft = 0;
    /// Where each finger is, while it is down.
    std::array<std::optional<Vec2>, 2> fingers;
};
