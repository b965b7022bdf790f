#pragma once

#include <string>

#include "cards/definitions/AuthoredText.h"
#include "cards/definitions/ICollectionDisplayable.h"
#include "cards/definitions/ITooltipTag.h"
#include "cards/modifiers/CardModificationVisualType.h"
#include "cards/modifiers/ModifierCapabilities.h"
#include "utilities/DataAssetWithID.h"

/// Something attached to a card: an edition, an enhancement, a seal or a mark that changes the rules for it.
/// One asset is shared by every card that carries it, so whatever it changes lives in the card.
class CardModifier : public DataAssetWithID<CardModifier>,
                     public AuthoredName,
                     public AuthoredDescription,
                     public ITooltipTag,
                     public virtual ICollectionDisplayable,
                     public ITemporaryModifier {
public:
    /// A card holds at most one modifier of each type from 0 up.
    int UniqueType = -1;
    /// Higher ones come first in a card's list, and so act first.
    int Priority = 0;
    bool DuplicatesAllowed = false;
    int MinimumAnte = 0;
    Inline<CardModificationVisualType> Visual;
    BaseAndMultiplier CostModifier;
    bool RemoveAtMatchEnd = false;

    static void Describe(Schema<CardModifier>& type);

    /// Called once the modifier is in the card's list, and `Remove` once it is out of it.
    virtual void Apply(const Ref<Card>& card) const;
    virtual void Remove(const Ref<Card>& card) const;
    bool RemoveAtEndOfMatch() const override { return RemoveAtMatchEnd; }

    Ref<Sprite> Image() const override;

    bool ShowTag() const override { return showTag; }
    std::string TooltipTagName() const override { return Name(); }
    Color TooltipTagColor() const override { return tooltipColor; }
    std::string TagDescription() const override { return Description(); }

    bool IsDiscovered() const override;
    void Discover();

    /// A designer's aid.
    void AddOrRemoveFromSelectedCards();

private:
    bool showTag = true;
    Color tooltipColor = Color::White();
};

// These kinds are marks: the card and the shop only ask whether they are there.

class WildSuit final : public CardModifier {};
class CannotBeSold final : public CardModifier {};
class DisableScoringForCardModifier final : public CardModifier, public IDisableCardScoring {};
/// Taken off a card when it is bought.
class ShopOnlyModifier final : public CardModifier {};

/// Rules may single out face cards, so they are told when a card becomes one or stops being one.
class FaceCard final : public CardModifier {
public:
    void Apply(const Ref<Card>& card) const override;
    void Remove(const Ref<Card>& card) const override;
};

/// Makes room in the row that holds the card.
class CardHolderLimitModifier final : public CardModifier, public ICardHolderLimitModifier {
public:
    int countModifier = 1;

    static void Describe(Schema<CardHolderLimitModifier>& type);
    int CountModifier() const override { return countModifier; }
};

/// Has no effect; `CardHolderLimitModifier` is the kind that makes room.
class OLDJokerCountModifier final : public CardModifier {
public:
    BaseAndMultiplier CountModifier;

    static void Describe(Schema<OLDJokerCountModifier>& type);
};
