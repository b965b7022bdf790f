#pragma once

#include <vector>

#include "cards/CardData.h"
#include "cards/definitions/AuthoredText.h"
#include "cards/definitions/ICollectionDisplayable.h"
#include "utilities/DataAssetWithID.h"

class CardDefinitionUnlock;
class CardModifier;
class ITooltipTag;

/// What a card is. A playing card uses this class itself; jokers, consumables, blessings and packs derive from it.
class CardDefinition : public DataAssetWithID<CardDefinition>,
                       public AuthoredName,
                       public virtual ICollectionDisplayable {
public:
    /// The id of a `Rarity` asset.
    int Rarity = 0;
    bool ShowRarity = false;
    CardData Data;
    /// When set, the card shows this in place of its rank's picture.
    Ref<Sprite> FrontSpriteOverride;
    int MinimumAnte = 0;
    std::vector<Ref<CardModifier>> StartingModifiers;
    bool UseFrontBG = true;
    Ref<CardDefinitionUnlock> UnlockRequirement;

    static void Describe(Schema<CardDefinition>& type);

    Ref<Sprite> Image() const override { return FrontSpriteOverride; }
    bool IsDiscovered() const override;
    bool IsUnlocked() const override;
    Ref<class Unlock> GetUnlockRequirement() const override;
    virtual void Discover();
    virtual void Unlock();

    Ref<ITooltipTag> RarityTag() const;
    virtual std::vector<Ref<ITooltipTag>> GetTooltipTags(bool debugForceShow) const;
    /// The rarity when it is shown, then those of `modifiers` that show a tag.
    std::vector<Ref<ITooltipTag>> TooltipTagsWith(const std::vector<Ref<CardModifier>>& modifiers,
                                                  bool debugForceShow) const;

    /// Whether the run has room for one more card of this definition.
    virtual bool HasSpaceInHolder(const Ref<GameManager>& gameManager, bool ignoreUseOnBuy) const;

    void OnEdited() override;
    void DebugGiveToPlayer();
};
