#include "run/match/ScoringSpeedup.h"

#include "engine/core/Curve.h"
#include "engine/core/Time.h"

void ScoringSpeedup::Start() {
    Stop();
    fallbackTimeScale = lastTimeScale = Time::Scale();
    scoringStartTime = Time::RealNow();
}

void ScoringSpeedup::Update(const Curve& curve) {
    if (!scoringStartTime || curve.Keys.empty()) return;
    AdoptOutsideChange();
    const float speedMult = curve.Evaluate(static_cast<float>(Time::RealNow() - *scoringStartTime));
    Time::SetScale(speedMult * fallbackTimeScale);
    lastTimeScale = Time::Scale();
}

void ScoringSpeedup::Stop() {
    if (!scoringStartTime) return;
    AdoptOutsideChange();
    scoringStartTime.reset();
    Time::SetScale(fallbackTimeScale);
}

// The game-speed option writes the same time scale, and may do so in the middle of a hand.
void ScoringSpeedup::AdoptOutsideChange() {
    if (Time::Scale() != lastTimeScale) fallbackTimeScale = Time::Scale();
}
