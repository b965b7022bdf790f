/*
 * Runs two effects that start together on a blow: a pulse of three post-processing effects and a
 * camera shake. TriggerAttackDistortion starts both, and Tick then advances each on its own timer.
 * The pulse goes out and back, one `duration` each way, and isActive guards it from start to end.
 * The shake borrows the gains of the camera noise and gives them back afterwards.
 */
#include "presentation/fighters/ScreenEffectsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/DrawPacing.h"
#include "engine/scene/Scene.h"

void ScreenEffectsManager::Describe(Schema<ScreenEffectsManager>& type) {
    type.Field("globalVolume", &ScreenEffectsManager::globalVolume);
    type.Field("distortionIntensity", &ScreenEffectsManager::distortionIntensity);
    type.Field("vignetteIntensity", &ScreenEffectsManager::vignetteIntensity);
    type.Field("aberrationIntensity", &ScreenEffectsManager::aberrationIntensity);
    type.Field("duration", &ScreenEffectsManager::duration);
    type.Field("distortionXCenter", &ScreenEffectsManager::distortionXCenter);
    type.Field("vignetteXCenter", &ScreenEffectsManager::vignetteXCenter);
    type.Field("virtualCamera", &ScreenEffectsManager::virtualCamera);
    type.Field("amplitude", &ScreenEffectsManager::amplitude);
    type.Field("frequency", &ScreenEffectsManager::frequency);
    type.Field("doEffect", &ScreenEffectsManager::doEffect);
    type.Field("playerAttacked", &ScreenEffectsManager::playerAttacked);
    type.Operation("TriggerAttackDistortion", &ScreenEffectsManager::TriggerAttackDistortion);
    type.Operation("Shake", &ScreenEffectsManager::Shake);
}

template <class Effect>
Inline<Effect> ScreenEffectsManager::Fetch(std::string_view missingText) {
    // A missing volume, profile or effect ends in the same way: the error is logged and the
    // component is disabled. OnStarted still asks for the remaining effects, so each missing one
    // gets its own message.
    Inline<Effect> effect = globalVolume && globalVolume->Profile ? globalVolume->Profile->Find<Effect>() : nullptr;
    if (!effect) {
        Log::Error(missingText);
        SetEnabled(false);
    }
    return effect;
}

void ScreenEffectsManager::OnStarted() {
    if (!globalVolume) globalVolume = Scene::Find<PostProcessVolume>();
    lensDistortion = Fetch<LensDistortion>("Lens Distortion not found in Volume Profile.");
    vignette = Fetch<Vignette>("Vignette not found in Volume Profile.");
    chromaticAberration = Fetch<ChromaticAberration>("Chromatic aberration not found in Volume Profile.");
    if (virtualCamera) noise = virtualCamera->GetComponent<CameraNoise>();
}

// The profile outlives the scene, and would stay frozen in the middle of a pulse.
void ScreenEffectsManager::OnRemoved() {
    if (isActive) SetPulseActive(false);
}

void ScreenEffectsManager::TriggerAttackDistortion(bool byPlayer) {
    // The null checks here also cover SetPulseActive and AdvancePulse, which use the three effects
    // unchecked and run only once a pulse has started.
    if (isActive || !lensDistortion || !vignette || !chromaticAberration) return;
    lensDistortion->Center = {{byPlayer ? distortionXCenter.x : distortionXCenter.y, 0.5f}, true};
    vignette->Center = {{byPlayer ? vignetteXCenter.x : vignetteXCenter.y, 0.5f}, true};
    timer = 0;
    goingOutward = true;
    SetPulseActive(true);
    Shake();
}

void ScreenEffectsManager::SetPulseActive(bool active) {
    isActive = active;
    for (VolumeEffect* effect :
         std::array<VolumeEffect*, 3>{lensDistortion.get(), vignette.get(), chromaticAberration.get()}) {
        effect->Active = active;
        effect->Intensity = {0, active};
    }
}

void ScreenEffectsManager::Tick() {
    // The request is cleared as it is read, so it fires once. One that arrives during a pulse is
    // dropped, not kept for later.
    if (std::exchange(doEffect, false)) TriggerAttackDistortion(playerAttacked);
    if (isActive) AdvancePulse();
    // Comes before the shake timer is reduced, so the frame that ends the shake is still stirred.
    if (isActive || shakeTimer > 0) DrawPacing::Current().Stir();
    if (shakeTimer > 0) {
        shakeTimer -= Time::Delta();
        if (shakeTimer <= 0) EndShake();
    }
}

void ScreenEffectsManager::AdvancePulse() {
    timer += Time::Delta();
    // A duration of 0 gives t = 1 without dividing. With the defaults, 0.25 s into the way out t
    // is 0.5 and the distortion 0.15.
    const float t = timer < duration ? timer / duration : 1;
    lensDistortion->Intensity.Value = distortionIntensity * (goingOutward ? t : 1 - t);
    // On the way back only the distortion eases off. The other two hold their peak until
    // SetPulseActive sets them to 0.
    if (goingOutward) {
        vignette->Intensity.Value = vignetteIntensity * t;
        chromaticAberration->Intensity.Value = aberrationIntensity * t;
    }
    if (t < 1) return;
    timer = 0;
    // The end of the way out only turns the pulse round; the end of the way back finishes it.
    if (!std::exchange(goingOutward, false)) SetPulseActive(false);
}

Vec2 ScreenEffectsManager::NoiseGains() const { return {noise->AmplitudeGain, noise->FrequencyGain}; }

void ScreenEffectsManager::SetNoiseGains(Vec2 gains) {
    noise->AmplitudeGain = gains.x;
    noise->FrequencyGain = gains.y;
}

void ScreenEffectsManager::Shake() {
    if (!noise) return;
    // During a shake the current gains are the shake's own, and saving them would make the
    // trembling permanent. If they differ from the shake's, something else has set them, and those
    // are the ones to return to.
    if (shakeTimer <= 0 || NoiseGains() != Vec2(amplitude, frequency)) gainsBeforeShake = NoiseGains();
    SetNoiseGains({amplitude, frequency});
    // Covers the way out and back, 1 s by default. A repeated shake starts the time anew.
    shakeTimer = 2 * duration;
}

// The same gains carry the camera's idle sway. Ones that the speed option has set in the meantime are left alone.
void ScreenEffectsManager::EndShake() {
    if (noise && NoiseGains() == Vec2(amplitude, frequency)) SetNoiseGains(gainsBeforeShake);
}
