/*
 * Drives one number, the presence, between 0 (out) and 1 (at rest), and derives alpha, position
 * and scale from it. Activation starts the way in; Hide starts the way out, whose end deactivates
 * the entity.
 */
#include "engine/ui/PanelTransition.h"

#include "engine/ui/CanvasGroup.h"

void PanelTransition::Describe(Schema<PanelTransition>& type) {
    type.Field("Offset", &PanelTransition::Offset);
    type.Field("Scale", &PanelTransition::Scale);
    type.Field("Duration", &PanelTransition::Duration);
    type.Operation("Show", &PanelTransition::Show);
    type.Operation("Hide", &PanelTransition::Hide);
    type.Operation("SetShown", &PanelTransition::SetShown);
}

void PanelTransition::Show() {
    if (leaving) MoveTo(1);
    GetEntity()->SetActive(true);
}

void PanelTransition::Hide() {
    // A panel that is inactive or disabled has nothing to animate.
    if (!IsActiveAndEnabled()) GetEntity()->SetActive(false);
    else if (!leaving) MoveTo(0);
}

void PanelTransition::SetEntityShown(const Ref<Entity>& entity, bool shown) {
    if (const Ref<PanelTransition> transition = entity->GetComponent<PanelTransition>()) transition->SetShown(shown);
    else entity->SetActive(shown);
}

void PanelTransition::OnActivated() {
    if (!group) group = GetComponent<CanvasGroup>();
    if (!group) group = GetEntity()->AddComponent<CanvasGroup>();
    // Runs at once, so the panel does not appear at full presence before the tween begins.
    SetPresence(0);
    MoveTo(1);
}

void PanelTransition::OnDeactivated() {
    tween.Kill();
    if (!group) return;
    // Puts the resting pose back, because the next activation records it anew.
    SetPresence(1);
    if (!std::exchange(leaving, false)) return;
    group->BlocksRaycasts = true;
    // When it is an ancestor that went, the panel must not come back with it.
    GetEntity()->SetActive(false);
}

void PanelTransition::MoveTo(float target) {
    if (std::exchange(leaving, target == 0) != (target == 0)) group->BlocksRaycasts = !leaving;
    // The old tween must go, or its completion could deactivate a panel that was shown again. The
    // new one starts from the present value, so turning back causes no jump.
    tween.Kill();
    tween = Tweens::Float(this, presence, target, Duration, [this](float value) { SetPresence(value); })
                .SetEase(leaving ? Ease::InQuad : Ease::OutCubic)
                .InRealTime();
    if (leaving) tween.OnComplete([this] { GetEntity()->SetActive(false); });
}

void PanelTransition::SetPresence(float value) {
    Transform& transform = *GetTransform();
    RectTransform* rect = transform.AsRect();
    // Only a presence of 1 means that the transform is at rest and may be recorded.
    if (std::exchange(presence, value) == 1) {
        restScale = transform.LocalScale();
        if (rect) restPosition = rect->AnchoredPosition();
    }
    group->Alpha = presence;
    // With an Offset of (0, -40), a presence of 0.25 puts the panel 30 below its place.
    if (rect && Offset != Vec2(0)) rect->SetAnchoredPosition(restPosition + Offset * (1 - presence));
    if (Scale != 1) transform.SetLocalScale(restScale * Lerp(1.0f, Scale, 1 - presence));
}
