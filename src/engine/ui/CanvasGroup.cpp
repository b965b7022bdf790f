#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Transform.h"

void CanvasGroup::Describe(Schema<CanvasGroup>& type) {
    type.Field("Alpha", &CanvasGroup::Alpha);
    type.Field("Interactable", &CanvasGroup::Interactable);
    type.Field("BlocksRaycasts", &CanvasGroup::BlocksRaycasts);
    type.Operation("SetAlpha", &CanvasGroup::SetAlpha);
    type.Operation("SetInteractable", &CanvasGroup::SetInteractable);
    type.Operation("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}

Rect ClipMask::WorldBounds() const {
    const RectTransform* rect = GetTransform()->AsRect();
    return rect ? rect->WorldBounds() : Rect{};
}
