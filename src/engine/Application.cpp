/*
 * Drives the game frame by frame and replaces one scene with another. Step advances time first and
 * then alternates the systems' phases with the scene's own calls, so that each stage works on the
 * results of those before it. Systems join in by leaving a function for a phase with OnPhase, and
 * a requested reload waits until the frame is over.
 */
#include "engine/Application.h"

#include "engine/assets/Resources.h"
#include "engine/core/BackgroundTask.h"
#include "engine/core/Time.h"
#include "engine/platform/DrawPacing.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"

namespace {

struct RunningApplication {
    Application* application = nullptr;
};

} // namespace

Application::Application(LaunchOptions launchOptions) : options(std::move(launchOptions)) {
    Service<RunningApplication>().application = this;
}

Application::~Application() {
    OnQuitting.Invoke();
    AbandonBackgroundTasks();
    Scene::Current().Unload(true);
    // Saved last, so that changes made by the listeners of OnQuitting or while the scene is taken
    // down are included.
    Guarded(nullptr, Preferences::Save);
}

Application& Application::Current() { return *Service<RunningApplication>().application; }

void Application::LoadScene(std::string name) {
    const Ref<Entity> scene = Resources::Load<Entity>(name);
    // Thrown before anything is taken down, so the present scene and sceneName stay as they were.
    if (!scene) throw std::runtime_error("There is no template called " + name);
    sceneName = std::move(name);
    DrawPacing::Current().Stir();
    Scene::Current().Unload(false);
    Instantiate(scene);
}

void Application::Step(double seconds) {
    Scene& scene = Scene::Current();
    Scheduler& scheduler = Scheduler::Current();

    Time::Advance(seconds);
    FinishBackgroundTasks();
    Run(FramePhase::Input);
    scene.StartNewComponents();
    scene.Tick();
    scheduler.ResumeDue();
    Run(FramePhase::Tweens);
    Run(FramePhase::Animators);
    Run(FramePhase::Skeletons);
    Run(FramePhase::Particles);
    // Once more, so that nothing is drawn before it has set itself up.
    scene.StartNewComponents();
    // Comes before layout and drawing, so that what has been destroyed by now takes no part in
    // them.
    scene.DestroyPending();
    Run(FramePhase::Layout);
    scene.LateTick();
    Run(FramePhase::Camera);
    Run(FramePhase::Audio);
    Run(FramePhase::Draw);
    scheduler.ResumeAtEndOfFrame();

    scene.DestroyPending();
    scene.FreeDestroyed();
    // The flag is cleared before the load, so a reload requested while loading is kept for the
    // next frame.
    if (std::exchange(reloadRequested, false)) LoadScene(sceneName);
}

void Application::OnPhase(FramePhase phase, std::function<void()> work) {
    systems.at(static_cast<std::size_t>(phase)).push_back(std::move(work));
}

void Application::Run(FramePhase phase) {
    // A deque's push_back leaves references to its elements valid, so a running function is not
    // moved when it adds another to its own phase. The added one still runs in this pass.
    const auto& list = systems[static_cast<std::size_t>(phase)];
    // By index, since one system may bring another to life.
    for (std::size_t i = 0; i < list.size(); ++i) Guarded(nullptr, list[i]);
}
