/*
 * Runs a spell from a list of effects: the list supplies the extra lines of the description, the
 * extra tooltips and the work of the cast, read in the same order each time. Using the spell takes
 * the consent of the base definition and, where there are any, of the criteria.
 */
#include "cards/spells/CustomEffectSpell.h"

#include <algorithm>
#include <iterator>

#include "cards/effects/custom/CustomGameEffect.h"
#include "cards/spells/CanUseConsumableCriteria.h"

void CustomEffectSpell::Describe(Schema<CustomEffectSpell>& type) {
    type.Base<SpellDefinition>();
    type.Field("CanUseCriteria", &CustomEffectSpell::CanUseCriteria);
    type.Field("effects", &CustomEffectSpell::effects);
}

bool CustomEffectSpell::CanUse(const Ref<Card>& card, const Ref<GameManager>& game) const {
    return SpellDefinition::CanUse(card, game) && (!CanUseCriteria || CanUseCriteria->CanUse(card, game));
}

std::string CustomEffectSpell::GetDynamicDescription(const Ref<GameManager>& game) const {
    std::string text = Description();
    // An effect without a line adds nothing, not even an empty line, so with no such lines the
    // text is just Description().
    for (const auto& effect : effects)
        if (const auto line = effect->HasCustomDescription(game)) text += "\n" + *line;
    return text;
}

std::vector<Ref<ITooltipTag>> CustomEffectSpell::GetAdditionalTooltipTags() const {
    std::vector<Ref<ITooltipTag>> tags;
    // Effects that do not implement IAdditionalSubTooltips are passed over.
    for (const auto& effect : effects)
        if (const auto* explained = dynamic_cast<const IAdditionalSubTooltips*>(effect.get()))
            std::ranges::copy(explained->GetAdditionalTooltipTags(), std::back_inserter(tags));
    return tags;
}

void CustomEffectSpell::Cast(const Ref<Card>& card, const Ref<GameManager>& game) const {
    for (const auto& effect : effects) effect->DoEffect(game, card);
}
