#pragma once

#include <cstdint>

/// The clocks of the running frame. Real time is what `Application::Step` was handed; scaled time is the game's.
namespace Time {

float Delta();
float RealDelta();
double Now();
double RealNow();
std::int64_t FrameCount();

float Scale();
/// Takes effect from the next frame. Negative values count as 0.
void SetScale(float scale);

/// Begins the next frame. Only `Application` calls it.
void Advance(double realSeconds);

} // namespace Time
