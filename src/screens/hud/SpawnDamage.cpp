#include "screens/hud/SpawnDamage.h"

#include "cards/blinds/Blind.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "run/match/MatchManager.h"

void SpawnDamage::Describe(Schema<SpawnDamage>& type) {
    type.Field("MatchManager", &SpawnDamage::MatchManager);
    type.Field("textToReplace", &SpawnDamage::textToReplace);
    type.Field("templateDamage", &SpawnDamage::templateDamage);
    type.Field("spawnPosition", &SpawnDamage::spawnPosition);
    type.Field("playerPosition", &SpawnDamage::playerPosition);
    type.Operation("UpdatingPlayerAttack", &SpawnDamage::UpdatingPlayerAttack);
}

Routine SpawnDamage::DisplayAttack(std::string target) {
    const bool hitsEnemy = target == "Enemy";
    if (hitsEnemy) textToReplace = MatchManager->scoreTallyDisplay->Text();
    else if (target == "Player") textToReplace = FormatValue(MatchManager->Blind()->damageOnFail);
    // Nobody else is hit, and an old number must not be thrown up again.
    else co_return;

    const std::string text = textToReplace;
    // The player's blow is announced while the attack is still being wound up.
    co_await WaitSeconds(hitsEnemy ? 1 : 0);
    Instantiate(templateDamage, hitsEnemy ? spawnPosition : playerPosition)
        ->GetComponentInChildren<Label>()
        ->SetText(text);
}
