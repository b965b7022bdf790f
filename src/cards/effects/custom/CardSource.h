#pragma once

#include "cards/effects/custom/CardSequence.h"
#include "engine/serialization/Schema.h"

class CardCriteria;
class GameManager;

/// Says which of the run's cards a custom effect works on.
class CardSource : public Polymorphic {
public:
    virtual CardSequence GetCards(const Ref<GameManager>& game) const = 0;
};

/// One step that narrows or reorders the cards of a source.
class CardFilter : public Polymorphic {
public:
    virtual CardSequence Filter(const Ref<GameManager>& game, CardSequence cards) const = 0;
};

/// The draw pile, which between matches is the whole deck.
class Deck final : public CardSource {
public:
    CardSequence GetCards(const Ref<GameManager>& game) const override;
};

class Hand final : public CardSource {
public:
    CardSequence GetCards(const Ref<GameManager>& game) const override;
};

class Jokers final : public CardSource {
public:
    CardSequence GetCards(const Ref<GameManager>& game) const override;
};

/// Another source, passed through each filter in turn.
class Filtered final : public CardSource {
public:
    Inline<CardSource> CardList;
    std::vector<Inline<CardFilter>> Filters;

    static void Describe(Schema<Filtered>& type);
    CardSequence GetCards(const Ref<GameManager>& game) const override;
};

/// Keeps the first few cards. `MaxAmount` is exclusive, unless it equals `MinAmount`.
class ChooseNumberOfCards final : public CardFilter {
public:
    int MinAmount = 1;
    int MaxAmount = 1;

    static void Describe(Schema<ChooseNumberOfCards>& type);
    CardSequence Filter(const Ref<GameManager>& game, CardSequence cards) const override;
};

class CriteriaFilter final : public CardFilter {
public:
    Inline<CardCriteria> Criteria;

    static void Describe(Schema<CriteriaFilter>& type);
    CardSequence Filter(const Ref<GameManager>& game, CardSequence cards) const override;
};

class Randomize final : public CardFilter {
public:
    CardSequence Filter(const Ref<GameManager>& game, CardSequence cards) const override;
};

class SelectedCardsOnly final : public CardFilter {
public:
    CardSequence Filter(const Ref<GameManager>& game, CardSequence cards) const override;
};
