#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

class GameManager;

struct DeveloperCommand {
    std::string Label;
    std::function<void()> Run;
};

struct DeveloperPage {
    std::string Title;
    std::vector<DeveloperCommand> Commands;
};

/// The commands of the run and the profile, and the designer aids of every asset. Empty in the release build.
std::vector<DeveloperPage> ListDeveloperCommands(const Ref<GameManager>& run);
