/*
 * Adds the blinds, their setup, the rewards and the skip abilities to the registry; BlindReward is
 * abstract and is not listed itself.
 */
#include "cards/blinds/RegisterBlinds.h"

#include "cards/blinds/Blind.h"
#include "cards/blinds/BlindsSetupDefinition.h"
#include "cards/blinds/SkipAbilities.h"

void RegisterBlinds(TypeRegistry& types) {
    types.Add<Blind, BlindsSetupDefinition>();
    types.Add<FlatMoneyBlindReward, MoneyPerPlayRemaining, InterestBlindReward>();
    types.Add<Ability, AddRandomJoker, GiveCardAbility, ModifyNextMatchAbility, AddToJokerShopAbility,
              ModifyShopCostAbility>();
}
