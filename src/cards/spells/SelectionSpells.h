/*
 * Holds the spells that act on the hand's selection. SelectionSpell seals CanUse and Cast with
 * final, so a derived spell cannot bypass the checks on the selection. What it supplies is CastOn,
 * called once for each target, and it may narrow the choice of targets through NeedsPlayingCards.
 */
#pragma once

#include "cards/definitions/IAdditionalSubTooltips.h"
#include "cards/spells/SpellDefinition.h"
#include "utilities/WeightedList.h"

/// A spell that is cast on each of a few cards selected in the hand.
class SelectionSpell : public SpellDefinition {
public:
    int NumberOfCards = 2;

    static void Describe(Schema<SelectionSpell>& type);
    bool CanUse(const Ref<Card>& card, const Ref<GameManager>& game) const final;

private:
    void Cast(const Ref<Card>& card, const Ref<GameManager>& game) const final;

    // Answering true makes CanUse refuse the whole selection if even one card in it is not a
    // playing card.
    virtual bool NeedsPlayingCards() const { return false; }
    // `spell` is the card being spent, not one of the targets.
    virtual void CastOn(const Ref<Card>& target, const Ref<Card>& spell, const Ref<GameManager>& game) const = 0;
};

/// Gives each card a modifier, drawn anew for each.
class AddCardModifierSpell final : public SelectionSpell, public IAdditionalSubTooltips {
public:
    WeightedList<Ref<CardModifier>> ModifiersToAdd;
    bool ShowSubTooltipsForModifiers = true;

    static void Describe(Schema<AddCardModifierSpell>& type);
    std::vector<Ref<ITooltipTag>> GetAdditionalTooltipTags() const override;

private:
    void CastOn(const Ref<Card>& target, const Ref<Card>& spell, const Ref<GameManager>& game) const override;
};

class ChangeSuitSpell final : public SelectionSpell {
public:
    Ref<Suit> NewSuit;

    // Replaces the base's default of 2; SelectionSpell::Describe still exposes the field to
    // content.
    ChangeSuitSpell() { NumberOfCards = 3; }
    static void Describe(Schema<ChangeSuitSpell>& type);

private:
    bool NeedsPlayingCards() const override { return true; }
    void CastOn(const Ref<Card>& target, const Ref<Card>& spell, const Ref<GameManager>& game) const override;
};

// Destroys its targets. NeedsPlayingCards stays false, so the kind of the selected cards does not
// matter.
class DestroyCardSpell final : public SelectionSpell {
    void CastOn(const Ref<Card>& target, const Ref<Card>& spell, const Ref<GameManager>& game) const override;
};

class ModifyCardRankSpell final : public SelectionSpell {
public:
    // Added to the rank of each target, so a negative number lowers it.
    int RankModifier = 1;
    bool CanWrap = true;

    static void Describe(Schema<ModifyCardRankSpell>& type);

private:
    bool NeedsPlayingCards() const override { return true; }
    void CastOn(const Ref<Card>& target, const Ref<Card>& spell, const Ref<GameManager>& game) const override;
};
