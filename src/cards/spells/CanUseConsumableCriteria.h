/*
 * Declares the conditions that decide whether a spell can be used. They share one `const`
 * question, `CanUse`, so a spell can hold any of them without knowing its kind, and
 * `MultipleConsumableCriteria` can nest them.
 */
#pragma once

#include <limits>
#include <vector>

#include "engine/serialization/Schema.h"

class Card;
class CardSource;
class GameManager;

/// A condition on using a spell. It is asked every frame, so it must not draw random numbers.
class CanUseConsumableCriteria : public Polymorphic {
public:
    virtual bool CanUse(const Ref<Card>& card, const Ref<GameManager>& game) const = 0;
};

class CardListCountRequirements final : public CanUseConsumableCriteria {
public:
    Inline<CardSource> CardList;
    int MinCount = 1;
    // In effect no upper limit until one is authored.
    int MaxCount = std::numeric_limits<int>::max();

    static void Describe(Schema<CardListCountRequirements>& type);
    bool CanUse(const Ref<Card>& card, const Ref<GameManager>& game) const override;
};

class IsInMatch final : public CanUseConsumableCriteria {
public:
    bool CanUse(const Ref<Card>& card, const Ref<GameManager>& game) const override;
};

class LastUsedSpellIsUsable final : public CanUseConsumableCriteria {
public:
    bool CanUse(const Ref<Card>& card, const Ref<GameManager>& game) const override;

private:
    // Raised while the last used spell is being asked. It is `mutable` because `CanUse` is
    // `const`, and it belongs to this one condition object, so it catches a question that comes
    // back to the same object.
    mutable bool asking = false;
};

class MultipleConsumableCriteria final : public CanUseConsumableCriteria {
public:
    // All have to hold. An either-or choice cannot be expressed with this list.
    std::vector<Inline<CanUseConsumableCriteria>> AllMustBeMet;

    static void Describe(Schema<MultipleConsumableCriteria>& type);
    bool CanUse(const Ref<Card>& card, const Ref<GameManager>& game) const override;
};
