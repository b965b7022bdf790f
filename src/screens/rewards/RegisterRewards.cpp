/*
 * Registers the coin effect, the reward row and the rewards screen as types.
 */
#include "screens/rewards/RegisterRewards.h"

#include "screens/rewards/CoinsScreenEffect.h"
#include "screens/rewards/MatchRewardsEntry.h"
#include "screens/rewards/MatchRewardsScreen.h"

void RegisterRewards(TypeRegistry& types) { types.Add<CoinsScreenEffect, MatchRewardsEntry, MatchRewardsScreen>(); }
