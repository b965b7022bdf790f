/*
 * Shows a reward's name and amount as a row, and keeps the number beside its label text so that
 * the screen can read it back when it counts the row down to zero.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/text/Label.h"

/// One line of the rewards screen.
class MatchRewardsEntry final : public Component {
public:
    Ref<Label> Name;
    Ref<Label> RewardLabel;

    static void Describe(Schema<MatchRewardsEntry>& type) {
        type.Field("Name", &MatchRewardsEntry::Name).Required();
        type.Field("RewardLabel", &MatchRewardsEntry::RewardLabel).Required();
    }

    int RewardAmount() const { return rewardAmount; }
    void SetRewardAmount(int amount) {
        rewardAmount = amount;
        RewardLabel->SetText(std::to_string(amount));
    }

private:
    int rewardAmount = 0;
};
