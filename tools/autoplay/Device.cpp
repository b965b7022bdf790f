/*
 * Plays the game as a user would, one simulated frame at a time. Actions wait until their target
 * can be touched, and that waiting goes through Step, which runs a frame, checks the invariants
 * and calls the caller's hook. Errors are collected by the log sink and thrown after the frame.
 * Launch has to come before anything that needs the game, and may follow Quit or Kill to continue
 * on the same data folder.
 */
#include "autoplay/Device.h"

#include "app/Launch.h"
#include "autoplay/Invariants.h"
#include "engine/core/BackgroundTask.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "run/GameManager.h"

namespace {

// In the game's time.
constexpr double PatienceWithCoveringScreens = 4;
/// Long enough for a hand with hundreds of triggers.
constexpr double LongestWait = 3000;

void ScrollTowards(const Ref<Entity>& entity) {
    const Ref<ScrollView> view = entity->GetComponentInParent<ScrollView>();
    const std::optional<Vec2> point = view ? PointerDriver::FindTouchPoint(view->GetEntity()) : std::nullopt;
    if (!point) return;
    // Only the direction counts, as -1, 0 or 1 on each axis; AwaitTouchable repeats the scroll
    // until the entity is within reach.
    const Vec2 away = glm::sign(PointerDriver::CenterOf(entity) - PointerDriver::CenterOf(view->GetEntity()));
    // A sideways view is scrolled through the vertical delta as well, with the sign turned round.
    Input::Current().Queue({.What = PointerInput::Kind::Scroll,
                            .Position = *point,
                            .ScrollDelta = {0, view->Vertical ? away.y : -away.x}});
    Input::Current().Queue({.What = PointerInput::Kind::Leave});
}

/// The one error line that a sound run may log: the shop's blessing row when the run already holds every blessing.
bool IsExpected(std::string_view text) {
    if (!text.starts_with("Failed to generate blessing: ")) return false;
    const Ref<GameManager> game = Scene::Find<GameManager>();
    return game && game->GetAvailableBlessings().empty();
}

} // namespace

Device::Device(const Content& gameContent, const RunSettings& runSettings)
    : content(gameContent), settings(runSettings) {
    // Lower levels are shut out here, so the sink can treat each line it receives as an error.
    Log::SetLevel(LogLevel::Error);
    previousSink = Log::Redirect([this](LogLevel, std::string_view text) {
        // Only the first error is kept, and it is never cleared, so every later frame throws it
        // again.
        if (firstError.empty() && !IsExpected(text)) firstError = text;
    });
}

Device::~Device() {
    // The game may still log while it shuts down, and the sink points to this device, so the game
    // goes first and the old sink returns afterwards.
    app.reset();
    Log::Redirect(previousSink);
}

void Device::Launch() {
    app.emplace(GameOptions(DataFolder(), folder.Path() / "cache"));
    app->GetServices().Provide<FileSystem>(std::make_shared<UnflushedFileSystem>());
    FileSystem::Current().CreateFolder(DataFolder());
    // The launch count fills the upper 32 bits and the seed the lower: seed 7 gives 7 at the first
    // launch and 4294967303 at the second. A relaunch thus draws new numbers but remains
    // repeatable.
    Random::SeedAll(static_cast<std::uint64_t>(launches++) << 32 | static_cast<std::uint32_t>(settings.Seed));
    Screen::Resize(settings.ScreenSize);
    if (settings.Speed != 1) Preferences::SetFloat("SliderValue", settings.Speed);
    Time::SetScale(settings.Speed);

    const std::vector<std::string> mistakes = StartGame(content);
    if (!mistakes.empty()) throw Fault(Join("\n", mistakes));
    // The first frame runs without the invariant check or the hook, both of which belong to Step.
    Frame();
}

void Device::Quit() {
    // The game is closed before the check so that errors logged during shutdown count too.
    app.reset();
    ThrowLoggedError();
}

void Device::Kill() {
    // The copy is taken before the game closes and put back afterwards, which discards anything
    // written in between. The final rename also frees the snapshot's name for the next kill.
    const std::filesystem::path snapshot = folder.Path() / "snapshot";
    std::filesystem::copy(DataFolder(), snapshot, std::filesystem::copy_options::recursive);
    Quit();
    std::filesystem::remove_all(DataFolder());
    std::filesystem::rename(snapshot, DataFolder());
}

