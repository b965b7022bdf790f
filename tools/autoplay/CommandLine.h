#pragma once

#include <filesystem>
#include <span>

#include "autoplay/RunSettings.h"

/// What `autoplay` was asked to do.
struct CommandLine {
    static const char* const Usage;

    /// Of the first run; each further one has the next seed.
    RunSettings Settings;
    int Runs = 1;
    int Jobs = 1;
    bool Trace = false;
    bool Report = false;
    std::filesystem::path ShotsFolder;

    /// Throws `std::invalid_argument`, saying what is wrong.
    static CommandLine Parse(std::span<char* const> arguments);
};
