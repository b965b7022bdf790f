/*
 * Pairs a localized name with a colour and offers both as a tooltip chip, which is always shown.
 */
#pragma once

#include "cards/definitions/ITooltipTag.h"
#include "engine/localization/LocalizedString.h"
#include "utilities/DataAssetWithID.h"

/// How rare a card is, as its tooltip shows it.
class Rarity final : public DataAssetWithID<Rarity>, public virtual ITooltipTag {
public:
    LocalizedString name;
    Color color = Color::White();

    static void Describe(Schema<Rarity>& type);

    std::string Name() const;

    bool ShowTag() const override { return true; }
    std::string TooltipTagName() const override { return Name(); }
    Color TooltipTagColor() const override { return color; }
    // Empty, so the chip has no text of its own to explain the rarity.
    std::string TagDescription() const override { return {}; }
};
