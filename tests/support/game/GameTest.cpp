/*
 * Starts the game on a copy of the shipped content plus the test's YAML, and keeps that YAML so
 * that a relaunch uses the same assets.
 */
#include "support/game/GameTest.h"

#include "app/Launch.h"

void GameTest::Launch(std::string extraYaml) {
    // Made once per process and copied for each launch, so one test's YAML does not reach the
    // next.
    static const Content shipped = Content::BesideExecutable();
    extraContent = std::move(extraYaml);
    Content content = shipped;
    content.AddText("test.yaml", extraContent);

    const std::vector<std::string> mistakes = StartGame(content);
    if (!mistakes.empty()) throw std::runtime_error(Join("\n", mistakes));
    Step(2);
}

void GameTest::Relaunch() {
    Restart();
    Launch(extraContent);
}
