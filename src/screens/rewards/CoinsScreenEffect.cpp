/*
 * Pulses the scale and colour of a label while particle systems burst. SetParticleSystems comes
 * first, since it sets the burst and pulse counts and switches on the systems that StartSequence
 * will play. Tick then waits out the delay and poses the current pulse from the clock, until
 * EndSequence restores scale one and the label's own colour.
 */
#include "screens/rewards/CoinsScreenEffect.h"

#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"

void CoinsScreenEffect::Describe(Schema<CoinsScreenEffect>& type) {
    type.Field("targetRect", &CoinsScreenEffect::targetRect);
    type.Field("targetScale", &CoinsScreenEffect::targetScale);
    type.Field("midScale", &CoinsScreenEffect::midScale);
    type.Field("pulseCount", &CoinsScreenEffect::pulseCount);
    type.Field("particles", &CoinsScreenEffect::particles);
    type.Field("sequenceDelay", &CoinsScreenEffect::sequenceDelay);
    type.Field("text", &CoinsScreenEffect::text).Required();
    type.Field("targetColor", &CoinsScreenEffect::targetColor);
    type.Field("midColor", &CoinsScreenEffect::midColor);
}

void CoinsScreenEffect::OnStarted() { originalColor = text->GetColor(); }

// A long sequence outlasts the screen, and the next one must not take a pulse's colour for the label's own.
void CoinsScreenEffect::OnDeactivated() {
    if (sequenceActive && targetRect && text) EndSequence();
}

void CoinsScreenEffect::SetParticleSystems(int cycles1, int cycles2, int cycles3) {
    const std::array cycles{cycles1, cycles2, cycles3};
    int largest = 0;
    for (std::size_t i = 0; i < particles.size(); ++i) {
        // Systems past the third take the largest count so far: cycles of 2, 5 and 3 give a fourth
        // system 5, and pulseCount becomes 6.
        const int count = i < cycles.size() ? cycles[i] : largest;
        largest = std::max(largest, count);
        if (!particles[i]->Bursts.empty()) particles[i]->Bursts.front().CycleCount = count;
        particles[i]->GetEntity()->SetActive(count > 0);
    }
    // The saturating sum keeps a count at the top of the int range from wrapping to a negative
    // one. Without particle systems the configured pulseCount stays.
    if (!particles.empty()) pulseCount = SaturatingAdd(largest, 1);
}

void CoinsScreenEffect::StartSequence() {
    if (!targetRect) return;
    currentPulse = 0;
    currentDelay = sequenceDelay;
    sequenceActive = true;
    // The clock runs during the delay too. With the default 0.55 s delay and 0.25 s pulse, the
    // first pulse is over before anything is posed, so a pulseCount of 6 shows 5 pulses.
    pulseStartTime = Time::Now();
    startScale = Vec3(1);
    originalColor = text->GetColor();
    for (const Ref<ParticleSystem>& system : particles)
        if (system->IsActiveAndEnabled()) system->Play();
}

void CoinsScreenEffect::Tick() {
    if (!sequenceActive) return;
    if (currentDelay > 0) currentDelay -= Time::Delta();
    if (currentDelay > 0) return;

    const auto time = static_cast<float>(Time::Now() - pulseStartTime);
    if (time >= pulseDuration) NextPulse();
    else PosePulse(time);
}

void CoinsScreenEffect::NextPulse() {
    if (++currentPulse >= pulseCount) return EndSequence();
    startScale = midScale;
    pulseStartTime = Time::Now();
}

void CoinsScreenEffect::PosePulse(float time) {
    // Runs from 0 to 2 over a pulse: 0.0625 s into 0.25 s gives 0.5, halfway up to the target, and
    // 0.1875 s gives 1.5, halfway down again.
    const float halves = time / (pulseDuration / 2);
    if (halves <= 1) return Pose(Lerp(startScale, targetScale, halves), Lerp(originalColor, targetColor, halves));

    // The last pulse falls all the way to rest, so EndSequence causes no jump. The others stop at
    // midScale, where NextPulse starts the next rise.
    const bool isLast = currentPulse == pulseCount - 1;
    const float fall = Clamp01(halves - 1);
    Pose(Lerp(targetScale, isLast ? Vec3(1) : midScale, fall),
         Lerp(targetColor, isLast ? originalColor : midColor, fall));
}

void CoinsScreenEffect::Pose(Vec3 scale, Color color) {
    targetRect->SetLocalScale(scale);
    text->SetColor(color);
}

void CoinsScreenEffect::EndSequence() {
    sequenceActive = false;
    Pose(Vec3(1), originalColor);
}
