#pragma once

#include "engine/scene/Transform.h"

class Image;
class Material;
class ParticleSystem;

/// Flies the picture of a bought pack to the middle of the screen and tears it open.
class BoosterPackTear final : public Component {
public:
    Ref<Image> targetImage;
    Ref<ParticleSystem> openEffect;
    float startValue = 0;
    float endValue = 1;
    float duration = 0.3f;
    float moveDuration = 0.3f;
    Vec3 targetScale{1.6f, 1.6f, 1};

    static void Describe(Schema<BoosterPackTear>& type);

    void SetPackParticles(const Ref<Entity>& particles);
    void TearPack();
    /// Puts the picture back on its card, whole, for when the purchase did not go through.
    void Mend();

private:
    void OnStarted() override;
    Routine FlyAndTear();

    Pinned<Material> runtimeMaterial;
    Ref<Transform> home;
    int homeIndex = 0;
};
