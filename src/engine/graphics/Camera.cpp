/*
 * Picks the camera in use, converts between pixels and world points, and adds up the camera's
 * shake. Displacement joins two sources: a CameraNoise, which samples its profile at a phase that
 * Tick moves on, and the impulses queued by AddImpulse, which fade with age. ImpulseSource feeds
 * the second through Camera::Main. Both run on scaled time, so the shake stands still while the
 * scale is 0.
 */
#include "engine/graphics/Camera.h"

#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/platform/DrawPacing.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"

namespace {

// The handle is weak: it does not keep the camera alive, and tests false once that is destroyed.
struct MainCamera {
    Ref<Camera> camera;
};

} // namespace

void NoiseProfile::Layer::Describe(Schema<Layer>& type) {
    type.Field("Amplitude", &Layer::Amplitude);
    type.Field("Frequency", &Layer::Frequency);
}

void NoiseProfile::Describe(Schema<NoiseProfile>& type) { type.Field("Layers", &NoiseProfile::Layers); }

Vec3 NoiseProfile::Evaluate(float time) const {
    Vec3 sum(0);
    // Each axis of each layer reads the noise along its own lane, 7.31 further on, so that they do
    // not move in step. Noise of 0.75 becomes 0.5 on the scale from -1 to 1, and adds 1 at an
    // amplitude of 2.
    float lane = 0;
    for (const Layer& layer : Layers)
        for (const int axis : {0, 1, 2})
            sum[axis] += layer.Amplitude[axis] * (GradientNoise(time * layer.Frequency, lane += 7.31f) * 2 - 1);
    return sum;
}

void CameraNoise::Describe(Schema<CameraNoise>& type) {
    type.Field("Profile", &CameraNoise::Profile);
    type.Field("AmplitudeGain", &CameraNoise::AmplitudeGain);
    type.Field("FrequencyGain", &CameraNoise::FrequencyGain);
}

// The phase is summed up, so that a change of the gain does not make the camera jump.
void CameraNoise::Tick() { phase += Time::Delta() * FrequencyGain; }

Vec3 CameraNoise::Displacement() const {
    return Profile && IsActiveAndEnabled() ? Profile->Evaluate(static_cast<float>(phase)) * AmplitudeGain : Vec3(0);
}

void Camera::Describe(Schema<Camera>& type) { type.Field("Background", &Camera::Background); }

Ref<Camera> Camera::Main() {
    const Ref<Camera>& camera = Service<MainCamera>().camera;
    // A camera found by searching is not remembered, so the search is repeated on each call until
    // a camera is activated.
    return camera && camera->IsActiveAndEnabled() ? camera : Scene::Find<Camera>();
}

// The camera activated last replaces the one before.
void Camera::OnActivated() { Service<MainCamera>().camera = this; }

Vec3 Camera::ScreenToWorldPoint(Vec2 pixel) const { return {Screen::ToWorld(pixel), 0}; }

Vec2 Camera::WorldToScreenPoint(Vec3 world) const { return Screen::FromWorld(world); }

void Camera::AddImpulse(Vec2 amplitude, float frequency, float duration) {
    // Spent impulses are removed only here, since Displacement is const and merely skips them.
    std::erase_if(impulses, [](const Impulse& impulse) { return Time::Now() >= impulse.start + impulse.duration; });
    impulses.push_back({amplitude, frequency, duration, Time::Now()});
    DrawPacing::Current().Stir();
}

Vec3 Camera::Displacement() const {
    const Ref<CameraNoise> noise = GetComponent<CameraNoise>();
    Vec3 sum = noise ? noise->Displacement() : Vec3(0);
    for (const Impulse& impulse : impulses) {
        const auto age = static_cast<float>(Time::Now() - impulse.start);
        // This also keeps a duration of 0 away from the division below, as such an impulse is over
        // at age 0.
        if (age >= impulse.duration) continue;
        // Squared below, so the swing dies away softly: halfway through, a quarter of the
        // amplitude is left.
        const float left = 1 - age / impulse.duration;
        const float angle = 2 * std::numbers::pi_v<float> * impulse.frequency * age;
        // The axes swing at different rates, or the shake would be a straight line.
        sum += Vec3(impulse.amplitude * Vec2(std::sin(angle), std::sin(angle * 0.73f)) * left * left, 0);
    }
    return sum;
}

void ImpulseSource::Describe(Schema<ImpulseSource>& type) {
    type.Field("Amplitude", &ImpulseSource::Amplitude);
    type.Field("Frequency", &ImpulseSource::Frequency);
    type.Field("Duration", &ImpulseSource::Duration);
}

void ImpulseSource::GenerateImpulse(float force) {
    // The force scales the amplitude alone. Without a camera the impulse is dropped, not kept for
    // later.
    if (const Ref<Camera> camera = Camera::Main()) camera->AddImpulse(Amplitude * force, Frequency, Duration);
}
