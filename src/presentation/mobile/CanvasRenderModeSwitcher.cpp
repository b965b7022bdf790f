/*
 * Switches the target canvas between modeA and modeB at each press of the button, or when the
 * operation is called by name. The button is optional.
 */
#include "presentation/mobile/CanvasRenderModeSwitcher.h"

#include "engine/ui/Button.h"

void CanvasRenderModeSwitcher::Describe(Schema<CanvasRenderModeSwitcher>& type) {
    type.Field("targetCanvas", &CanvasRenderModeSwitcher::targetCanvas);
    type.Field("switchModeButton", &CanvasRenderModeSwitcher::switchModeButton);
    type.Field("modeA", &CanvasRenderModeSwitcher::modeA);
    type.Field("modeB", &CanvasRenderModeSwitcher::modeB);
    type.Operation("ToggleRenderMode", &CanvasRenderModeSwitcher::ToggleRenderMode);
}

void CanvasRenderModeSwitcher::OnStarted() {
    if (switchModeButton) switchModeButton->OnClick.Add(this, &CanvasRenderModeSwitcher::ToggleRenderMode);
}

void CanvasRenderModeSwitcher::ToggleRenderMode() {
    if (!targetCanvas) return;
    // A canvas that is in neither mode goes to modeA first, and alternates from there.
    const RenderMode mode = targetCanvas->GetRenderMode() == modeA ? modeB : modeA;
    targetCanvas->SetRenderMode(mode);
    Log::Info("Canvas mode changed to: {0}", NameOf(mode));
}
