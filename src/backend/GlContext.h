#pragma once

#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

/// The device cannot draw the game. The text is meant for the player.
class GraphicsError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// An SDL window whose OpenGL ES 3.0 context is current. There is one at a time.
class GlContext {
public:
    enum class Visibility { OnScreen, Offscreen };

    /// Throws `GraphicsError`.
    GlContext(const std::string& title, int width, int height, Visibility visibility);

    SDL_Window* Handle() const { return window.get(); }

private:
    struct Video {
        explicit Video(Visibility visibility);
        Video(const Video&) = delete;
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};
