#pragma once

#include <cstddef>
#include <cstdint>

/// A libFuzzer mutator that mostly keeps JSON well formed, so that inputs get past the parser and into the game.
std::size_t MutateJson(std::uint8_t* data, std::size_t size, std::size_t capacity, unsigned seed);
