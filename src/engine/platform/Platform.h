#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Services.h"
#include "engine/graphics/Bitmap.h"

/// Preferences store these numbers.
enum class WindowMode { Windowed, FullScreenWindow, ExclusiveFullScreen, MaximizedWindow };
inline constexpr std::array<std::string_view, 4> WindowModeNames{"Windowed", "FullScreenWindow", "ExclusiveFullScreen",
                                                                 "MaximizedWindow"};

/// What the game asks of the device. A window provides its own; this one stands for a device that has none.
class Platform {
public:
    /// The game is made for phones and tablets, and behaves as it does there on every device.
    static constexpr bool IsMobile = true;

    virtual ~Platform() = default;
    static Platform& Current() { return Service<Platform>(); }

    virtual void OpenURL(const std::string&) {}
    /// Hears whether what was asked for opened in front of the player.
    using Outcome = std::function<void(bool opened)>;

    /// Opens the share sheet with one attached file.
    virtual void ShareFile(const std::filesystem::path& /*file*/, const std::string& /*subject*/, Outcome done) {
        if (done) done(false);
    }
    /// Shows a folder in the device's file browser.
    virtual void OpenFolder(const std::filesystem::path& /*folder*/, Outcome done) {
        if (done) done(false);
    }
    /// `hotspot` is in pixels from the top left.
    virtual void SetCursor(const Bitmap& /*picture*/, Vec2 /*hotspot*/) {}

    WindowMode GetWindowMode() const { return windowMode; }
    virtual void SetWindowMode(WindowMode mode) { windowMode = mode; }

    /// The English name of the device's language, or "Unknown".
    virtual std::string SystemLanguage() const { return "Unknown"; }

private:
    WindowMode windowMode = WindowMode::Windowed;
};
