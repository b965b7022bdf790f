/*
 * Turns a fighter's moves into skeleton animations, particles, fog and shakes. A move is a routine
 * that checks its animation before it starts any effect, then plays the animation and waits.
 * OnComplete does the rest: when a one-shot animation ends with nothing queued, it picks the loop
 * that follows from isDead, isVictory and isIntroPlaying, so a move has to set those flags before
 * it plays. ChargeAttack and Attack belong together, since Attack stops the particles and clears
 * the fog that the charge brought in.
 */
#include "presentation/fighters/FighterVisual.h"

#include "engine/core/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "presentation/fighters/CameraImpulseTrigger.h"
#include "presentation/fighters/CloneSkeletonMesh.h"
#include "presentation/fighters/UIShake.h"
#include "run/match/MatchManager.h"

namespace {

// Leaves `instance` null when the template or the parent is missing. Activate accepts that null,
// so an effect that was not set up is simply not shown.
void MakeOnce(Ref<ParticleSystem>& instance, const Ref<ParticleSystem>& original, const Ref<Transform>& parent) {
    if (!instance && original && parent) instance = Instantiate(original, parent);
}

/// An effect that is still running from the last time starts again.
void Activate(const Ref<ParticleSystem>& effect) {
    if (!effect) return;
    // Attack switches the entity of the charge particles off, so the next charge must switch it on
    // before playing.
    effect->GetEntity()->SetActive(true);
    effect->Play();
}

/// Calls `apply` in every frame with the progress from 0 to exactly 1.
Routine Over(float duration, std::function<void(float)> apply) {
    // The first call already counts one frame's time. A duration of 0 skips the loop, and with it
    // the division, and goes straight to 1.
    for (float elapsed = Time::Delta(); elapsed < duration; elapsed += Time::Delta()) {
        apply(elapsed / duration);
        co_await NextFrame();
    }
    apply(1);
}

} // namespace

// Lists only what is set up from outside. The effect instances and the state flags are left out
// and start from their defaults in the header.
void FighterVisual::Describe(Schema<FighterVisual>& type) {
    type.Field("skeletonAnimation", &FighterVisual::skeletonAnimation);
    type.Field("shake", &FighterVisual::shake);
    type.Field("cameraImpulseTrigger", &FighterVisual::cameraImpulseTrigger);
    type.Field("idleAnimation", &FighterVisual::idleAnimation);
    type.Field("introAnimation", &FighterVisual::introAnimation);
    type.Field("attackChargeStart", &FighterVisual::attackChargeStart);
    type.Field("attachChargeLoop", &FighterVisual::attachChargeLoop);
    type.Field("attackAnimation", &FighterVisual::attackAnimation);
    type.Field("hitAnimation", &FighterVisual::hitAnimation);
    type.Field("deathAnimation", &FighterVisual::deathAnimation);
    type.Field("deathLoopAnimation", &FighterVisual::deathLoopAnimation);
    type.Field("victoryAnimation", &FighterVisual::victoryAnimation);
    type.Field("attackDamageDelay", &FighterVisual::attackDamageDelay);
    type.Field("playIntroOnEnable", &FighterVisual::playIntroOnEnable);
    type.Field("introPreDelay", &FighterVisual::introPreDelay);
    type.Field("introPostDelay", &FighterVisual::introPostDelay);
    type.Field("getHitParticles", &FighterVisual::getHitParticles);
    type.Field("chargeAttackParticle", &FighterVisual::chargeAttackParticle);
    type.Field("swordVFX", &FighterVisual::swordVFX);
    type.Field("parentChargeVFX", &FighterVisual::parentChargeVFX);
    type.Field("attackParticle", &FighterVisual::attackParticle);
    type.Field("attackEnemyParticle", &FighterVisual::attackEnemyParticle);
    type.Field("deathEnemyParticle", &FighterVisual::deathEnemyParticle);
    type.Field("parentDeath", &FighterVisual::parentDeath);
    type.Field("smokeVFXOnDeath", &FighterVisual::smokeVFXOnDeath);
    type.Field("smokeDelay", &FighterVisual::smokeDelay);
    type.Field("reduceScaleOnDeath", &FighterVisual::reduceScaleOnDeath);
    type.Field("darkFogTemplate", &FighterVisual::darkFogTemplate);
}

