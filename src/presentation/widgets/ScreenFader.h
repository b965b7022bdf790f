#pragma once

#include "engine/scene/Component.h"

class Image;

/// Fades an image that covers the screen. A new fade takes over from wherever the last one was.
class ScreenFader final : public Component {
public:
    Ref<Image> fadeImage;
    float fadeDuration = 1;
    float waitTimeBetweenFades = 1;
    /// Starts opaque, and fades in to the scene.
    bool startWithFadeOut = false;
    bool destroyOnFinish = false;

    static void Describe(Schema<ScreenFader>& type);

    /// Reveals the scene.
    void FadeIn() { Begin(FadeTo(0)); }
    /// Covers the scene.
    void FadeOut() { Begin(FadeTo(1)); }
    void PlayFadeSequence() { Begin(FadeOutAndIn()); }

private:
    void OnStarted() override;
    void Begin(Routine fade);
    Routine FadeTo(float alpha);
    Routine FadeOutAndIn();

    RoutineHandle currentFade;
};
