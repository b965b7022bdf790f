/*
 * Drives an application frame by frame at a fixed step and collects its log lines. The constructor
 * redirects the log before it registers types and starts the application; the destructor undoes
 * this and then turns leftover error lines into failures. The stepping helpers all end in
 * `app->Step`, and the YAML loaders throw on a mistake, so a bad fixture stops the test.
 */
#include "support/engine/EngineTest.h"

#include "engine/core/Random.h"
#include "engine/storage/FileSystem.h"

EngineTest::EngineTest() {
    Log::SetLevel(LogLevel::Info);
    previousSink = Log::Redirect([this](LogLevel level, std::string_view text) { lines.emplace_back(level, text); });
    RegisterEngine(TypeRegistry::Instance());
    Restart();
}

EngineTest::~EngineTest() {
    // The application quits while the sink still collects, so errors that it logs on its way out
    // count too.
    app.reset();
    Log::Redirect(previousSink);
    for (const auto& [level, text] : lines)
        if (level == LogLevel::Error) ADD_FAILURE() << "Unexpected error line: " << text;
}

void EngineTest::Restart() {
    app.emplace(LaunchOptions{.DataFolder = folder.Path() / "data",
                              .CacheFolder = folder.Path() / "cache",
                              .ProductName = "Cindersuit",
                              .Version = "0.0.0",
                              .PlatformName = "Test"});
    app->GetServices().Provide<FileSystem>(std::make_shared<UnflushedFileSystem>());
    Resources::AddFolder(Content::ExecutableFolder() / "assets"); // For the fonts.
    // The same seed at each start makes the random draws repeat from run to run.
    Random::SeedAll(1);
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) app->Step(FrameTime);
}

// Rounds to whole frames: half a second is 30 steps.
void EngineTest::StepSeconds(double seconds) { Step(RoundToInt(seconds / FrameTime)); }

bool EngineTest::StepUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is checked before each frame, so one that already holds costs no step. It is
    // asked once more after the loop, which covers the last frame.
    for (int frames = RoundToInt(seconds / FrameTime); frames > 0 && !condition(); --frames) Step();
    return condition();
}

void EngineTest::LoadYaml(const std::string& yaml) {
    Content content;
    content.AddText("test.yaml", yaml);
    const std::vector<std::string> mistakes = content.Load();
    if (!mistakes.empty()) throw std::runtime_error(Join("\n", mistakes));
}

void EngineTest::LoadSceneYaml(const std::string& yaml) {
    LoadYaml(yaml);
    app->LoadScene("Scene");
}

int EngineTest::TakeLog(LogLevel level, std::string_view text) {
    return static_cast<int>(std::erase_if(
        lines, [&](const auto& line) { return line.first == level && line.second.find(text) != std::string::npos; }));
}
