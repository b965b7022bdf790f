#pragma once

#include "engine/assets/Asset.h"
#include "utilities/WeightedList.h"

class Card;
class CardModifier;

/// The odds of the modifiers that a newly offered card may carry. An empty entry stands for none.
class EnhancementSettings final : public Asset {
public:
    WeightedList<Ref<CardModifier>> CardEnhancement;
    WeightedList<Ref<CardModifier>> JokerEditions;
    WeightedList<Ref<CardModifier>> CardEditions;
    WeightedList<Ref<CardModifier>> CardSeals;
    /// Has `check-content` run `TestJokerEnhancements`.
    bool test = false;

    static void Describe(Schema<EnhancementSettings>& type);

    void ModifyCard(const Ref<Card>& card) const;

    void OnEdited() override;
    /// Logs how often each joker edition comes up in many draws.
    void TestJokerEnhancements() const;
};
