/*
 * Mirrors the run's list of active abilities as a row of icons, compared afresh on every tick. The
 * icons form a pool that grows to the longest list seen and is never shortened. Icon i stands for
 * ability i, so order on screen follows the list.
 */
#include "screens/info/DisplayCurrentAbilities.h"

#include "engine/scene/Scene.h"
#include "run/GameManager.h"
#include "screens/info/AbilityDisplay.h"

void DisplayCurrentAbilities::Describe(Schema<DisplayCurrentAbilities>& type) {
    type.Field("gameManager", &DisplayCurrentAbilities::gameManager);
    type.Field("abilityDisplayTemplate", &DisplayCurrentAbilities::abilityDisplayTemplate).Required();
    type.Field("abilityDisplayParent", &DisplayCurrentAbilities::abilityDisplayParent).Required();
    type.Field("emptyNote", &DisplayCurrentAbilities::emptyNote);
}

void DisplayCurrentAbilities::OnCreated() {
    if (!gameManager) gameManager = Scene::Find<GameManager>();
}

void DisplayCurrentAbilities::Tick() {
    const auto& abilities = gameManager->ActiveAbilities;
    if (emptyNote) emptyNote->SetActive(abilities.empty());
    // After three abilities shrink to one, three icons remain: icon 0 is shown, 1 and 2 are
    // hidden.
    while (abilityDisplays.size() < abilities.size())
        abilityDisplays.push_back(Instantiate(abilityDisplayTemplate, abilityDisplayParent));

    for (std::size_t i = 0; i < abilityDisplays.size(); ++i) {
        AbilityDisplay& icon = *abilityDisplays[i];
        icon.SetVisible(i < abilities.size());
        // Set up again only when the ability in this place has changed, not on every tick.
        if (i < abilities.size() && icon.Ability() != abilities[i]) icon.Initialize(abilities[i]);
    }
}
