/*
 * Works out the separate sums that a won match pays and describes the reward types to the schema.
 * The sums are computed from the match passed in, which must not be null, and interest reaches the
 * run's money through it.
 */
#include "cards/blinds/BlindReward.h"

#include "run/GameManager.h"
#include "run/match/MatchManager.h"

void BlindReward::Describe(Schema<BlindReward>& type) {
    type.Field("_name", &BlindReward::_name);
    type.Field("oldName", &BlindReward::oldName);
}

// The localized name wins; oldName is the fallback when none is set.
std::string BlindReward::Name() const { return _name.IsEmpty() ? oldName : _name.Text(); }

void FlatMoneyBlindReward::Describe(Schema<FlatMoneyBlindReward>& type) {
    type.Base<BlindReward>();
    type.Field("MoneyReward", &FlatMoneyBlindReward::MoneyReward);
}

void MoneyPerPlayRemaining::Describe(Schema<MoneyPerPlayRemaining>& type) {
    type.Base<BlindReward>();
    type.Field("MoneyPerPlay", &MoneyPerPlayRemaining::MoneyPerPlay);
}

int MoneyPerPlayRemaining::CalculateReward(const Ref<MatchManager>& matchManager) const {
    // Multiplied as double, where the product of two ints cannot overflow.
    return ToInt(static_cast<double>(MoneyPerPlay) * matchManager->PlaysLeft());
}

InterestBlindReward::InterestBlindReward() { _name = LocalizedString("UI", "blindReward_interest"); }

void InterestBlindReward::Describe(Schema<InterestBlindReward>& type) {
    type.Base<BlindReward>();
    type.Field("InterestAmount", &InterestBlindReward::InterestAmount);
    type.Field("CanBeNegative", &InterestBlindReward::CanBeNegative);
}

int InterestBlindReward::CalculateReward(const Ref<MatchManager>& matchManager) const {
    const GameManager& run = *matchManager->GameManager();
    const int interest = FloorToInt(InterestAmount * static_cast<float>(run.Money()));
    // With a share of 0.2 and a cap of 5, 23 money gives 4 and 40 money gives 5. A debt of 3
    // rounds down to -1, which becomes 0 unless CanBeNegative allows losses down to minus the cap.
    return Clamp(interest, CanBeNegative ? SaturatingSubtract(0, run.InterestCap) : 0, run.InterestCap);
}
