#pragma once

#include "support/engine/EngineTest.h"

/// The real game, with the shipped content and no window.
class GameTest : public EngineTest {
protected:
    /// Starts the game and lets its first frames pass. `extraYaml` adds assets of the test's own.
    void Launch(std::string extraYaml = {});
    /// Quits, and launches again on the same data folder.
    void Relaunch();

private:
    std::string extraContent;
};
