#pragma once

#include "autoplay/Device.h"
#include "engine/core/Random.h"

/// Quits or kills the game at random frames, and checks that the next launch has lost nothing.
class Relauncher {
public:
    Relauncher(Device& phone, const RunSettings& runSettings, int& relaunchCount);

    /// To be called after every frame.
    void Watch();
    /// Also when the game itself has asked to quit.
    bool IsDue() const;
    void Relaunch();

private:
    void CompareResumedRun();

    Device& device;
    const RunSettings& settings;
    int& relaunches;
    Random random;
    double secondsLeft = 0;
    int lastRound = 0;
    int launchesInRound = 0;
    /// The record in the file, while it is being resumed.
    std::string savedRun;
    std::string mismatch;
};
