#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Transform.h"

/// Runs its entity's scale along a curve, once each time it is asked to.
class UIScalePulse final : public Component {
public:
    Vec3 startScale{1};
    Vec3 targetScale{1.2f};
    float duration = 1;
    Curve curve = Curve::EaseInOut(0, 0, 1, 1);
    bool doOnActivated = false;

    static void Describe(Schema<UIScalePulse>& type);

    /// Ignored while a pulse runs.
    void PlayScale();

private:
    void OnActivated() override;
    void Tick() override;

    float timer = 0;
    bool isScaling = false;
};
