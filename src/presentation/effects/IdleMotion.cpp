/*
 * Small motions that run by themselves each frame or are set once at the start. The letter and
 * floating waves are computed from the clock through Wave, so they do not drift with the frame
 * rate, while the particle and the pointer lean advance by frame time. FloatingUI and UICursorTilt
 * note a resting pose before they first tick: the one swings its position around it, the other
 * returns to it when the pointer leaves.
 */
#include "presentation/effects/IdleMotion.h"

#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Platform.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "presentation/OwnPart.h"

namespace {

float Wave(float frequency, float phase) { return static_cast<float>(std::sin(Time::Now() * frequency + phase)); }

} // namespace

void DancingText::Describe(Schema<DancingText>& type) {
    type.Field("textComponent", &DancingText::textComponent);
    type.Field("amplitude", &DancingText::amplitude);
    type.Field("frequency", &DancingText::frequency);
    type.Field("speed", &DancingText::speed);
}

void DancingText::OnCreated() {
    if (!textComponent) textComponent = GetComponent<Label>();
}

void DancingText::Tick() {
    if (!textComponent) return;
    // The count is read anew each frame, so a text that changes length is covered on the next
    // tick.
    for (int i = 0, count = textComponent->CharacterCount(); i < count; ++i)
        textComponent->SetCharacterOffset(i, {0, amplitude * Wave(frequency, speed * static_cast<float>(i))});
}

void FloatingUI::Describe(Schema<FloatingUI>& type) {
    type.Field("target", &FloatingUI::target);
    type.Field("amplitude", &FloatingUI::amplitude);
    type.Field("frequency", &FloatingUI::frequency);
    type.Field("rotationAmplitude", &FloatingUI::rotationAmplitude);
    type.Field("rotationFrequency", &FloatingUI::rotationFrequency);
}

void FloatingUI::OnCreated() {
    if (!target) target = GetEntity()->GetRectTransform();
    // Tick writes this position plus the wave, so a move made by other code after creation is
    // overwritten.
    initialLocalPosition = target->LocalPosition();
    Random random;
    // Separate phases keep the bobbing and the rocking from peaking together.
    movementOffset = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
    rotationOffset = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
}

void FloatingUI::Tick() {
    if (!target) return;
    target->SetLocalPosition(initialLocalPosition + Vec3(0, amplitude * Wave(frequency, movementOffset), 0));
    // Unlike the position, the angles are not added to a starting pose: x and y become 0.
    target->SetLocalEulerAngles({0, 0, rotationAmplitude * Wave(rotationFrequency, rotationOffset)});
}

void InfiniteRotatingParticle::Describe(Schema<InfiniteRotatingParticle>& type) {
    type.Field("rotationSpeed", &InfiniteRotatingParticle::rotationSpeed);
}

void InfiniteRotatingParticle::Validate(ContentProblems& problems) const {
    // OnStarted asks for the same part under the same names; change the two together.
    RequireOwnPart<ParticleSystem>(*this, "InfiniteRotatingParticle", "particle system", problems);
}

void InfiniteRotatingParticle::OnStarted() {
    ps = OwnPart<ParticleSystem>(*this, "InfiniteRotatingParticle", "particle system");
    if (ps) ps->Emit(1);
}

void InfiniteRotatingParticle::Tick() {
    if (!ps) return;
    // A particle that has died is replaced, and the angle is kept, so the new one carries on from
    // where the old one stood.
    if (ps->Particles().empty()) ps->Emit(1);
    else accumulatedRotation += rotationSpeed * Time::Delta();
    // Wraps the angle into 0 to 360 for either direction: 370 becomes 10, and -30 becomes 330
    // because floor gives -1.
    accumulatedRotation -= std::floor(accumulatedRotation / 360) * 360;
    // Checked again because Emit may have just filled the system, and front() on an empty list is
    // undefined.
    if (!ps->Particles().empty()) ps->Particles().front().Rotation = accumulatedRotation;
}

void RandomRotation::Describe(Schema<RandomRotation>& type) {
    type.Field("pivot", &RandomRotation::pivot).Required();
    type.Field("min", &RandomRotation::min);
    type.Field("max", &RandomRotation::max);
}

// Replaces the whole rotation, so any x or y angle the pivot had is lost.
void RandomRotation::OnStarted() { pivot->SetRotation(FromEuler({0, 0, Random().Range(min, max)})); }

void UICursorTilt::Describe(Schema<UICursorTilt>& type) {
    type.Field("targetUI", &UICursorTilt::targetUI);
    type.Field("maxRotation", &UICursorTilt::maxRotation);
    type.Field("smoothSpeed", &UICursorTilt::smoothSpeed);
}

void UICursorTilt::OnCreated() {
    isMobile = Platform::IsMobile;
    if (!targetUI) targetUI = GetEntity()->GetRectTransform();
}

void UICursorTilt::OnStarted() {
    if (!isMobile && targetUI) initialRotation = targetUI->LocalEulerAngles();
}

void UICursorTilt::Tick() {
    if (isMobile || !targetUI) return;
    const Quat goal = FromEuler(isHovering ? AnglesTowardsPointer() : initialRotation);
    // Covers a share of the remaining angle, so it slows as it nears the goal: a speed of 5 and a
    // 0.02 s frame cover a tenth. The clamp makes a long frame land on the goal.
    targetUI->SetLocalRotation(glm::slerp(targetUI->LocalRotation(), goal, Clamp01(Time::Delta() * smoothSpeed)));
}

Vec3 UICursorTilt::AnglesTowardsPointer() const {
    const Vec2 local = Canvas::ScreenToLocal(*targetUI, Input::PointerPosition());
    // A local x of a quarter of the width gives 0.5, which is 5 degrees about y when maxRotation
    // is 10. Beyond half the size the clamp holds the lean at maxRotation.
    const Vec2 lean = glm::clamp(2.0f * local / targetUI->Size(), -1.0f, 1.0f) * maxRotation;
    return {-lean.y, lean.x, 0};
}
