#pragma once

#include <vector>

#include "engine/serialization/Schema.h"

class CardDefinition;
class CardDefinitionList;
class GameManager;

/// Draws the definition of a card that is to be created; none when there is nothing to draw from.
class CardDefinitionSource : public Polymorphic {
public:
    virtual Ref<CardDefinition> GetDefinition(const Ref<GameManager>& game) const = 0;
};

/// A yes-or-no test on a card's definition.
class CardDefinitionCriteria : public Polymorphic {
public:
    virtual bool IsMet(const Ref<CardDefinition>& definition, const Ref<GameManager>& game) const = 0;
};

class FromAvailableJokers final : public CardDefinitionSource {
public:
    Ref<CardDefinition> GetDefinition(const Ref<GameManager>& game) const override;
};

class FromListDataAsset final : public CardDefinitionSource {
public:
    Ref<CardDefinitionList> List;
    Inline<CardDefinitionCriteria> Filter;
    /// Leaves out what the run may not offer: locked cards, and those that the player holds.
    bool FilterAllowedCards = true;

    static void Describe(Schema<FromListDataAsset>& type);
    Ref<CardDefinition> GetDefinition(const Ref<GameManager>& game) const override;
};

class RandomPlayingCard final : public CardDefinitionSource {
public:
    Ref<CardDefinition> GetDefinition(const Ref<GameManager>& game) const override;
};

class MultipleCardDefinitionCriteria final : public CardDefinitionCriteria {
public:
    std::vector<Inline<CardDefinitionCriteria>> AllMustPass;

    static void Describe(Schema<MultipleCardDefinitionCriteria>& type);
    bool IsMet(const Ref<CardDefinition>& definition, const Ref<GameManager>& game) const override;
};

class RarityCritera final : public CardDefinitionCriteria {
public:
    std::vector<int> AllowedRarities;

    static void Describe(Schema<RarityCritera>& type);
    bool IsMet(const Ref<CardDefinition>& definition, const Ref<GameManager>& game) const override;
};
