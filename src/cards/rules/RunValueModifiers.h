#pragma once

#include "cards/rules/WholeNumberModifier.h"
#include "utilities/WeightedList.h"

class CardDefinition;
class CardDefinitionList;
class GameManager;

// Changes to the run. None of them is ever undone.

/// Raises what every hand starts from, by a fixed amount or by that much for each round reached.
class AddBaseScoreAndMultiplierPermenant final : public ValueModifier<GameManager> {
public:
    int BaseScore = 0;
    float BaseMultiplier = 0;
    float BonusMultiplier = 0;
    bool PerRound = false;

    static void Describe(Schema<AddBaseScoreAndMultiplierPermenant>& type);
    void DoModification(const Ref<GameManager>& game) const override;
    std::string ToString() const override;
};

class EnableBossBlindRerolls final : public ValueModifier<GameManager> {
public:
    void DoModification(const Ref<GameManager>& game) const override;
};

class InterestCap final : public WholeNumberModifier<GameManager> {
public:
    static void Describe(Schema<InterestCap>& type) { DescribeAs("InterestCapModification", type); }
    void DoModification(const Ref<GameManager>& game) const override;
};

class ModifyConsumableSlotCount final : public ValueModifier<GameManager> {
public:
    int AdditionalConsumableSlots = 1;

    static void Describe(Schema<ModifyConsumableSlotCount>& type);
    void DoModification(const Ref<GameManager>& game) const override;
    std::string ToString() const override;
};

class ModifyJokerSlotCount final : public ValueModifier<GameManager> {
public:
    int AdditionalJokerSlots = 1;

    static void Describe(Schema<ModifyJokerSlotCount>& type);
    void DoModification(const Ref<GameManager>& game) const override;
    std::string ToString() const override;
};

class SetNewAnteHealPercent final : public ValueModifier<GameManager> {
public:
    float HealPercentEachAnte = 1;

    static void Describe(Schema<SetNewAnteHealPercent>& type);
    void DoModification(const Ref<GameManager>& game) const override;
    std::string ToString() const override;
};

/// Records extra entries for a list of the catalogue. They count only where the offer filter is told the list.
class AddCardDropRates final : public ValueModifier<GameManager> {
public:
    Ref<CardDefinitionList> ListToAmmend;
    WeightedList<Ref<CardDefinition>> CardDropsToAdd;

    static void Describe(Schema<AddCardDropRates>& type);
    void DoModification(const Ref<GameManager>& game) const override;
};

/// Changes the plays of every later match, and those that are left in a running one.
class ModifyMaxPlaysPermenant final : public WholeNumberModifier<GameManager> {
public:
    void DoModification(const Ref<GameManager>& game) const override;
};

class ModifyMoney final : public WholeNumberModifier<GameManager> {
public:
    void DoModification(const Ref<GameManager>& game) const override;
};

/// Not clamped: health may go above the maximum, or below zero.
class ModifyPlayerHealth final : public WholeNumberModifier<GameManager> {
public:
    void DoModification(const Ref<GameManager>& game) const override;
};
