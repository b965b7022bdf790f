#pragma once

#include <functional>

#include "autoplay/RunResult.h"

/// Plays `count` seeds from `firstSeed` on in `jobs` child processes, and gives the results in the order of the seeds.
/// A run that crashes its process, or never returns from a frame, is a fault like any other.
std::vector<RunResult> PlayInWorkers(int firstSeed, int count, int jobs,
                                     const std::function<RunResult(int seed)>& play);
