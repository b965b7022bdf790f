/*
 * Runs the game in an SDL window and serves as its `Platform`. `Prepare` builds the window, its
 * context and the renderer, and `Open` turns them into the registered service. From then on SDL
 * events become pointer input in screen pixels with the origin at the bottom left, and the
 * application's draw phase calls `Draw`. Events also stir the draw pacing, which decides whether a
 * frame is drawn at all.
 */
#include "backend/Window.h"

#include <chrono>
#include <ctime>
#include <thread>

#include <SDL.h>

#include "backend/FrameRenderer.h"
#include "backend/ShareSheet.h"
#include "engine/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/platform/DrawPacing.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/storage/Preferences.h"

namespace {

constexpr std::pair<std::string_view, const char*> Languages[] = {
    {"ar", "Arabic"},  {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},  {"el", "Greek"},
    {"en", "English"}, {"es", "Spanish"},    {"fi", "Finnish"},    {"fr", "French"},  {"hi", "Hindi"},
    {"it", "Italian"}, {"id", "Indonesian"}, {"ja", "Japanese"},   {"ko", "Korean"},  {"nl", "Dutch"},
    {"pl", "Polish"},  {"pt", "Portuguese"}, {"ru", "Russian"},    {"sv", "Swedish"}, {"th", "Thai"},
    {"tr", "Turkish"}, {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"}};

// Further buttons, such as those on the side of a mouse, give nothing, and their presses are
// dropped.
std::optional<PointerButton> ButtonOf(int button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return PointerButton::Left;
    case SDL_BUTTON_RIGHT: return PointerButton::Right;
    case SDL_BUTTON_MIDDLE: return PointerButton::Middle;
    default: return std::nullopt;
    }
}

/// On all of the game's threads, the driver's among them.
double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

/// A smaller screen than the window's first size gets a window of the same shape that fits on it, in its middle.
void FitToDisplay(SDL_Window* window) {
    SDL_Rect room{};
    // The usable bounds leave out the desktop's own bars. If they cannot be learned, the window
    // keeps its size.
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &room) != 0 || room.w <= 0 || room.h <= 0) return;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    if (width <= room.w && height <= room.h) return;
    // The tighter side decides, which keeps the shape: 1600x720 in a room of 1280x700 has scales
    // of 0.8 and 0.97, and becomes 1280x576.
    const double scale = std::min(static_cast<double>(room.w) / width, static_cast<double>(room.h) / height);
    SDL_SetWindowSize(window, std::max(1, ToInt(width * scale)), std::max(1, ToInt(height * scale)));
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

} // namespace

Window::Parts::Parts(const std::string& title) : context(title, 1600, 720, GlContext::Visibility::OnScreen) {
    SDL_SetWindowMinimumSize(context.Handle(), 480, 270);
    FitToDisplay(context.Handle());
    SDL_GL_SetSwapInterval(1);
    // Made last, once the context exists.
    renderer = std::make_unique<FrameRenderer>();
}

Window::Parts::~Parts() = default;

std::unique_ptr<Window::Parts> Window::Prepare(const std::string& title) { return std::make_unique<Parts>(title); }

Window& Window::Open(std::unique_ptr<Parts> parts) {
    const auto window = std::make_shared<Window>(std::move(parts));
    // The local pointer ends with this function, so the returned reference depends on the services
    // holding the window.
    Services::Current().Provide<Platform>(window);
    return *window;
}

Window::Window(std::unique_ptr<Parts> prepared) : parts(std::move(prepared)), cursor(nullptr, SDL_FreeCursor) {
    // The screen gets its size here, before the first frame.
    Measure();
    Application::Current().OnPhase(FramePhase::Draw, [this] { Draw(); });
}

Window::~Window() = default;

void Window::Run() { FrameLoop(*this).Run(Application::Current()); }

FrameLoop::Clock::time_point Window::Now() const { return FrameLoop::Clock::now(); }