GameManager& Device::Game() {
    // The reference is looked up again once it no longer holds, as after a relaunch. A GameManager
    // must be in the scene.
    if (!game) game = Scene::Find<GameManager>();
    return *game;
}

void Device::ThrowLoggedError() {
    if (!firstError.empty()) throw Fault("error line: " + firstError);
}

void Device::Frame() {
    // A frame takes far less than its length here, so a thread's time must not pass as frames: what the game hands to
    // one reports back at the next frame, and one seed plays one game.
    if (!AwaitBackgroundTasks(std::chrono::minutes(1))) throw Fault("background work was still running after a minute");
    app->Step(settings.Step);
    ThrowLoggedError();
}

void Device::Step() {
    Frame();
    if (const std::string broken = FindBrokenInvariant(Game()); !broken.empty()) throw Fault(broken);
    if (AfterFrame) AfterFrame();
}

void Device::Wait(double seconds) {
    // The wait ends on a whole frame: at normal speed with frames of 0.25, waiting 0.6 seconds
    // takes three frames.
    for (const double end = Time::Now() + seconds; Time::Now() < end;) Step();
}

void Device::Await(const std::function<bool()>& condition, std::string_view what) {
    const double start = Time::Now();
    double nextLook = start + PatienceWithCoveringScreens;
    while (!condition()) {
        // At a scale of zero the game's time stands still and the limit would never be reached, so
        // that counts as a dead end at once.
        if (Time::Now() > start + LongestWait || Time::Scale() == 0)
            throw Fault(Format("dead end: waited in vain for {0}", what));
        Step();
        // Only random play closes screens here, at most once every four seconds of game time.
        if (!settings.Monkey || Time::Now() < nextLook) continue;
        CloseScreen();
        nextLook = Time::Now() + PatienceWithCoveringScreens;
    }
}

void Device::AwaitTouchable(const Ref<Entity>& entity) {
    if (!entity) throw Fault("dead end: a control that the player needs is not in the scene");
    const auto reached = [&] {
        if (PointerDriver::CanTouch(entity)) return true;
        // The entity is tested again because it can be destroyed while the device waits.
        if (entity) ScrollTowards(entity);
        return false;
    };
    // The path is read before waiting begins, while the entity is known to exist.
    if (!reached()) Await(reached, entity->Path());
}

void Device::Tap(const Ref<Entity>& entity) {
    AwaitTouchable(entity);
    finger.Tap(entity);
}

void Device::Hold(const Ref<Entity>& entity, double seconds) {
    AwaitTouchable(entity);
    finger.Hold(entity, seconds);
}

void Device::TapMiddleOf(const Ref<Entity>& entity) {
    finger.Press(PointerDriver::CenterOf(entity));
    finger.Release();
}

void Device::Drag(const Ref<Entity>& entity, Vec2 byPixels) {
    AwaitTouchable(entity);
    // The touch point is used unchecked, which relies on no frame passing since AwaitTouchable
    // returned.
    finger.Drag(entity, *PointerDriver::FindTouchPoint(entity) + byPixels, 2);
}

bool Device::CloseScreen() {
    for (const std::string_view name : {"Close", "Back"})
        if (finger.Tap(FindControl(name))) return true;
    return false;
}

Ref<Entity> Device::Wired(const Ref<Object>& component, std::string_view field) {
    const AnyValue value = AnyValue::Of(&*component).Member(field);
    // A wrong field name is a mistake in the calling code, so it is not reported as a Fault of the
    // game.
    if (!value) throw std::logic_error(Format("{0} has no field {1}", component, field));
    const Ref<Object> target = value.type->getObject(value.data);
    return target.Is<Component>() ? target.As<Component>()->GetEntity() : target.As<Entity>();
}

Ref<Entity> Device::FindControl(std::string_view name) {
    for (const Ref<Button>& button : Scene::FindAll<Button>())
        if (button->ObjectName() == name && PointerDriver::CanTouch(button->GetEntity())) return button->GetEntity();
    return {};
}
