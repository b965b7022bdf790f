#pragma once

#include "engine/ui/Control.h"

/// A control that picks a number by a touch or a drag from left to right.
class Slider final : public Control, public IDragHandler {
public:
    float MinValue = 0;
    float MaxValue = 1;
    /// Above 0, the player picks only multiples of this, counted from `MinValue`.
    float Step = 0;
    /// Its right anchor follows the value.
    Ref<RectTransform> Fill;
    /// It travels the width of its parent.
    Ref<RectTransform> Handle;
    DesignerEvent<float> OnValueChanged;

    /// Also the field Value and the operation SetValue.
    static void Describe(Schema<Slider>& type);

    float Value() const { return value; }
    /// Kept within the range. The event is raised only by a change.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

private:
    void OnActivated() override;
    void ShowValue() const;

    float value = 0;
};
