/*
 * Declares a spell whose conditions and results are both data: the criteria decide whether it can
 * be used, while the effects do the work and extend the texts.
 */
#pragma once

#include "cards/definitions/IAdditionalSubTooltips.h"
#include "cards/spells/SpellDefinition.h"

class CanUseConsumableCriteria;
class CustomGameEffect;

/// A spell that content puts together from custom effects.
class CustomEffectSpell final : public SpellDefinition, public IAdditionalSubTooltips {
public:
    // Optional: left empty, it sets no condition beyond those of the base.
    Inline<CanUseConsumableCriteria> CanUseCriteria;
    // Their order counts, since they are carried out and described from first to last.
    std::vector<Inline<CustomGameEffect>> effects;

    static void Describe(Schema<CustomEffectSpell>& type);
    bool CanUse(const Ref<Card>& card, const Ref<GameManager>& game) const override;

    bool IsDynamic() const override { return true; }
    std::string GetDynamicDescription(const Ref<GameManager>& game) const override;
    std::vector<Ref<ITooltipTag>> GetAdditionalTooltipTags() const override;

private:
    void Cast(const Ref<Card>& card, const Ref<GameManager>& game) const override;
};
