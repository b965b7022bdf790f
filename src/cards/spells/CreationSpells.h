#pragma once

#include "cards/spells/SpellDefinition.h"
#include "utilities/WeightedList.h"

class EnhancementSettings;

/// Gives random jokers, as far as there is room for them.
class CreateJokerSpell final : public SpellDefinition {
public:
    int NumberOfCards = 1;
    /// When set, the difficulty's own settings are used in its place if it has any.
    Ref<class EnhancementSettings> EnhancementSettings;

    static void Describe(Schema<CreateJokerSpell>& type);
    bool CanUse(const Ref<Card>& card, const Ref<GameManager>& game) const override;

private:
    void Cast(const Ref<Card>& card, const Ref<GameManager>& game) const override;
};

/// Adds playing cards to the deck, by way of the hand during a match.
class CreatePlayingCardSpell final : public SpellDefinition {
public:
    int NumberOfCards = 2;
    WeightedList<Ref<CardDefinition>> PossibleCards;
    Ref<class EnhancementSettings> EnhancementSettings;
    bool IgnoreUseOnBuy = true;

    static void Describe(Schema<CreatePlayingCardSpell>& type);
    void OnEdited() override;

private:
    void Cast(const Ref<Card>& card, const Ref<GameManager>& game) const override;
};
