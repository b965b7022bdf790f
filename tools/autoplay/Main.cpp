/*
 * Turns the command line into a batch of runs, prints what came of them and sets the exit code.
 * PlayAll prepares one copy of the settings and plays the seeds, here or in workers; Autoplay then
 * adds up the results and prints them in one go. The code is 0 without faults, EXIT_FAILURE when a
 * run had one, and 2 when an exception reached main.
 */
#include <iostream>

#include "autoplay/CommandLine.h"
#include "autoplay/PlayRun.h"
#include "autoplay/Report.h"
#include "autoplay/Workers.h"
#include "engine/assets/Content.h"
#include "engine/core/Format.h"

#ifdef CINDERSUIT_RENDERER
#include "backend/Offscreen.h"
#endif

namespace {

void TakeShots([[maybe_unused]] RunSettings& settings, [[maybe_unused]] const std::filesystem::path& folder) {
#ifdef CINDERSUIT_RENDERER
    std::filesystem::create_directories(folder);
    // The folder is captured by copy, so the callback does not depend on how long the argument
    // lives.
    settings.OnScreen = [folder](const std::string& screen) { CaptureScreen().SavePng(folder / (screen + ".png")); };
#else
    throw std::invalid_argument("this build has no renderer to take shots with");
#endif
}

std::vector<RunResult> PlayAll(const CommandLine& line) {
    const Content content = Content::BesideExecutable();
    RunSettings settings = line.Settings;
    if (!line.ShotsFolder.empty()) TakeShots(settings, line.ShotsFolder);

    // The seed is written into the one settings object that is captured by reference, so two calls
    // must not overlap within a process.
    const auto play = [&](int seed) {
        settings.Seed = seed;
        RunResult result = PlayRun(content, settings);
        // Autoplay prints whatever trace it finds, so emptying it here is what keeps the events
        // out of the output.
        if (!line.Trace) result.Trace.clear();
        return result;
    };
    // A single run stays in this process, where a debugger finds it.
    return line.Runs == 1 ? std::vector{play(settings.Seed)} : PlayInWorkers(settings.Seed, line.Runs, line.Jobs, play);
}

int Autoplay(const CommandLine& line) {
    const std::vector<RunResult> runs = PlayAll(line);
    int won = 0, faults = 0, relaunches = 0, inputs = 0;
    for (const RunResult& run : runs) {
        for (const std::string& event : run.Trace) std::cout << "seed " << run.Seed << ' ' << event << '\n';
        if (!run.Fault.empty()) std::cout << "seed " << run.Seed << " FAULT " << run.Fault << '\n';
        faults += !run.Fault.empty();
        // A run that won and then met a fault counts as a fault alone, so that the three sums add
        // up to the runs: of 10 runs with 6 clean wins and 1 win that ended in a fault, 3 are
        // lost.
        won += run.Won && run.Fault.empty();
        relaunches += run.Relaunches;
        inputs += run.MonkeyInputs;
    }
    if (line.Report) WriteReport(std::cout, runs);
    if (line.Settings.Relaunch) std::cout << "relaunches " << relaunches << '\n';
    if (line.Settings.Monkey) std::cout << "monkey inputs " << inputs << '\n';
    std::cout << Format("runs {0} won {1} lost {2} faults {3}\n", line.Runs, won, line.Runs - won - faults, faults);
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Autoplay(CommandLine::Parse({argv + 1, argv + argc}));
    } catch (const std::invalid_argument& mistake) {
        std::cerr << "autoplay: " << mistake.what() << "\n\n" << CommandLine::Usage;
    } catch (const std::exception& error) {
        std::cerr << "autoplay: " << error.what() << '\n';
    }
    return 2;
}
