#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

/// How one run is to be played.
struct RunSettings {
    int Seed = 1;
    /// A deck's id; the first on offer when it is negative.
    int Deck = -1;
    int Difficulty = 0;
    bool Dungeon = false;
    bool AllPerks = false;
    bool AllUnlocks = false;
    bool NoShop = false;
    /// How many antes to go on for after a win.
    int EndlessAntes = 0;
    /// The length of a frame. It changes nothing but the time that a run takes to compute.
    double Step = 0.25;
    float Speed = 1;
    bool Monkey = false;
    bool Relaunch = false;
    Vec2 ScreenSize{1920, 1080};
    /// When set, the player also visits every screen that a run does not need, and calls this once on each.
    std::function<void(const std::string& screen)> OnScreen;
};
