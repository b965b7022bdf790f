#pragma once

#include <optional>
#include <string_view>

#include "engine/Application.h"
#include "engine/serialization/Json.h"
#include "engine/storage/TemporaryFolder.h"

class GameManager;

/// Ends the process, which is how libFuzzer learns of a finding.
[[noreturn]] void ReportFinding(std::string_view what);

/// One launch of the real game on a data folder of its own. An error line is a finding, unless it is one of those with
/// which the game answers a damaged file.
class FuzzedGame {
public:
    /// `file` is relative to the data folder.
    FuzzedGame(const std::filesystem::path& file, std::string_view bytes);

    /// A launch costs a thousand times what parsing does, and all files that do not parse are treated alike.
    template <class Record>
    static bool Parses(std::string_view text) {
        const Application application;
        try {
            Json::FromText<Record>(text);
            return true;
        } catch (const JsonError&) {
            return false;
        }
    }

    GameManager& Game() const;
    void Step(int frames = 1);
    /// Fights the run's next blind with one hand, and goes on into the shop if that wins.
    void PlayOn();

private:
    void AwaitPlayersTurn();

    TemporaryFolder folder;
    std::optional<Application> app;
};
