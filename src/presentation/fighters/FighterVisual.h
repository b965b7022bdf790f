#pragma once

#include "engine/animation/SkeletonAnimation.h"
#include "engine/scene/Component.h"

class CameraImpulseTrigger;
class CloneSkeletonMesh;
class ParticleSystem;
class SpriteRenderer;
class UIShake;

/// One of the two characters of a match. Its moves are routines that the match waits on; a move whose animation is
/// missing logs an error and ends at once.
class FighterVisual final : public Component {
public:
    Ref<UIShake> shake;
    Ref<CameraImpulseTrigger> cameraImpulseTrigger;

    static void Describe(Schema<FighterVisual>& type);

    Routine PlayIntroThenIdle(float preDelay, float postDelay);
    /// Ends once the charge has begun to loop, which it does until the attack.
    Routine ChargeAttack();
    /// Ends at the moment of impact.
    Routine Attack();
    Routine GetHit();
    Routine GetHealed();
    Routine Death();
    Routine Victory();
    void Shake();

    /// `targetAlpha` goes from 0 to 255.
    static Routine FadeSpriteAlpha(Ref<SpriteRenderer> renderer, float targetAlpha, float duration);
    Routine ScaleDown(float duration);

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnRemoved() override;
    void OnComplete(const TrackEntry& entry);

    bool Has(const AnimationReference& animation) const;
    /// Like `Has`, and logs an error when it has not.
    bool Require(const AnimationReference& animation) const;
    /// Gives a wait for its end.
    RoutineWait Play(const AnimationReference& animation);
    void Loop(const AnimationReference& animation);
    void FadeFog(float targetAlpha);
    void BurstOnDeath();
    Routine FlashVFX();
    Routine AttackEnemyParticle();

    Ref<SkeletonAnimation> skeletonAnimation;
    AnimationReference idleAnimation;
    AnimationReference introAnimation;
    AnimationReference attackChargeStart;
    AnimationReference attachChargeLoop;
    AnimationReference attackAnimation;
    AnimationReference hitAnimation;
    AnimationReference deathAnimation;
    AnimationReference deathLoopAnimation;
    AnimationReference victoryAnimation;
    float attackDamageDelay = 1.5f;
    bool playIntroOnEnable = false;
    float introPreDelay = 0;
    float introPostDelay = 0;

    Ref<ParticleSystem> getHitParticles;
    Ref<ParticleSystem> chargeAttackParticle;
    Ref<ParticleSystem> swordVFX;
    Ref<Transform> parentChargeVFX;
    Ref<ParticleSystem> attackParticle;
    Ref<ParticleSystem> attackEnemyParticle;
    Ref<ParticleSystem> deathEnemyParticle;
    Ref<Transform> parentDeath;
    Ref<ParticleSystem> smokeVFXOnDeath;
    float smokeDelay = 1;
    bool reduceScaleOnDeath = true;
    Ref<Entity> darkFogTemplate;

    // Each effect is made at its first use, and then reused.
    Ref<ParticleSystem> hitParticlesClone;
    Ref<ParticleSystem> chargeParticle;
    Ref<ParticleSystem> swordParticle;
    Ref<ParticleSystem> attackP;
    Ref<ParticleSystem> attackEnemyP;

    Ref<CloneSkeletonMesh> cloneSkeletonMesh;
    Ref<Entity> darkFogInstance;
    Ref<SpriteRenderer> darkFogRenderer;
    bool isIntroPlaying = false;
    bool isDead = false;
    bool isVictory = false;
};
