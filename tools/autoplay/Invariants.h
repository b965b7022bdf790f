#pragma once

#include <string>

class GameManager;

/// What is wrong with the run at the end of a frame; empty when nothing is.
std::string FindBrokenInvariant(const GameManager& run);
