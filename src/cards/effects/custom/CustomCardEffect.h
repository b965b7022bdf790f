/*
 * Declares the changes that a custom effect can make to a card, all behind one `AffectCard` call.
 * The objects hold only settings, and the call is const, so one effect can serve many cards in
 * turn without carrying anything over. Some settings are effects themselves, which lets a copy be
 * altered further or an effect be chosen at random.
 */
#pragma once

#include <vector>

#include "cards/definitions/IAdditionalSubTooltips.h"
#include "utilities/ChoosableElement.h"
#include "utilities/ValueModification.h"
#include "utilities/WeightedList.h"

class Card;
class CardModifier;
class GameManager;
class Suit;

/// Something that a custom effect does to each of its cards. `source` is the card that carries the effect.
class CustomCardEffect : public Polymorphic {
public:
    // Called once for each card. `source` may matter even when it is not the card being changed:
    // rank and suit changes pass its name along with the new data.
    virtual void AffectCard(const Ref<GameManager>& game, const Ref<Card>& source,
                            const Ref<Card>& cardToAffect) const = 0;
};

class AddModifier final : public CustomCardEffect, public IAdditionalSubTooltips {
public:
    bool ShowSubTooltipsForModifiers = true;
    // One entry is drawn for each affected card; the list is not applied as a whole.
    WeightedList<Ref<CardModifier>> Modifier;
    bool triggerVisual = true;

    static void Describe(Schema<AddModifier>& type);
    void AffectCard(const Ref<GameManager>& game, const Ref<Card>& source,
                    const Ref<Card>& cardToAffect) const override;
    std::vector<Ref<ITooltipTag>> GetAdditionalTooltipTags() const override;
};

// Hands the card to the game for removal and does not touch its row directly.
class DestroyCardEffect final : public CustomCardEffect {
public:
    void AffectCard(const Ref<GameManager>& game, const Ref<Card>& source,
                    const Ref<Card>& cardToAffect) const override;
};

class Duplicate final : public CustomCardEffect {
public:
    // Optional. When empty, the copy gets no further change.
    Inline<CustomCardEffect> ApplyEffectToDuplicatedCard;
    bool IgnoreUseOnBuy = true;

    static void Describe(Schema<Duplicate>& type);
    void AffectCard(const Ref<GameManager>& game, const Ref<Card>& source,
                    const Ref<Card>& cardToAffect) const override;
};

class ModifyRankEffect final : public CustomCardEffect {
public:
    // Receives the current rank and returns the wanted one, which may lie outside the legal range.
    Inline<IntModification> RankModification;
    // When on, a rank past either end continues from the other end; when off, it stops at the
    // nearer end.
    bool CanWrap = true;
    bool triggerVisual = true;

    static void Describe(Schema<ModifyRankEffect>& type);
    void AffectCard(const Ref<GameManager>& game, const Ref<Card>& source,
                    const Ref<Card>& cardToAffect) const override;
};

class ModifySuitEffect final : public CustomCardEffect {
public:
    // Required by the schema, since the effect passes it on without a test.
    Ref<Suit> NewSuit;
    bool triggerVisual = true;

    static void Describe(Schema<ModifySuitEffect>& type);
    void AffectCard(const Ref<GameManager>& game, const Ref<Card>& source,
                    const Ref<Card>& cardToAffect) const override;
};

/// Draws one of several effects anew for each card.
class RandomEffect final : public CustomCardEffect {
public:
    WeightedList<ChoosableElement<CustomCardEffect>> PossibleEffects;

    static void Describe(Schema<RandomEffect>& type);
    void AffectCard(const Ref<GameManager>& game, const Ref<Card>& source,
                    const Ref<Card>& cardToAffect) const override;
};

class RemoveModifier final : public CustomCardEffect {
public:
    // Each of these is taken off in turn, unlike `AddModifier`, which draws a single one.
    std::vector<Ref<CardModifier>> ModifiersToRemove;
    bool triggerVisual = true;

    static void Describe(Schema<RemoveModifier>& type);
    void AffectCard(const Ref<GameManager>& game, const Ref<Card>& source,
                    const Ref<Card>& cardToAffect) const override;
};
