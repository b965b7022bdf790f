/*
 * Copies a transform's local place at construction and writes it onto a target on request. The
 * values are copies, so the source may move or change before they are applied.
 */
#include "presentation/mobile/Placement.h"

Placement::Placement(Transform& source)
    : localPosition(source.LocalPosition()), localRotation(source.LocalRotation()), localScale(source.LocalScale()) {
    // A plain transform leaves rectangle empty, and ApplyTo then stops after position, rotation
    // and scale.
    if (const RectTransform* rect = source.AsRect())
        rectangle = {rect->AnchorMin(), rect->AnchorMax(), rect->Pivot(), rect->SizeDelta(), rect->AnchoredPosition()};
}

void Placement::ApplyTo(Transform& target) const {
    ApplyTransformTo(target);
    RectTransform* rect = target.AsRect();
    if (!rect || !rectangle) return;
    rect->SetAnchors(rectangle->anchorMin, rectangle->anchorMax);
    rect->SetPivot(rectangle->pivot);
    rect->SetSizeDelta(rectangle->sizeDelta);
    // Comes last because it is measured from the anchors and pivot set above.
    rect->SetAnchoredPosition(rectangle->anchoredPosition);
}

void Placement::ApplyTransformTo(Transform& target) const {
    target.SetLocalPosition(localPosition);
    target.SetLocalRotation(localRotation);
    target.SetLocalScale(localScale);
}
