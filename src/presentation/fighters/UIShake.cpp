/*
 * Moves the targets by smooth noise that fades along the falloff curve, then puts them back.
 * OnStarted records the rest positions, and Displace works from these and not from the current
 * positions, so offsets never add up and a restarted shake does not drift.
 */
#include "presentation/fighters/UIShake.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "screens/settings/UiShakeSettings.h"
#include "utilities/Utils.h"

void UIShake::Describe(Schema<UIShake>& type) {
    DescribeShape(type);
    type.Field("targets", &UIShake::targets);
    type.Field("presets", &UIShake::presets);
    type.Field("selectedPresetIndex", &UIShake::selectedPresetIndex);
    type.Field("settingsShake", &UIShake::settingsShake);
    type.Operation("TriggerShake", &UIShake::TriggerShake);
    type.Operation("LoadPreset", &UIShake::LoadPreset);
}

void UIShake::OnStarted() {
    for (const Ref<RectTransform>& target : targets)
        if (target) originalPositions.emplace_back(target, target->LocalPosition());
    Random random;
    // Separate seeds keep the horizontal and vertical movement from following the same curve.
    seedX = random.Range(0.0f, 1000.0f);
    seedY = random.Range(0.0f, 1000.0f);
    if (Utils::BoundsCheck(presets, selectedPresetIndex)) LoadPreset(presets[selectedPresetIndex]);
}

void UIShake::LoadPreset(Ref<UiShakePreset> preset) {
    // Copies only the shape, so later changes to the preset do not reach this component.
    if (preset) ShakeShape::operator=(*preset);
}

bool UIShake::IsAllowed() const { return !settingsShake || settingsShake->enableShakeEffect; }

void UIShake::TriggerShake() {
    if (!IsAllowed()) return;
    // Two routines at once would overwrite each other's offsets in every frame.
    StopAllRoutines();
    if (GetEntity()->ActiveInHierarchy()) StartRoutine(ShakeRoutine());
}

Routine UIShake::ShakeRoutine() {
    for (float elapsed = 0; elapsed < duration; elapsed += Time::RealDelta()) {
        const auto phase = static_cast<float>(Time::RealNow() * frequency);
        const Vec2 noise(GradientNoise(seedX, phase), GradientNoise(seedY, phase));
        // Maps noise from 0..1 to -1..1: 0.75 becomes 0.5, which at strength 10 and full falloff
        // is 5 units.
        Displace(falloff.Evaluate(elapsed / duration) * strength * (noise * 2.0f - 1.0f));
        co_await NextFrame();
    }
    Displace(Vec2(0));
}

void UIShake::Displace(Vec2 offset) {
    for (const auto& [target, rest] : originalPositions)
        if (target) target->SetLocalPosition(rest + Vec3(offset, 0));
}
