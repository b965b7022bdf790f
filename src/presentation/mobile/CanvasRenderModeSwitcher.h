/*
 * Declares a component that keeps no state of its own about the current mode: it asks the canvas
 * each time, so changes made elsewhere are respected.
 */
#pragma once

#include "engine/ui/Canvas.h"

class Button;

/// Flips a canvas between two render modes.
class CanvasRenderModeSwitcher final : public Component {
public:
    static void Describe(Schema<CanvasRenderModeSwitcher>& type);
    void ToggleRenderMode();

private:
    void OnStarted() override;

    Ref<Canvas> targetCanvas;
    Ref<Button> switchModeButton;
    RenderMode modeA = RenderMode::ScreenSpaceOverlay;
    RenderMode modeB = RenderMode::WorldSpace;
};
