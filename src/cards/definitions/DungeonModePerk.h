#pragma once

#include <vector>

#include "cards/definitions/IDisplayable.h"
#include "cards/definitions/IUnlockable.h"
#include "cards/definitions/RuleSet.h"
#include "engine/localization/LocalizedString.h"
#include "utilities/DataAssetWithID.h"

class CardDefinition;
class ShopUI;

/// A lasting advantage in dungeon runs, bought with dungeon points.
class DungeonModePerk : public DataAssetWithID<DungeonModePerk>,
                        public RuleSet,
                        public virtual IDisplayable,
                        public virtual IUnlockable {
public:
    // Both texts get the cost as their argument.
    LocalizedString _name;
    LocalizedString description;
    Ref<Sprite> image;
    std::vector<Ref<DungeonModePerk>> Prerequisites;
    bool requireAllPrerequisites = true;
    int RequiredPointsSpent = 0;
    std::vector<Ref<CardDefinition>> AdditionalStartingCards;
    std::vector<Inline<ValueModifier<GameManager>>> GameValueModifications;
    std::vector<Inline<ValueModifier<ShopUI>>> ShopModifications;

    static void Describe(Schema<DungeonModePerk>& type);

    std::string Name() const override;
    std::string Description() const override;
    Ref<Sprite> Image() const override { return image; }
    virtual int PointCost() const { return pointCost; }

    bool IsUnlocked() const override;
    /// Buys it, if the profile can.
    bool Unlock();
    void DebugUnlock();

private:
    int pointCost = 1;
};

/// A perk that can be bought again and again, for more each time.
class PrestigePerk final : public DungeonModePerk {
public:
    int AdditionalCostPerLevel = 0;

    static void Describe(Schema<PrestigePerk>& type);

    int PointCost() const override;
};
