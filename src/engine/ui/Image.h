#pragma once

#include "engine/ui/Graphic.h"

class Sprite;

/// The side from which a partly filled image grows.
enum class FillOrigin { Left, Right, Bottom, Top };
void Describe(Schema<FillOrigin>& type);

/// A sprite stretched over the rectangle, nine-sliced when the sprite has a border. Without one it is a plain colour.
class Image : public Graphic {
public:
    /// Fits the sprite inside the rectangle instead.
    bool PreserveAspect = false;
    /// Scales the corners of a nine-sliced sprite. They also shrink by themselves when the rectangle is too small.
    float BorderScale = 1;
    FillOrigin FillFrom = FillOrigin::Left;

    /// Also the fields Sprite and FillAmount, and the operations SetSprite and SetFillAmount.
    static void Describe(Schema<Image>& type);

    const Ref<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(const Ref<Sprite>& value);

    /// The share of the image that is shown; the rest is cut off. A nine-sliced one shrinks and keeps its ends.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Draw(DrawList& list, const Mat4& toWorld, Color tint) override;

private:
    Ref<Sprite> sprite;
    float fillAmount = 1;
};

/// Takes touches over its rectangle and draws nothing.
class TouchArea final : public Graphic {
public:
    TouchArea() { RaycastTarget = true; }
    void Draw(DrawList&, const Mat4&, Color) override {}
};
