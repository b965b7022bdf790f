/*
 * Registers perks, builds their texts and leaves buying and ownership to the player profile.
 * `PointCost` is virtual and feeds the texts, so a prestige perk shows the price that applies now.
 */
#include "cards/definitions/DungeonModePerk.h"

#include "cards/definitions/CardDefinition.h"
#include "engine/graphics/Sprite.h"
#include "run/progression/PlayerDataManager.h"

void DungeonModePerk::Describe(Schema<DungeonModePerk>& type) {
    type.Base<DataAssetWithID>();
    type.Field("_name", &DungeonModePerk::_name);
    type.Field("description", &DungeonModePerk::description);
    type.Field("image", &DungeonModePerk::image);
    type.Field("pointCost", &DungeonModePerk::pointCost);
    type.Field("Prerequisites", &DungeonModePerk::Prerequisites);
    type.Field("requireAllPrerequisites", &DungeonModePerk::requireAllPrerequisites);
    type.Field("RequiredPointsSpent", &DungeonModePerk::RequiredPointsSpent);
    type.Field("AdditionalStartingCards", &DungeonModePerk::AdditionalStartingCards);
    type.Field("GameValueModifications", &DungeonModePerk::GameValueModifications);
    type.Field("ShopModifications", &DungeonModePerk::ShopModifications);
    DescribeRules(type);
    type.Property("Name", &DungeonModePerk::Name);
}

// The profile is read again on each call for a prestige perk, so its text can change after a
// purchase.
std::string DungeonModePerk::Name() const { return _name.IsEmpty() ? "<No Name>" : _name.Text(PointCost()); }

std::string DungeonModePerk::Description() const {
    return description.IsEmpty() ? "<No Description>" : description.Text(PointCost());
}

bool DungeonModePerk::IsUnlocked() const {
    return PlayerDataManager::Profile().IsPerkUnlocked(const_cast<DungeonModePerk*>(this));
}

bool DungeonModePerk::Unlock() { return PlayerDataManager::Profile().TryUnlockPerk(this, false); }

// Passes true where `Unlock` passes false, and saves the profile itself, but only if the perk was
// unlocked.
void DungeonModePerk::DebugUnlock() {
    PlayerStats& profile = PlayerDataManager::Profile();
    if (profile.TryUnlockPerk(this, true)) profile.Save();
}

void PrestigePerk::Describe(Schema<PrestigePerk>& type) {
    type.Base<DungeonModePerk>();
    type.Field("AdditionalCostPerLevel", &PrestigePerk::AdditionalCostPerLevel);
}

int PrestigePerk::PointCost() const {
    const int owned = PlayerDataManager::Profile().GetPrestigePerkCount(const_cast<PrestigePerk*>(this));
    // The qualified call reads the base price; a plain `PointCost()` would call this method again
    // without end. With a base of 2 and 3 more per level, the first costs 2 and, with four owned,
    // the next costs 14.
    return DungeonModePerk::PointCost() + AdditionalCostPerLevel * owned;
}
