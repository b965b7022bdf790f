#pragma once

#include <vector>

#include "cards/CardList.h"
#include "engine/serialization/Schema.h"

class CardModifier;
class Suit;

/// A yes-or-no test on one card.
class CardCriteria : public Polymorphic {
public:
    virtual bool IsMet(const Ref<Card>& card) const = 0;
};

/// For the fields where leaving the test out means "any card".
inline bool IsAbsentOrMet(const Inline<CardCriteria>& criteria, const Ref<Card>& card) {
    return !criteria || criteria->IsMet(card);
}

int CountMatching(const Inline<CardCriteria>& criteria, const CardList& cards);

class CardHasModifier final : public CardCriteria {
public:
    std::vector<Ref<CardModifier>> oneOfTheseModifiers;

    static void Describe(Schema<CardHasModifier>& type);
    bool IsMet(const Ref<Card>& card) const override;
};

/// The card has some modifier of a class: any edition, any seal.
class CardHasUniqueModifierType final : public CardCriteria {
public:
    std::vector<int> oneOfTheseUniqueModifierTypes;

    static void Describe(Schema<CardHasUniqueModifierType>& type);
    bool IsMet(const Ref<Card>& card) const override;
};

class IsFaceCard final : public CardCriteria {
public:
    bool IsMet(const Ref<Card>& card) const override;
};

class Not final : public CardCriteria {
public:
    Inline<CardCriteria> criteriaNotMet;

    static void Describe(Schema<Not>& type);
    bool IsMet(const Ref<Card>& card) const override { return !criteriaNotMet->IsMet(card); }
};

class OneOfCardCriteria final : public CardCriteria {
public:
    std::vector<Inline<CardCriteria>> oneCriteriaMet;

    static void Describe(Schema<OneOfCardCriteria>& type);
    bool IsMet(const Ref<Card>& card) const override;
};

class RankIs final : public CardCriteria {
public:
    std::vector<int> oneOfTheseRanks;

    static void Describe(Schema<RankIs>& type);
    bool IsMet(const Ref<Card>& card) const override;
};

/// A wild card has every suit, unless it has none at all.
class SuitIs final : public CardCriteria {
public:
    std::vector<Ref<Suit>> oneOfTheseSuits;

    static void Describe(Schema<SuitIs>& type);
    bool IsMet(const Ref<Card>& card) const override;
};
