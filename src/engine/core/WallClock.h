#pragma once

#include <chrono>

#include "engine/core/Services.h"

/// The date and time in the world outside the game, which a test can set. The game's own time is `Time`'s.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~WallClock() = default;
    static WallClock& Current() { return Service<WallClock>(); }

    virtual TimePoint Now() const { return std::chrono::system_clock::now(); }
};
