/*
 * Moves a number by simple integration, without a physics engine. The start picks a random
 * direction and records the scale, then each tick advances speed, place, color and scale until the
 * fade time has run out.
 */
#include "screens/hud/FakePhysicsDamage.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

void FakePhysicsDamage::Describe(Schema<FakePhysicsDamage>& type) {
    type.Field("tmpText", &FakePhysicsDamage::tmpText);
    type.Field("minAngle", &FakePhysicsDamage::minAngle);
    type.Field("maxAngle", &FakePhysicsDamage::maxAngle);
    type.Field("initialSpeed", &FakePhysicsDamage::initialSpeed);
    type.Field("gravity", &FakePhysicsDamage::gravity);
    type.Field("colorLerpDuration", &FakePhysicsDamage::colorLerpDuration);
    type.Field("targetScale", &FakePhysicsDamage::targetScale);
    type.Field("startColor", &FakePhysicsDamage::startColor);
    type.Field("endColor", &FakePhysicsDamage::endColor);
}

void FakePhysicsDamage::OnStarted() {
    // Degrees, counted from the positive x axis: 90 is straight up, so the default 45 to 135
    // always starts upwards.
    const float angle = glm::radians(Random().Range(minAngle, maxAngle));
    velocity = initialSpeed * Vec2(std::cos(angle), std::sin(angle));
    initialScale = GetTransform()->LocalScale();
    tmpText->SetColor(startColor);
}

void FakePhysicsDamage::Tick() {
    Transform& number = *GetTransform();
    velocity.y += gravity * Time::Delta();
    number.SetPosition(number.Position() + Vec3(velocity, 0) * Time::Delta());

    timeElapsed += Time::Delta();
    // Half a second into a fade of 2 gives 0.25. A duration of zero goes straight to 1 without
    // dividing.
    const float t = timeElapsed < colorLerpDuration ? timeElapsed / colorLerpDuration : 1;
    tmpText->SetColor(Lerp(startColor, endColor, t));
    number.SetLocalScale(Lerp(initialScale, targetScale, t));
    // The flag lets destruction be requested only once, even if another tick runs before the
    // parent is gone.
    if (t >= 1 && !std::exchange(hasFaded, true)) Destroy(number.Parent()->GetEntity());
}
