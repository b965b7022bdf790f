#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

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

void HiddenUnder::Describe(Schema<HiddenUnder>& type) { type.Field("Cover", &HiddenUnder::Cover); }

bool HiddenUnder::IsCovered() const {
    if (!Cover || !Cover->IsActiveAndEnabled() || Cover->GetColor().a < 1) return false;
    // A panel that is sliding or fading in, or out, shows what lies under it.
    for (Ref<Transform> above = Cover->GetTransform(); above; above = above->Parent())
        if (const Ref<CanvasGroup> group = above->Owner().GetComponent<CanvasGroup>();
            group && group->IsActiveAndEnabled() && group->Alpha < 1)
            return false;
    const RectTransform *covered = GetTransform()->AsRect(), *cover = Cover->GetTransform()->AsRect();
    if (!covered || !cover) return false;
    // In the world, where a tenth of an interface unit is a slip of rounding rather than a gap.
    constexpr float Slack = 0.001f;
    const Rect under = covered->WorldBounds(), over = cover->WorldBounds();
    return under.Size() != Vec2(0) && over.Contains(under.Min + Slack) && over.Contains(under.Max - Slack);
}
