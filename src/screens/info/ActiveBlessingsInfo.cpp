/*
 * Rebuilds the whole list from the run's active blessings on each refresh, with one entry for each
 * blessing that is not filtered out. Changes made while the list stays open appear only when
 * Refresh is called again.
 */
#include "screens/info/ActiveBlessingsInfo.h"

#include "cards/definitions/BlessingDefinition.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "run/GameManager.h"
#include "screens/tooltips/Tooltip.h"

void ActiveBlessingEntry::Describe(Schema<ActiveBlessingEntry>& type) {
    type.Base<TooltipIcon>();
    type.Field("image", &ActiveBlessingEntry::image).Required();
}

void ActiveBlessingEntry::SetBlessing(const Ref<BlessingDefinition>& value) {
    blessing = value;
    if (tooltip) tooltip->SetDefinition(blessing);
    image->SetSprite(blessing->Image());
}

void ActiveBlessingsInfo::Describe(Schema<ActiveBlessingsInfo>& type) {
    type.Field("gameManager", &ActiveBlessingsInfo::gameManager);
    type.Field("ListPanel", &ActiveBlessingsInfo::ListPanel);
    type.Field("hidePreRequisites", &ActiveBlessingsInfo::hidePreRequisites);
    type.Field("emptyNote", &ActiveBlessingsInfo::emptyNote);
    type.Operation("Refresh", &ActiveBlessingsInfo::Refresh);
}

void ActiveBlessingsInfo::OnCreated() {
    if (!gameManager) gameManager = Scene::Find<GameManager>();
    ListPanel.Init();
}

void ActiveBlessingsInfo::Refresh() {
    const auto& blessings = gameManager->ActiveBlessings;
    // This judges the run's full list, before prerequisites are left out.
    if (emptyNote) emptyNote->SetActive(blessings.empty());
    // Without clearing first, each refresh would add its entries to the previous ones.
    ListPanel.Clear();
    for (const Ref<BlessingDefinition>& blessing : blessings) {
        // If B has A as its prerequisite and both are active, only B is listed; in a chain of A, B
        // and C, only C remains.
        const auto upgradesIt = [&](const Ref<BlessingDefinition>& other) { return other->Prerequisite == blessing; };
        if (!hidePreRequisites || std::ranges::none_of(blessings, upgradesIt))
            ListPanel.CreateEntry()->SetBlessing(blessing);
    }
}
