/*
 * Turns the pointer's horizontal place on a track into a number, and shows that number by moving
 * anchors. A press is handled as the first step of a drag, and both end in SetValue, which clamps,
 * redraws and notifies.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Canvas.h"

void Slider::Describe(Schema<Slider>& type) {
    type.Base<Control>();
    type.Field("MinValue", &Slider::MinValue);
    type.Field("MaxValue", &Slider::MaxValue);
    type.Field("Step", &Slider::Step);
    type.Field("Value", &Slider::value);
    type.Field("Fill", &Slider::Fill);
    type.Field("Handle", &Slider::Handle);
    type.Field("OnValueChanged", &Slider::OnValueChanged);
    type.Operation("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compared after clamping, so pushing further past an end that is already reached raises no
    // event.
    if (value != before) OnValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = std::isnan(newValue) ? MinValue : Clamp(newValue, MinValue, MaxValue);
    ShowValue();
}

void Slider::OnPointerDown(PointerEvent& event) {
    Control::OnPointerDown(event);
    event.CanClick = false;
    // Makes the value jump to the finger at once, without waiting for a movement.
    OnDrag(event);
    if (Accepts(event)) PlaySound();
}

void Slider::OnDrag(PointerEvent& event) {
    const RectTransform* track = (Handle ? Handle->Parent() : GetTransform())->AsRect();
    if (!Accepts(event) || !track || track->Size().x <= 0) return;

    const float share = (Canvas::ScreenToLocal(*track, event.Position).x - track->LocalRect().Min.x) / track->Size().x;
    const float distance = share * (MaxValue - MinValue);
    // Steps count from MinValue: with a range of 1 to 5 and a step of 0.5, a share of 0.3 is a
    // distance of 1.2, rounds to two steps and gives 2.
    SetValue(MinValue + (Step > 0 ? std::round(distance / Step) * Step : distance));
}

// The value field is described directly, without SetValue, so the anchors are brought into line
// here.
void Slider::OnActivated() { ShowValue(); }

void Slider::ShowValue() const {
    const float share = MaxValue > MinValue ? Clamp01((value - MinValue) / (MaxValue - MinValue)) : 0;
    if (Fill) Fill->SetAnchors(Fill->AnchorMin(), {share, Fill->AnchorMax().y});
    if (Handle) Handle->SetAnchors({share, Handle->AnchorMin().y}, {share, Handle->AnchorMax().y});
}
