#pragma once

#include <memory>

#include "backend/GlContext.h"
#include "engine/graphics/Bitmap.h"

class FrameRenderer;
class GlTarget;

/// The real renderer without a display, for tests and tools. It draws only when asked, at the size of `Screen`.
class Offscreen {
public:
    Offscreen();
    ~Offscreen();

    /// Draws the scene as it stands, and waits until the device has finished.
    void Render();
    Bitmap Capture();
    /// As the window does before and after the first picture.
    void UseEarlyPages();
    void PreloadPages();
    /// What the device holds of the textures drawn lately.
    std::size_t TextureBytes() const;

private:
    GlContext context;
    std::unique_ptr<FrameRenderer> renderer;
    std::unique_ptr<GlTarget> target;
};

/// A picture of the running application's scene: `CaptureScreen().SavePng("shot.png")`.
Bitmap CaptureScreen();
