/*
 * Adds the scoring rules and the value modifiers to the registry, with one call for each thing
 * they act on: hands, the run, the match and the shop. A new kind of modifier belongs in the call
 * for its target.
 */
#include "cards/rules/RegisterRules.h"

#include "cards/rules/MatchValueModifiers.h"
#include "cards/rules/ModifyScoringEffect.h"
#include "cards/rules/RunValueModifiers.h"
#include "cards/rules/ShopValueModifiers.h"

void RegisterRules(TypeRegistry& types) {
    types.Add<ModifyScoringEffect, ModifyScoringPerX>();
    types.Add<AddBaseScoreAndMultiplierPermenant, EnableBossBlindRerolls, InterestCap, ModifyConsumableSlotCount,
              ModifyJokerSlotCount, SetNewAnteHealPercent, AddCardDropRates, ModifyMaxPlaysPermenant, ModifyMoney,
              ModifyPlayerHealth>();
    types.Add<ModifyDiscardCount, ModifyPlayCount, ModifyHandSize, ModifySelectAmount, ModifySuitMultiplier>();
    types.Add<ShopDiscount, ShopItemCount, ShopRerollCost>();
}
