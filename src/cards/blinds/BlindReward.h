#pragma once

#include <string>

#include "engine/localization/LocalizedString.h"
#include "engine/serialization/Schema.h"

class MatchManager;

/// One line of the money that a won match pays.
class BlindReward : public Polymorphic {
public:
    LocalizedString _name;
    std::string oldName;

    static void Describe(Schema<BlindReward>& type);

    virtual std::string Name() const;
    virtual int CalculateReward(const Ref<MatchManager>& matchManager) const = 0;
};

/// Pays a fixed sum.
class FlatMoneyBlindReward final : public BlindReward {
public:
    int MoneyReward = 0;

    static void Describe(Schema<FlatMoneyBlindReward>& type);
    int CalculateReward(const Ref<MatchManager>&) const override { return MoneyReward; }
};

/// Pays for each play that was not needed.
class MoneyPerPlayRemaining final : public BlindReward {
public:
    int MoneyPerPlay = 0;

    static void Describe(Schema<MoneyPerPlayRemaining>& type);
    int CalculateReward(const Ref<MatchManager>& matchManager) const override;
};

/// Pays a share of the money in the purse, up to the run's interest cap.
class InterestBlindReward final : public BlindReward {
public:
    float InterestAmount = 0;
    bool CanBeNegative = false;

    InterestBlindReward();

    static void Describe(Schema<InterestBlindReward>& type);
    int CalculateReward(const Ref<MatchManager>& matchManager) const override;
};