void FighterVisual::OnCreated() {
    cloneSkeletonMesh = GetComponent<CloneSkeletonMesh>();
    // Has and Loop go through skeletonAnimation, so this fallback has to come before them.
    if (!skeletonAnimation) skeletonAnimation = GetComponent<SkeletonAnimation>();
    if (Has(idleAnimation)) Loop(idleAnimation);
    skeletonAnimation->Complete.Add(this, &FighterVisual::OnComplete);
    // A fighter without a death animation dies with its hit animation.
    if (deathAnimation.IsEmpty()) deathAnimation = hitAnimation;
    if (darkFogTemplate) {
        darkFogInstance = Instantiate(darkFogTemplate);
        darkFogRenderer = darkFogInstance->GetComponent<SpriteRenderer>();
    }
}

void FighterVisual::OnActivated() {
    if (playIntroOnEnable && Has(introAnimation)) StartRoutine(PlayIntroThenIdle(introPreDelay, introPostDelay));
    else if (Has(idleAnimation)) Loop(idleAnimation);
}

// The fog has no parent, so every match would otherwise leave one behind.
void FighterVisual::OnRemoved() { Destroy(darkFogInstance); }

void FighterVisual::OnComplete(const TrackEntry& entry) {
    // Looping entries and entries with a successor need no follow-up. The idle animation is
    // required here even for the death and victory loops.
    if (entry.Loop || entry.Next || !Require(idleAnimation)) return;
    if (isDead && Has(deathLoopAnimation)) Loop(deathLoopAnimation);
    else if (isVictory && Has(victoryAnimation)) Loop(victoryAnimation);
    else if (!isIntroPlaying) Loop(idleAnimation);
}

bool FighterVisual::Has(const AnimationReference& animation) const {
    return skeletonAnimation->HasAnimation(animation.Name);
}

bool FighterVisual::Require(const AnimationReference& animation) const {
    if (Has(animation)) return true;
    Log::Error("Can't find animation {0}", animation.Name);
    return false;
}

// The animation starts at once and only the wait is handed back, so a caller can queue or start
// other things before awaiting the end.
RoutineWait FighterVisual::Play(const AnimationReference& animation) {
    return skeletonAnimation->WaitForEnd(skeletonAnimation->SetAnimation(animation.Name, false));
}

void FighterVisual::Loop(const AnimationReference& animation) { skeletonAnimation->SetAnimation(animation.Name, true); }

Routine FighterVisual::PlayIntroThenIdle(float preDelay, float postDelay) {
    if (!Has(introAnimation) || !Has(idleAnimation)) co_return;
    isIntroPlaying = true;
    if (preDelay > 0) co_await WaitSeconds(preDelay);
    // Play sets the intro as the current animation, so it must run before idle is queued behind
    // it.
    RoutineWait intro = Play(introAnimation);
    skeletonAnimation->AddAnimation(idleAnimation.Name, true, postDelay);
    co_await intro;
    isIntroPlaying = false;
}

Routine FighterVisual::ChargeAttack() {
    if (!Require(attackChargeStart) || !Require(attachChargeLoop)) co_return;
    // 233 of 255 is an alpha of about 0.91, so the fog stays slightly see-through.
    FadeFog(233);
    MakeOnce(chargeParticle, chargeAttackParticle, GetTransform());
    Activate(chargeParticle);
    MakeOnce(swordParticle, swordVFX, parentChargeVFX);
    // FlashVFX uses swordParticle without a null check, and relies on this condition.
    if (chargeParticle && swordParticle) StartRoutine(FlashVFX());

    RoutineWait start = Play(attackChargeStart);
    skeletonAnimation->AddAnimation(attachChargeLoop.Name, true, 0);
    co_await start;
}

Routine FighterVisual::FlashVFX() {
    co_await WaitSeconds(0.5);
    swordParticle->Play();
}

Routine FighterVisual::Attack() {
    if (!Require(attackAnimation)) co_return;
    if (chargeParticle) {
        chargeParticle->Stop();
        chargeParticle->GetEntity()->SetActive(false);
    }
    // Unlike the charge particles, the sword's entity stays active, so FlashVFX can call Play on
    // it directly.
    if (swordParticle) swordParticle->Stop();
    MakeOnce(attackP, attackParticle, GetTransform());
    Activate(attackP);
    if (attackEnemyParticle) StartRoutine(AttackEnemyParticle());
    FadeFog(0);
    Shake();

    // The routine waits for the blow and not for the end of the animation, which runs on until
    // OnComplete returns the fighter to idle.
    skeletonAnimation->SetAnimation(attackAnimation.Name, false);
    co_await WaitSeconds(attackDamageDelay);
}

