#pragma once

#include <ostream>

#include "autoplay/RunResult.h"

/// The figures that the game is balanced by: who wins, where the others die, what hands deal, and with which jokers.
void WriteReport(std::ostream& out, const std::vector<RunResult>& runs);
