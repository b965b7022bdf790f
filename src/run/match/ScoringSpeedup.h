#pragma once

#include <optional>

class Curve;

/// Makes game time run faster the longer a hand takes to score, on top of whatever speed the player has chosen.
class ScoringSpeedup {
public:
    void Start();
    /// Once a frame. `curve` gives the factor for the real seconds since the start.
    void Update(const Curve& curve);
    /// Hands the time scale back. Does nothing when the speed-up is not running.
    void Stop();

private:
    void AdoptOutsideChange();

    std::optional<double> scoringStartTime;
    float fallbackTimeScale = 1;
    float lastTimeScale = 1;
};
