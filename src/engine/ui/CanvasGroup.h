#pragma once

#include "engine/graphics/Drawable.h"

class Image;

/// Fades, locks or lets touches through everything under its entity.
class CanvasGroup final : public Drawable {
public:
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;

    static void Describe(Schema<CanvasGroup>& type);

    void SetAlpha(float value) { Alpha = value; }
    void SetInteractable(bool value) { Interactable = value; }
    void SetBlocksRaycasts(bool value) { BlocksRaycasts = value; }

    void Enter(DrawState& state) const override { state.Opacity *= Alpha; }

private:
    void OnActivated() override { GetEntity()->Interface.group = this; }
    void OnDeactivated() override { GetEntity()->Interface.group = nullptr; }
};

/// Cuts off the graphics under its entity, for drawing and for touches, at the upright bounds of its rectangle.
class ClipMask final : public Drawable {
public:
    Rect WorldBounds() const;
    void Enter(DrawState& state) const override { state.ClipTo(WorldBounds()); }

private:
    void OnActivated() override { GetEntity()->Interface.mask = this; }
    void OnDeactivated() override { GetEntity()->Interface.mask = nullptr; }
};

/// Leaves everything under its entity undrawn while a panel drawn later lies over the whole of its rectangle, fully
/// opaque and fully faded in, so that no one pays for shading what cannot be seen. It still ticks and takes touches.
class HiddenUnder final : public Drawable {
public:
    Ref<Image> Cover;

    static void Describe(Schema<HiddenUnder>& type);

    bool IsCovered() const;
    void Enter(DrawState& state) const override {
        if (IsCovered()) state.Opacity = 0;
    }
};
