/*
 * Renders frames without a visible window into a target the size of the screen, and reads them
 * back as bitmaps.
 */
#include "backend/Offscreen.h"

#include "backend/FrameRenderer.h"
#include "engine/core/Services.h"
#include "engine/platform/Screen.h"

// The window can be tiny because nothing is drawn into it.
Offscreen::Offscreen()
    : context("", 16, 16, GlContext::Visibility::Offscreen), renderer(std::make_unique<FrameRenderer>()) {}

Offscreen::~Offscreen() = default;

void Offscreen::Render() {
    const glm::ivec2 size(ToInt(Screen::Width()), ToInt(Screen::Height()));
    // The target is kept between frames and replaced only when the screen's size changes.
    if (!target || target->Size() != size) target = std::make_unique<GlTarget>(size);
    renderer->Render(target->Framebuffer());
    // Waits until the device has really drawn the frame, as no buffer swap follows.
    glFinish();
}

Bitmap Offscreen::Capture() {
    Render();
    Bitmap picture = Bitmap::Blank(target->Size().x, target->Size().y);
    // Reads from the framebuffer that is still bound after Render.
    glReadPixels(0, 0, picture.Width, picture.Height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Bytes.data());
    // OpenGL counts rows from the bottom.
    for (int top = 0, bottom = picture.Height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(picture.Address(0, top), picture.Address(0, top + 1), picture.Address(0, bottom));
    return picture;
}

void Offscreen::UseEarlyPages() { renderer->UseEarlyPages(); }

void Offscreen::PreloadPages() { renderer->PreloadPages(); }

std::size_t Offscreen::TextureBytes() const { return renderer->TextureBytes(); }

Bitmap CaptureScreen() { return Service<Offscreen>().Capture(); }