void Window::SleepUntil(FrameLoop::Clock::time_point moment) { std::this_thread::sleep_until(moment); }

void Window::HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    // After the events, so that a resize among them is known before the next frame.
    Measure();
}

// Sleeps until something happens, then deals with that event and all others that are waiting.
void Window::AwaitEvents() {
    SDL_Event event;
    if (!SDL_WaitEvent(&event)) return;
    Handle(event);
    HandleEvents();
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    // Zero stands for an unknown rate.
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(parts->context.Handle()), &mode) != 0) return 0;
    return mode.refresh_rate;
}

void Window::SetSoundPaused(bool paused) {
    // A machine without sound may have no device to pause.
    if (AudioDevice* device = FindService<AudioDevice>()) device->SetPaused(paused);
}

void Window::Measure() {
    int width = 0, height = 0;
    // Real pixels, which on a high-density display are more than the window's own units.
    SDL_GL_GetDrawableSize(parts->context.Handle(), &width, &height);
    Screen::Resize(Vec2(width, height));
}

bool Window::IsShown() const {
    return !inBackground && !(SDL_GetWindowFlags(parts->context.Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void Window::Draw() {
    // The pages come in a strip a frame, and are soon wanted.
    if (parts->renderer->IsPreloading()) DrawPacing::Current().Stir();
    if (!IsShown() || !DrawPacing::Current().ShouldDraw(Time::RealNow(), ProcessorSeconds())) return;
    // The first picture waits only for the title's small page; the others follow once it is on screen and takes taps.
    const bool first = !std::exchange(drawnOnce, true);
    if (first) parts->renderer->UseEarlyPages();
    // This is reached only by frames that are shown, so a window that starts hidden still gets its
    // early pages for the first real picture. Preloading waits until after the swap, when that
    // picture has been handed over.
    parts->renderer->Render(0, !first);
    SDL_GL_SwapWindow(parts->context.Handle());
    if (first) parts->renderer->PreloadPages();
}

void Window::Handle(const SDL_Event& event) {
    // A touch, a key, or a window that was uncovered or resized.
    DrawPacing::Current().Stir();
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: return Application::Current().Quit();
    case SDL_APP_WILLENTERBACKGROUND:
        // A phone may end the game from here without another word.
        inBackground = true;
        return Preferences::Save();
    case SDL_APP_DIDENTERFOREGROUND: inBackground = false; return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HandleFinger(event);
    default: return HandleMouse(event);
    }
}

// Turns window units, counted from the top, into screen pixels counted from the bottom. In a
// window of 800x360 with a screen of 1600x720, (200, 90) becomes (0.25, 0.75) of the size, which
// is (400, 540).
Vec2 Window::ToPixels(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(parts->context.Handle(), &width, &height);
    return Vec2(x, height - y) / Vec2(width, height) * Screen::Size();
}

void Window::HandleMouse(const SDL_Event& event) {
    using enum PointerInput::Kind;
    Input& input = Input::Current();
    if (event.type == SDL_MOUSEMOTION) {
        // Remembered for the wheel and leave events below, which are queued at the last known
        // position.
        mouse = ToPixels(event.motion.x, event.motion.y);
        input.Queue({.What = Move, .Position = mouse});
    } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
        mouse = ToPixels(event.button.x, event.button.y);
        if (const std::optional<PointerButton> button = ButtonOf(event.button.button))
            input.Queue({.What = event.button.state ? Press : Release, .Position = mouse, .Button = *button});
    } else if (event.type == SDL_MOUSEWHEEL) {
        input.Queue({.What = Scroll, .Position = mouse, .ScrollDelta = {event.wheel.preciseX, event.wheel.preciseY}});
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_LEAVE) {
        input.Queue({.What = Leave, .Position = mouse});
    }
}

// Gives each finger on the screen a small, steady number, its slot in `fingers`. If fingers A and
// B hold 0 and 1 and A lifts, the next finger down takes 0 while B keeps 1.
void Window::HandleFinger(const SDL_Event& event) {
    using enum PointerInput::Kind;
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touchpad reports its fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(touch.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;

    auto slot = std::find(fingers.begin(), fingers.end(), touch.fingerId);
    if (slot == fingers.end()) {
        // A move or a lift of a finger that was never seen going down has no press to belong to.
        if (event.type != SDL_FINGERDOWN) return;
        slot = std::find(fingers.begin(), fingers.end(), std::nullopt);
        // Growing the list may move it, so the iterator is taken anew.
        if (slot == fingers.end()) slot = fingers.emplace(slot);
        *slot = touch.fingerId;
    }
    // The slot is emptied before the event is queued, and an empty slot is what makes it a release
    // below. The position of the slot still gives the finger's number.
    if (event.type == SDL_FINGERUP) slot->reset();

    Input::Current().Queue({.What = event.type == SDL_FINGERMOTION ? Move
                                    : *slot                        ? Press
                                                                   : Release,
                            .PointerId = static_cast<int>(slot - fingers.begin()),
                            .Position = Vec2(touch.x, 1 - touch.y) * Screen::Size()});
}

void Window::OpenURL(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {0}: {1}", url, SDL_GetError());
}

void Window::ShareFile(const std::filesystem::path& file, const std::string& subject, Outcome done) {
    OpenShareSheet(file, subject, std::move(done));
}

void Window::OpenFolder(const std::filesystem::path& folder, Outcome done) { OpenFileBrowser(folder, std::move(done)); }

void Window::SetCursor(const Bitmap& picture, Vec2 hotspot) {
    // SDL wants straight alpha.
    std::vector<std::uint8_t> bytes = picture.Bytes;
    // `i | 3` is the alpha byte of the pixel that holds byte i: for 5 it is 7. A premultiplied 64
    // with alpha 128 becomes 64 * 255 / 128 = 127. Alpha bytes are left alone, since their
    // neighbours divide by them, and so are fully transparent pixels, which would divide by zero.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (const int alpha = bytes[i | 3]; i % 4 != 3 && alpha > 0) bytes[i] = std::min(255, bytes[i] * 255 / alpha);

    // The surface borrows `bytes` rather than copying them, so they must live until it is freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), picture.Width, picture.Height, 32,
                                                              picture.Width * 4, SDL_PIXELFORMAT_RGBA32);
    // The member owns the cursor, which must exist for as long as SDL shows it.
    cursor.reset(SDL_CreateColorCursor(surface, ToInt(hotspot.x), ToInt(hotspot.y)));
    SDL_FreeSurface(surface);
    SDL_SetCursor(cursor.get());
}

void Window::SetWindowMode(WindowMode mode) {
    // Asking for the current mode does nothing, so a window that the player has moved or sized is
    // not disturbed.
    if (mode == GetWindowMode()) return;
    Platform::SetWindowMode(mode);
    SDL_SetWindowFullscreen(parts->context.Handle(), mode == WindowMode::ExclusiveFullScreen ? SDL_WINDOW_FULLSCREEN
                                                     : mode == WindowMode::FullScreenWindow
                                                         ? SDL_WINDOW_FULLSCREEN_DESKTOP
                                                         : 0);
    // Full screen is left first, by the zero flags above, and only then is the window maximized or
    // restored.
    if (mode == WindowMode::MaximizedWindow) SDL_MaximizeWindow(parts->context.Handle());
    if (mode == WindowMode::Windowed) SDL_RestoreWindow(parts->context.Handle());
}

std::string Window::SystemLanguage() const {
    // SDL returns the whole list as one block, or null when it knows nothing; a single `SDL_free`
    // releases it.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    for (const auto& [code, name] : Languages)
        if (locales && locales->language && code == locales->language) return name;
    return Platform::SystemLanguage();
}
