#pragma once

#include <vector>

#include "cards/rules/AddCardModifier.h"
#include "cards/rules/ModifyMatchValues.h"
#include "cards/rules/ModifyScoringEffect.h"

/// The three lists of rules that a deck, a difficulty, a gambit or a perk brings. Its `Describe` calls `DescribeRules`.
class RuleSet {
public:
    std::vector<AddCardModifier> CardModifiers;
    std::vector<ModifyMatchValues> MatchValueModifications;
    std::vector<Inline<ModifyScoringEffect>> ScoringModifiers;

protected:
    template <class T>
    static void DescribeRules(Schema<T>& type) {
        type.Field("CardModifiers", &RuleSet::CardModifiers);
        type.Field("MatchValueModifications", &RuleSet::MatchValueModifications);
        type.Field("ScoringModifiers", &RuleSet::ScoringModifiers);
    }
};
