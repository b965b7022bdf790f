#pragma once

#include "cards/definitions/ConsumableCardDefinition.h"

/// A consumable that works on the run's cards, and that another spell may repeat.
class SpellDefinition : public ConsumableCardDefinition {
public:
    /// Off for a spell that repeats the last one, which would otherwise take its place.
    bool RecordsAsLastUsed = true;

    static void Describe(Schema<SpellDefinition>& type);

    /// Spends `card`, which is the spell's own or that of a spell that repeats it, and casts the spell.
    void Consume(const Ref<Card>& card, const Ref<GameManager>& game) final;
    bool IsBeingCast() const { return beingCast; }

private:
    virtual void Cast(const Ref<Card>& card, const Ref<GameManager>& game) const = 0;

    bool beingCast = false;
};
