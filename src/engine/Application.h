#pragma once

#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Services.h"

class TypeRegistry;

/// The points of a frame at which the engine's systems do their work, in the order in which they come.
enum class FramePhase {
    Input,
    // OnStarted, Tick and the routines that are due
    Tweens,
    Animators,
    Skeletons,
    Particles,
    // pending destruction
    Layout,
    // LateTick
    Camera,
    Audio,
    Draw,
    // end-of-frame waits and a requested reload
    Count
};

struct LaunchOptions {
    std::filesystem::path DataFolder;
    std::filesystem::path CacheFolder;
    std::string ProductName;
    std::string Version;
    std::string PlatformName;
};

/// One launch of the game. There is one at a time, and all state that is not in a file ends with it.
class Application {
public:
#ifdef CINDERSUIT_DEVELOPMENT
    static constexpr bool IsDevelopmentBuild = true;
#else
    static constexpr bool IsDevelopmentBuild = false;
#endif

    explicit Application(LaunchOptions launchOptions = {});
    /// Raises `OnQuitting` and takes the scene down.
    ~Application();

    static Application& Current();

    const LaunchOptions& Options() const { return options; }
    Services& GetServices() { return services; }

    /// Places the template of that name as the scene, in place of the present one.
    void LoadScene(std::string name);
    const std::string& SceneName() const { return sceneName; }
    /// Loads the same scene afresh at the end of this frame.
    void ReloadScene() { reloadRequested = true; }

    /// Runs one frame that took `seconds` of real time.
    void Step(double seconds);
    /// Lets a system work in every frame from now on. Services call this from their constructors.
    void OnPhase(FramePhase phase, std::function<void()> work);

    /// Asks whoever is stepping the application to end it.
    void Quit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

    /// Raised once, while the scene is still whole.
    Event<> OnQuitting;

private:
    void Run(FramePhase phase);

    LaunchOptions options;
    std::array<std::deque<std::function<void()>>, static_cast<std::size_t>(FramePhase::Count)> systems;
    Services services;
    std::string sceneName;
    bool reloadRequested = false;
    bool quitRequested = false;
};

/// Registers the engine's own components and assets.
void RegisterEngine(TypeRegistry& types);
