/*
 * Finds the scene's tooltip handler and shows or hides the shared tag note through it.
 */
#include "screens/tooltips/MobileTooltipHandler.h"

#include "engine/scene/Scene.h"
#include "screens/tooltips/TagTooltip.h"
#include "screens/tooltips/Tooltip.h"

void MobileTooltipHandler::Describe(Schema<MobileTooltipHandler>& type) {
    type.Field("bigTooltip", &MobileTooltipHandler::bigTooltip);
    type.Field("tagTooltip", &MobileTooltipHandler::tagTooltip);
}

Ref<MobileTooltipHandler> MobileTooltipHandler::Find() {
    auto& known = Service<Ref<MobileTooltipHandler>>();
    // The search is repeated on later calls until it finds one.
    if (!known) known = Scene::Find<MobileTooltipHandler>(true);
    return known;
}

void MobileTooltipHandler::ShowTag(const Ref<ITooltipTag>& tag) {
    if (!tagTooltip) return;
    // Given no tag, this keeps the old text, which the next line hides.
    tagTooltip->SetTag(tag);
    tagTooltip->GetTransform()->Parent()->GetEntity()->SetActive(static_cast<bool>(tag));
}
