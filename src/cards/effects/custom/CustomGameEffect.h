#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cards/definitions/IAdditionalSubTooltips.h"
#include "utilities/ChoosableElement.h"
#include "utilities/ValueModification.h"
#include "utilities/WeightedList.h"

class Card;
class CardDefinitionSource;
class CardSource;
class CustomCardEffect;
class EnhancementSettings;
class GameManager;

/// One thing that a spell, a modifier or a card effect does to the run, at once. `source` is the card that carries it.
class CustomGameEffect : public Polymorphic {
public:
    virtual void DoEffect(const Ref<GameManager>& game, const Ref<Card>& source) const = 0;
    /// What the effect adds to its spell's description, if anything. `game` is empty in the collection.
    virtual std::optional<std::string> HasCustomDescription(const Ref<GameManager>&) const { return {}; }
};

/// Does the same to every card of a source.
class AffectCards final : public CustomGameEffect, public IAdditionalSubTooltips {
public:
    Inline<CardSource> CardList;
    Inline<CustomCardEffect> Effect;

    static void Describe(Schema<AffectCards>& type);
    void DoEffect(const Ref<GameManager>& game, const Ref<Card>& source) const override;
    std::vector<Ref<ITooltipTag>> GetAdditionalTooltipTags() const override;
};

/// Pairs the cards of a source with a list of effects. When that runs out it starts over, or its last one repeats.
class AffectEachCardDifferently final : public CustomGameEffect {
public:
    Inline<CardSource> CardList;
    std::vector<Inline<CustomCardEffect>> Effects;
    bool LoopEffectsList = false;

    static void Describe(Schema<AffectEachCardDifferently>& type);
    void DoEffect(const Ref<GameManager>& game, const Ref<Card>& source) const override;
};

/// Gives the player new cards. `MaxAmount` is exclusive, unless it equals `MinAmount`.
class CreateCard final : public CustomGameEffect {
public:
    Inline<class CardDefinitionSource> CardDefinitionSource;
    int MinAmount = 1;
    int MaxAmount = 1;
    Ref<class EnhancementSettings> EnhancementSettings;
    bool RequiresSpaceInHolder = true;
    bool IgnoreUseOnBuy = true;
    bool CanAddToHand = true;

    static void Describe(Schema<CreateCard>& type);
    void DoEffect(const Ref<GameManager>& game, const Ref<Card>& source) const override;
};

class ModifyGameManagerValues final : public CustomGameEffect {
public:
    std::vector<Inline<ValueModifier<GameManager>>> ModifyGameValues;

    static void Describe(Schema<ModifyGameManagerValues>& type);
    void DoEffect(const Ref<GameManager>& game, const Ref<Card>& source) const override;
};

class RandomGameEffect final : public CustomGameEffect {
public:
    WeightedList<ChoosableElement<CustomGameEffect>> PossibleEffects;

    static void Describe(Schema<RandomGameEffect>& type);
    void DoEffect(const Ref<GameManager>& game, const Ref<Card>& source) const override;
    std::optional<std::string> HasCustomDescription(const Ref<GameManager>& game) const override;
};

/// Casts the last recorded spell again, on what is selected now.
class RepeatLastUsedSpellEffect final : public CustomGameEffect {
public:
    void DoEffect(const Ref<GameManager>& game, const Ref<Card>& source) const override;
    std::optional<std::string> HasCustomDescription(const Ref<GameManager>& game) const override;
};