Routine FighterVisual::AttackEnemyParticle() {
    // The match is looked up only until the effect exists. If there is no enemy visual, the
    // instance stays null, nothing plays, and the next attack tries again.
    const Ref<MatchManager> match = attackEnemyP ? nullptr : Scene::Find<MatchManager>();
    if (match && match->EnemyVisual) MakeOnce(attackEnemyP, attackEnemyParticle, match->EnemyVisual->GetTransform());
    co_await WaitSeconds(0.2);
    Activate(attackEnemyP);
}

Routine FighterVisual::GetHit() {
    // The hit cuts the intro short. With the flag still set, OnComplete would not go back to idle.
    isIntroPlaying = false;
    if (!Require(hitAnimation)) co_return;
    // The pose is copied first, so that the flash has the shape of this moment. Without a pose
    // there is no flash.
    if (cloneSkeletonMesh && cloneSkeletonMesh->CopyPose()) Activate(cloneSkeletonMesh->particleSystemTemplate);
    MakeOnce(hitParticlesClone, getHitParticles, GetTransform());
    Activate(hitParticlesClone);
    Shake();
    co_await Play(hitAnimation);
}

Routine FighterVisual::GetHealed() {
    // Healing borrows the hit animation, without the particles and the shake of a hit.
    if (Require(hitAnimation)) co_await Play(hitAnimation);
}

Routine FighterVisual::Death() {
    isIntroPlaying = false;
    if (!Require(deathAnimation)) co_return;
    // Set before the animation plays, because OnComplete reads it at the end to choose the death
    // loop.
    isDead = true;
    if (deathEnemyParticle) BurstOnDeath();

    // The smoke delay runs while the fighter is already dying, not after it.
    RoutineWait dying = Play(deathAnimation);
    if (smokeVFXOnDeath) {
        co_await WaitSeconds(smokeDelay);
        Shake();
        Instantiate(smokeVFXOnDeath, GetTransform())->Play();
    }
    co_await dying;
}

void FighterVisual::BurstOnDeath() {
    const Ref<ParticleSystem> burst = Instantiate(deathEnemyParticle, parentDeath ? parentDeath : GetTransform());
    burst->Play();
    // Without parentDeath the burst stays a child of the fighter, and the fighter is not shrunk.
    if (!parentDeath) return;

    // Set loose, so that it does not shrink with the fighter.
    burst->GetTransform()->SetLocalPosition(Vec3(0));
    // The position was zeroed while parentDeath was still the parent. After this call, zero would
    // mean the origin of the scene.
    burst->GetTransform()->SetParent({});
    if (!reduceScaleOnDeath) return;
    Log::Info("ScalingEnemy");
    StartRoutine(ScaleDown(1));
}

Routine FighterVisual::Victory() {
    isIntroPlaying = false;
    if (!Require(victoryAnimation)) co_return;
    // OnComplete repeats the victory animation as long as this is set.
    isVictory = true;
    Shake();
    co_await Play(victoryAnimation);
}

// The camera's kick is a shake too, so a player who turns shaking off is spared both.
void FighterVisual::Shake() {
    // A fighter without a UIShake gets no camera kick either.
    if (!shake || !shake->IsAllowed()) return;
    shake->TriggerShake();
    if (cameraImpulseTrigger) cameraImpulseTrigger->Fire(1);
}

void FighterVisual::FadeFog(float targetAlpha) {
    if (darkFogRenderer) StartRoutine(FadeSpriteAlpha(darkFogRenderer, targetAlpha, 0.5f));
}

Routine FighterVisual::FadeSpriteAlpha(Ref<SpriteRenderer> renderer, float targetAlpha, float duration) {
    if (!renderer) co_return Log::Warning("SpriteRenderer no está asignado.");
    const float start = renderer->Color.a;
    // Capturing by reference works because this routine, which owns the locals, is suspended until
    // Over ends. From alpha 0 to a target of 233, t = 0.5 gives about 0.46.
    co_await Over(duration, [&](float t) { renderer->Color.a = std::lerp(start, targetAlpha / 255, t); });
}

Routine FighterVisual::ScaleDown(float duration) {
    co_await WaitSeconds(0.2);
    // Read once, since every step scales from the full size: t = 0.25 gives 0.75 of it, and t = 1
    // gives zero.
    const Vec3 fullScale = GetTransform()->LocalScale();
    co_await Over(duration, [&](float t) { GetTransform()->SetLocalScale(fullScale * (1 - t)); });
}
