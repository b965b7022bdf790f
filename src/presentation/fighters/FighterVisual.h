#pragma once

#include "engine/scene/Component.h"

class AnimationReference;
class CameraImpulseTrigger;
class CloneSkeletonMesh;
class ParticleSystem;
class SkeletonAnimation;
class SpriteRenderer;
class UIShake;

/// One of the two characters of a match. Its moves are routines that the match waits on.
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
};
