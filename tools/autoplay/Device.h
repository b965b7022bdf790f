#pragma once

#include "autoplay/RunSettings.h"
#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/ui/PointerDriver.h"

class Content;
class Entity;
class GameManager;

/// The game has logged an error, broken an invariant or left the player with nothing to do.
class Fault : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A phone that nobody looks at: it runs the game in simulated time on a throwaway data folder, and has a finger.
/// Whatever lets time pass throws a `Fault` as soon as there is one.
class Device {
public:
    /// Runs after each frame, and may throw to break off whatever the player was doing.
    std::function<void()> AfterFrame;

    Device(const Content& gameContent, const RunSettings& runSettings);
    ~Device();

    void Launch();
    void Quit();
    /// Like `Quit`, but nothing that the game writes on its way out reaches the disk.
    void Kill();

    GameManager& Game();

    void Step();
    /// In the game's time.
    void Wait(double seconds);
    /// Closes any screen that lies in the way meanwhile. Waiting in vain is a dead end, which `what` names.
    void Await(const std::function<bool()>& condition, std::string_view what);

    // These wait for the entity to take touches, and scroll to it if need be.
    void Tap(const Ref<Entity>& entity);
    void Hold(const Ref<Entity>& entity, double seconds);
    /// Where a finger aims at it, whatever lies over it there.
    void TapMiddleOf(const Ref<Entity>& entity);
    void Drag(const Ref<Entity>& entity, Vec2 byPixels);
    /// Taps the topmost Close or Back button, if there is one.
    bool CloseScreen();

    /// The entity of whatever a component's authored field refers to.
    static Ref<Entity> Wired(const Ref<Object>& component, std::string_view field);
    /// The control of that name that can be touched now, if any.
    static Ref<Entity> FindControl(std::string_view name);

private:
    std::filesystem::path DataFolder() const { return folder.Path() / "data"; }
    /// Steps the game alone, once its threads are done.
    void Frame();
    void AwaitTouchable(const Ref<Entity>& entity);
    void ThrowLoggedError();

    const Content& content;
    const RunSettings& settings;
    TemporaryFolder folder;
    Log::Sink previousSink;
    std::string firstError;
    std::optional<Application> app;
    PointerDriver finger{[this] { Step(); }};
    Ref<GameManager> game;
    int launches = 0;
};
