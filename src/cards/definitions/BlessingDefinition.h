#pragma once

#include "cards/definitions/CardDefinition.h"
#include "cards/rules/ModifyMatchValues.h"

class ShopUI;

/// A card that is bought once and changes the rest of the run.
class BlessingDefinition final : public CardDefinition, public AuthoredDescription {
public:
    /// It is offered only while that one is active.
    Ref<BlessingDefinition> Prerequisite;
    ModifyMatchValues MatchValueModifications;
    std::vector<Inline<ValueModifier<ShopUI>>> ShopModifications;
    std::vector<Inline<ValueModifier<GameManager>>> GameValueModifications;

    static void Describe(Schema<BlessingDefinition>& type);

    void OnAquire(const Ref<GameManager>& gameManager) const;
    void DoEffectAtStartOfMatch(const Ref<MatchManager>& matchManager) const;
};
