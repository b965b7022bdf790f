/*
 * Lifts a pack's picture out of its card, flies it to the middle of the screen and animates the
 * tear through a material of its own. TearPack remembers the picture's parent and place among its
 * siblings, then starts the routine; Mend stops it and puts everything back. The remembered parent
 * doubles as the mark that a tear has begun, so a second TearPack does nothing until Mend has
 * cleared it.
 */
#include "presentation/cards/BoosterPackTear.h"

#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

void BoosterPackTear::Describe(Schema<BoosterPackTear>& type) {
    type.Field("targetImage", &BoosterPackTear::targetImage);
    type.Field("openEffect", &BoosterPackTear::openEffect);
    type.Field("startValue", &BoosterPackTear::startValue);
    type.Field("endValue", &BoosterPackTear::endValue);
    type.Field("duration", &BoosterPackTear::duration);
    type.Field("moveDuration", &BoosterPackTear::moveDuration);
    type.Field("targetScale", &BoosterPackTear::targetScale);
}

void BoosterPackTear::OnStarted() {
    if (!targetImage) targetImage = GetComponent<Image>();
    const Ref<Material> tearable = Resources::Load<Material>("Materials/CardShader_Open");
    if (!targetImage || !tearable) return;
    // A copy, so that tearing this pack leaves others that use the loaded material whole. If the
    // image or the material is missing, none is made and TearPack does nothing.
    runtimeMaterial = tearable->Copy();
    targetImage->SetMaterial(runtimeMaterial);
}

void BoosterPackTear::SetPackParticles(const Ref<Entity>& particles) {
    // Without an entity or a particle system on it, the pack tears with no effect.
    openEffect = particles ? particles->GetComponent<ParticleSystem>() : nullptr;
}

void BoosterPackTear::TearPack() {
    if (!runtimeMaterial || home) return;
    const Ref<Transform> picture = targetImage->GetTransform();
    // Both must be read before the move to the root canvas, which changes them.
    home = picture->Parent();
    homeIndex = picture->SiblingIndex();
    picture->SetParent(targetImage->GetComponentInParent<Canvas>()->RootCanvas()->GetTransform());
    picture->SetLocalEulerAngles(Vec3(0));
    StartRoutine(FlyAndTear());
}

Routine BoosterPackTear::FlyAndTear() {
    const Ref<Transform> picture = targetImage->GetTransform();
    // Read after the change of parent, so start and target are in the same space.
    const Vec3 startPos = picture->LocalPosition();
    const Vec3 targetPos(Canvas::ScreenToLocal(*picture->Parent(), Screen::Size() * 0.5f), startPos.z);
    const auto fly = [&](float t) {
        picture->SetLocalPosition(Lerp(startPos, targetPos, t));
        picture->SetLocalScale(Lerp(Vec3(1), targetScale, t));
    };
    // With a duration of 0.3 and frames of 0.125 s, the shares are 0, 0.42 and 0.83, and the call
    // after the loop completes the flight. A duration of 0 skips the loop, and with it the
    // division.
    for (float moveElapsedTime = 0; moveElapsedTime < moveDuration; moveElapsedTime += Time::Delta()) {
        fly(moveElapsedTime / moveDuration);
        co_await NextFrame();
    }
    fly(1);

    if (openEffect) {
        openEffect->GetEntity()->SetActive(true);
        openEffect->Play();
    }
    for (float elapsedTime = 0; elapsedTime < duration; elapsedTime += Time::Delta()) {
        runtimeMaterial->SetFloat("_Torn", Lerp(startValue, endValue, elapsedTime / duration));
        co_await NextFrame();
    }
    runtimeMaterial->SetFloat("_Torn", 1);
}

void BoosterPackTear::Mend() {
    if (!home) return;
    // Stopped first, or the routine would go on moving and tearing the restored picture.
    StopAllRoutines();
    runtimeMaterial->SetFloat("_Torn", startValue);

    const Ref<Transform> picture = targetImage->GetTransform();
    picture->SetParent(std::exchange(home, {}), false);
    // Only after the return to the old parent, since the index counts among that parent's
    // children.
    picture->SetSiblingIndex(homeIndex);
    picture->SetLocalPosition(Vec3(0));
    picture->SetLocalScale(Vec3(1));
}
