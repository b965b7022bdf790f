/*
 * Adds the concrete HUD components to the type registry in one call. The shared bases of the value
 * displays are abstract and are not added here; their fields reach the subclasses through the
 * descriptions. A new HUD component needs its own entry.
 */
#include "screens/hud/RegisterHud.h"

#include "screens/hud/ActionTracker.h"
#include "screens/hud/CardRowStrip.h"
#include "screens/hud/DisplayValue.h"
#include "screens/hud/FakePhysicsDamage.h"
#include "screens/hud/HealthBars.h"
#include "screens/hud/SpawnDamage.h"
#include "screens/hud/StatDisplays.h"

void RegisterHud(TypeRegistry& types) {
    types.Add<DisplayAnte, DisplayRound, DisplayMoney, DisplayHealth, DisplayJokerCount, DisplayDeckName>();
    types.Add<DisplayFinalScore, DisplayRequiredScore, EnemyHealthBar, FlexibleHealthBarUpdater>();
    types.Add<ActionTracker, CardRowStrip, SpawnDamage, FakePhysicsDamage, MostPlayedHandDisplay>();
    types.Add<PlayerStatDisplay, PlayerFloatStatDisplay, RunStatDisplay, RunFloatStatDisplay>();
}
