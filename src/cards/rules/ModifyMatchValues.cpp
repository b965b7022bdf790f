/*
 * Runs the modifiers on the match in list order, so a later one works on the value an earlier one
 * left.
 */
#include "cards/rules/ModifyMatchValues.h"

void ModifyMatchValues::Describe(Schema<ModifyMatchValues>& type) {
    type.Field("valueModifiers", &ModifyMatchValues::valueModifiers);
}

void ModifyMatchValues::DoEffectAtStartOfMatch(const Ref<MatchManager>& match) const {
    for (const auto& modifier : valueModifiers) modifier->DoModification(match);
}
