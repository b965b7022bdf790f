#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

class MatchManager;

/// What a won match pays.
struct MatchRewards {
    struct Line {
        std::string Name;
        int Amount = 0;
    };

    /// Interest, the blind's rewards, then the gambit's, each with the gambit's multiplier in it.
    std::vector<Line> Lines;
    int DungeonPoints = 0;

    /// For a match that has ended, once the run has moved on to the next blind.
    static MatchRewards For(const Ref<MatchManager>& match);

    int Money() const;
};
