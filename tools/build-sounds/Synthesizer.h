#pragma once

#include <cstdint>
#include <vector>

#include "Recipe.h"

constexpr int SampleRate = 44100;

/// The recipe's samples, with the channels interleaved and the loudest at its `Peak`. What rings on past the end of a
/// loop is laid over its start, so the seam is like any other moment.
std::vector<std::int16_t> Synthesize(const Recipe& recipe);
