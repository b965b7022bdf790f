/*
 * Places the panel for showing or hiding. Show and Hide both go through Panel, which settles the
 * target and saves its placement before anything moves it.
 */
#include "presentation/mobile/MobileCardsBehavior.h"

#include "engine/ui/Canvas.h"

void MobileCardsBehavior::Describe(Schema<MobileCardsBehavior>& type) {
    type.Field("target", &MobileCardsBehavior::target);
    type.Field("hideY", &MobileCardsBehavior::hideY);
    type.Field("useCanvasScaleFactor", &MobileCardsBehavior::useCanvasScaleFactor);
    type.Field("mobileReference", &MobileCardsBehavior::mobileReference);
    type.Field("useMobileReferenceForShow", &MobileCardsBehavior::useMobileReferenceForShow);
    type.Operation("Show", &MobileCardsBehavior::Show);
    type.Operation("Hide", &MobileCardsBehavior::Hide);
}

Transform& MobileCardsBehavior::Panel() {
    if (!target) target = GetEntity();
    // Saved once only: a later copy could hold the hidden position.
    if (!original) original.emplace(*target->GetTransform());
    return *target->GetTransform();
}

void MobileCardsBehavior::Show() {
    Transform& panel = Panel();
    // The reference is read at each Show, so the panel follows it if it has moved.
    if (useMobileReferenceForShow && mobileReference) Placement(*mobileReference).ApplyTo(panel);
    else original->ApplyTo(panel);
    isHidden = false;
}

void MobileCardsBehavior::Hide() {
    Transform& panel = Panel();
    // The flag is already set on a repeated Hide, which then changes nothing until the next Show.
    if (std::exchange(isHidden, true)) return;
    if (RectTransform* rect = panel.AsRect())
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, ToAnchoredUnits(hideY)});
    else panel.SetLocalPosition({panel.LocalPosition().x, hideY, panel.LocalPosition().z});
}

float MobileCardsBehavior::ToAnchoredUnits(float yAsPixels) {
    const Ref<Canvas> canvas = Panel().AsRect() ? Panel().GetComponentInParent<Canvas>() : nullptr;
    // With hideY at -100 and a scale factor of 2 the result is -50. A factor of 0, or no canvas,
    // leaves the value as it is.
    return useCanvasScaleFactor && canvas && canvas->ScaleFactor() != 0 ? yAsPixels / canvas->ScaleFactor() : yAsPixels;
}
