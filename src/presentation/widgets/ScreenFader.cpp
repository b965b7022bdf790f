/*
 * Runs screen fades as routines that change one image's alpha frame by frame. Every fade goes
 * through Begin, which stops the current one first, so two never write the alpha at once.
 */
#include "presentation/widgets/ScreenFader.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

void ScreenFader::Describe(Schema<ScreenFader>& type) {
    type.Field("fadeImage", &ScreenFader::fadeImage);
    type.Field("fadeDuration", &ScreenFader::fadeDuration);
    type.Field("waitTimeBetweenFades", &ScreenFader::waitTimeBetweenFades);
    type.Field("startWithFadeOut", &ScreenFader::startWithFadeOut);
    type.Field("destroyOnFinish", &ScreenFader::destroyOnFinish);
    type.Operation("FadeIn", &ScreenFader::FadeIn);
    type.Operation("FadeOut", &ScreenFader::FadeOut);
    type.Operation("PlayFadeSequence", &ScreenFader::PlayFadeSequence);
}

void ScreenFader::OnStarted() {
    if (!fadeImage) return Log::Error("Fade Image not assigned!");
    if (!startWithFadeOut) return;
    // Made opaque first, because FadeTo starts from the alpha the image has.
    fadeImage->SetAlpha(1);
    FadeIn();
}

void ScreenFader::Begin(Routine fade) {
    currentFade.Stop();
    if (fadeImage) currentFade = StartRoutine(std::move(fade));
}

// With a duration of 1 and frames of 0.25 seconds, a fade from 1 to 0 sets 0.75, 0.5, 0.25 and 0.
// A duration of 0 skips the loop, and with it the division, and the final alpha is set at once.
Routine ScreenFader::FadeTo(float alpha) {
    const float start = fadeImage->GetColor().a;
    for (float elapsed = 0; elapsed < fadeDuration;) {
        elapsed += Time::Delta();
        fadeImage->SetAlpha(Lerp(start, alpha, Clamp01(elapsed / fadeDuration)));
        co_await NextFrame();
    }
    fadeImage->SetAlpha(alpha);
    if (destroyOnFinish) Destroy(GetEntity(), 2);
}

Routine ScreenFader::FadeOutAndIn() {
    co_await FadeTo(1);
    co_await WaitSeconds(waitTimeBetweenFades);
    co_await FadeTo(0);
}
