#pragma once

#include <vector>

#include "cards/hands/PlayedHandCriteria.h"

class CardCriteria;
class HandCriteria;

/// A condition that some count lies within two authored bounds, both included.
template <class Family, int DefaultLeast, int DefaultMost>
class CountMustBe : public Family {
public:
    int MoreThanOrEqualTo = DefaultLeast;
    int LessThanOrEqualTo = DefaultMost;

    static void Describe(Schema<CountMustBe>& type) {
        type.Field("MoreThanOrEqualTo", &CountMustBe::MoreThanOrEqualTo);
        type.Field("LessThanOrEqualTo", &CountMustBe::LessThanOrEqualTo);
    }

protected:
    bool Allows(std::ptrdiff_t count) const { return MoreThanOrEqualTo <= count && count <= LessThanOrEqualTo; }
};

class DiscardsRemainingMustBe final : public CountMustBe<PlayedHandCriteria, 0, 5> {
    bool IsMet(const Ref<MatchManager>& match, const CardList&) const override;
};

class PlaysRemainingMustBe final : public CountMustBe<PlayedHandCriteria, 0, 5> {
    bool IsMet(const Ref<MatchManager>& match, const CardList&) const override;
};

class TotalDiscardsMustBe final : public CountMustBe<PlayedHandCriteria, 1, 1> {
    bool IsMet(const Ref<MatchManager>& match, const CardList&) const override;
};

class TotalPlaysMustBe final : public CountMustBe<PlayedHandCriteria, 1, 1> {
    bool IsMet(const Ref<MatchManager>& match, const CardList&) const override;
};

/// The number of cards played.
class HandCountMustBe final : public CountMustBe<PlayedCardsCriteria, 0, 5> {
    bool IsMet(const Ref<MatchManager>&, const CardList& cards) const override { return Allows(std::ssize(cards)); }
};

/// Each criterion is asked about the cards that the one before it left.
class AllCriteriaMustBeMet final : public PlayedCardsCriteria {
public:
    std::vector<Inline<PlayedHandCriteria>> Criteria;
    /// Where the matching cards are asked for, every criterion sees all the cards, and all of them match.
    bool IgnoreFilters = false;

    static void Describe(Schema<AllCriteriaMustBeMet>& type);

private:
    bool IsMet(const Ref<MatchManager>& match, const CardList& cards) const override;
    bool Narrow(const Ref<MatchManager>& match, CardList& cards) const override;
    bool Chain(const Ref<MatchManager>& match, CardList& cards) const;
};

class CustomAllCardsMust final : public PlayedCardsCriteria {
public:
    Inline<CardCriteria> AllCardsMust;

    static void Describe(Schema<CustomAllCardsMust>& type);

private:
    bool IsMet(const Ref<MatchManager>&, const CardList& cards) const override;
};

/// A condition that is met by picking out some of the cards. With `FilterCards` only those match.
class PickingCriteria : public PlayedCardsCriteria {
public:
    bool FilterCards;

    static void Describe(Schema<PickingCriteria>& type) { type.Field("FilterCards", &PickingCriteria::FilterCards); }

protected:
    explicit PickingCriteria(bool filterByDefault) : FilterCards(filterByDefault) {}

private:
    virtual bool Pick(const Ref<MatchManager>& match, const CardList& cards, CardList& picked) const = 0;

    bool IsMet(const Ref<MatchManager>& match, const CardList& cards) const final;
    bool Narrow(const Ref<MatchManager>& match, CardList& cards) const final;
};

class CustomOneCardMust final : public PickingCriteria {
public:
    Inline<CardCriteria> AtLeastOneCardMust;
    int MinNumberOfCards = 1;

    CustomOneCardMust() : PickingCriteria(false) {}
    static void Describe(Schema<CustomOneCardMust>& type);

private:
    bool Pick(const Ref<MatchManager>&, const CardList& cards, CardList& picked) const override;
};

/// The cards count as one of these poker hands, and as no better one. An empty list always holds.
class HandMustBe final : public PickingCriteria {
public:
    std::vector<Ref<HandCriteria>> OneOfThese;

    HandMustBe() : PickingCriteria(true) {}
    static void Describe(Schema<HandMustBe>& type);

private:
    bool Pick(const Ref<MatchManager>& match, const CardList& cards, CardList& picked) const override;
};

/// One of these poker hands is among the cards, as a pair is in a full house. An empty list always holds.
class HandMustContain final : public PickingCriteria {
public:
    std::vector<Ref<HandCriteria>> AtLeastOne;

    HandMustContain() : PickingCriteria(false) {}
    static void Describe(Schema<HandMustContain>& type);

private:
    bool Pick(const Ref<MatchManager>&, const CardList& cards, CardList& picked) const override;
};

/// The number of cards that score in the current hand.
class XCardsScored final : public PickingCriteria {
public:
    int MinCount = 0;
    int MaxCount = 5;

    XCardsScored() : PickingCriteria(true) {}
    static void Describe(Schema<XCardsScored>& type);

private:
    bool Pick(const Ref<MatchManager>& match, const CardList& cards, CardList& picked) const override;
};
