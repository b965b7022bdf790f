/*
 * Animates the entity's scale from PlayScale until the duration has passed, then leaves it at the
 * curve's end value.
 */
#include "screens/menus/UIScalePulse.h"

#include "engine/core/Time.h"

void UIScalePulse::Describe(Schema<UIScalePulse>& type) {
    type.Field("startScale", &UIScalePulse::startScale);
    type.Field("targetScale", &UIScalePulse::targetScale);
    type.Field("duration", &UIScalePulse::duration);
    type.Field("curve", &UIScalePulse::curve);
    type.Field("doOnActivated", &UIScalePulse::doOnActivated);
    type.Operation("PlayScale", &UIScalePulse::PlayScale);
}

void UIScalePulse::PlayScale() {
    if (std::exchange(isScaling, true)) return;
    timer = 0;
    GetTransform()->SetLocalScale(startScale);
}

void UIScalePulse::OnActivated() {
    if (doOnActivated) PlayScale();
}

void UIScalePulse::Tick() {
    if (!isScaling) return;
    timer += Time::Delta();
    // Decided before the scale is set, so the last tick evaluates the curve at exactly 1 however
    // far the timer overshot. A duration of 0 is therefore never divided by.
    isScaling = timer < duration;
    GetTransform()->SetLocalScale(Lerp(startScale, targetScale, curve.Evaluate(isScaling ? timer / duration : 1)));
}
