#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "backend/GlContext.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/Platform.h"

class FrameRenderer;
struct SDL_Cursor;
union SDL_Event;

/// The game's window: it measures `Screen`, feeds `Input`, draws each frame and is the `Platform`.
class Window final : public Platform, private FrameLoop::Device {
public:
    /// What needs nothing of the running application: the system's window, its drawing context and the renderer.
    struct Parts {
        GlContext context;
        std::unique_ptr<FrameRenderer> renderer;

        explicit Parts(const std::string& title);
        ~Parts();
    };

    /// Makes the parts on this thread, which must be the main one: the system wants its windows made and their events
    /// read there. The content can load beside it meanwhile. Throws `GraphicsError`.
    static std::unique_ptr<Parts> Prepare(const std::string& title);
    /// The window for the running application, which keeps it.
    static Window& Open(std::unique_ptr<Parts> parts);

    explicit Window(std::unique_ptr<Parts> prepared);
    ~Window() override;

    /// Steps the application in real time until it is asked to quit.
    void Run();

    void OpenURL(const std::string& url) override;
    void ShareFile(const std::filesystem::path& file, const std::string& subject, Outcome done) override;
    void OpenFolder(const std::filesystem::path& folder, Outcome done) override;
    void SetCursor(const Bitmap& picture, Vec2 hotspot) override;
    void SetWindowMode(WindowMode mode) override;
    std::string SystemLanguage() const override;

private:
    void Measure();
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    Vec2 ToPixels(int x, int y) const;
    void Draw();

    FrameLoop::Clock::time_point Now() const override;
    void SleepUntil(FrameLoop::Clock::time_point moment) override;
    void HandleEvents() override;
    void AwaitEvents() override;
    bool IsShown() const override;
    int RefreshRate() const override;
    void SetSoundPaused(bool paused) override;

    std::unique_ptr<Parts> parts;
    std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> cursor;
    /// The system's ids of the fingers that are down, each at the index that is its pointer id.
    std::vector<std::optional<std::int64_t>> fingers;
    Vec2 mouse{0};
    bool inBackground = false;
    bool drawnOnce = false;
};
