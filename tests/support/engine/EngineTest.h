#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/assets/Content.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/ui/PointerDriver.h"
#include "support/engine/RealWork.h"

/// A running application with no window and a temporary data folder. An error line that the test has not claimed with
/// `TakeLog` fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameTime = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    /// Quits, and starts a new application on the same folders.
    void Restart();

    void Step(int frames = 1);
    void StepSeconds(double seconds);
    /// False when the condition still fails after that much simulated time. Only for what the game does in its own
    /// time: what waits on a thread, a process or the network waits through `AwaitRealWork`.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 60);
    /// Steps frames until the condition holds, as `::AwaitRealWork` says.
    [[nodiscard]] testing::AssertionResult AwaitRealWork(const std::function<bool()>& condition) {
        return ::AwaitRealWork(condition, [this] { Step(); });
    }

    /// Loads YAML beside whatever is loaded already. A mistake in it fails the test.
    void LoadYaml(const std::string& yaml);
    /// Loads YAML and places its template "Scene".
    void LoadSceneYaml(const std::string& yaml);

    /// The `T` on the entity at that path of the scene; throws when there is none.
    template <class T>
    static Ref<T> At(std::string_view path) {
        return Scene::FindByPath(path)->GetComponent<T>();
    }

    // By real pointer events. These wait a moment for a screen that is sliding in, and fail the test when the entity
    // stays hidden, disabled, covered or off the screen.
    void Tap(std::string_view path) { Hold(path, 0); }
    void Tap(const Ref<Entity>& entity) { Hold(entity, 0); }
    void Hold(std::string_view path, double seconds);
    void Hold(const Ref<Entity>& entity, double seconds);
    void Drag(const Ref<Entity>& entity, Vec2 toPixel);
    static bool CanTap(std::string_view path) { return PointerDriver::CanTouch(Scene::FindByPath(path)); }

    /// Removes the lines of that level that contain `text`, and says how many there were.
    int TakeLog(LogLevel level, std::string_view text);

    TemporaryFolder folder;
    std::optional<Application> app;
    PointerDriver finger{[this] { Step(); }};

private:
    void AwaitTouchable(const Ref<Entity>& entity);

    std::vector<std::pair<LogLevel, std::string>> lines;
    Log::Sink previousSink;
};
