#pragma once

#include "engine/scene/Component.h"

/// Fades, locks or lets touches through everything under its entity.
class CanvasGroup final : public Component {
public:
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;

    static void Describe(Schema<CanvasGroup>& type);

    void SetAlpha(float value) { Alpha = value; }
    void SetInteractable(bool value) { Interactable = value; }
    void SetBlocksRaycasts(bool value) { BlocksRaycasts = value; }

private:
    void OnActivated() override { GetEntity()->Interface.group = this; }
    void OnDeactivated() override { GetEntity()->Interface.group = nullptr; }
};

/// Cuts off the graphics under its entity, for drawing and for touches, at the upright bounds of its rectangle.
class ClipMask final : public Component {
    void OnActivated() override { GetEntity()->Interface.mask = this; }
    void OnDeactivated() override { GetEntity()->Interface.mask = nullptr; }
};
