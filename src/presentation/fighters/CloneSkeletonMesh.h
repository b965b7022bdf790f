#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;

/// Gives a particle system the shape of the fighter, so that a single particle is a flash of its whole body.
class CloneSkeletonMesh final : public Component {
public:
    Ref<ParticleSystem> particleSystemTemplate;

    static void Describe(Schema<CloneSkeletonMesh>& type);
    /// Takes the skeleton's present pose. False, with a warning, when there is none.
    bool CopyPose();

private:
    void OnStarted() override { CopyPose(); }
};
