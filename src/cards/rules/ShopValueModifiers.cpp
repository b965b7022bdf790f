/*
 * Changes the shop's prices, its number of cards and its base reroll cost by writing new values to
 * `ShopUI`.
 */
#include "cards/rules/ShopValueModifiers.h"

#include "screens/shop/ShopUI.h"

void ShopDiscount::Describe(Schema<ShopDiscount>& type) {
    type.Field("SetCostMultiplier", &ShopDiscount::SetCostMultiplier);
    type.Field("MultiplyWithExisting", &ShopDiscount::MultiplyWithExisting);
}

// With a `SetCostMultiplier` of 0.75 and an existing multiplier of 0.8, prices end at 0.6 if the
// two are multiplied, and otherwise at 0.75 whatever stood there before.
void ShopDiscount::DoModification(const Ref<ShopUI>& shop) const {
    shop->SetCostMultiplier(MultiplyWithExisting ? shop->CostMultiplier() * SetCostMultiplier : SetCostMultiplier);
}

std::string ShopDiscount::ToString() const { return Polymorphic::ToString() + Format(" ={0}", SetCostMultiplier); }

void ShopItemCount::DoModification(const Ref<ShopUI>& shop) const {
    shop->ShopCardCount = Modified(shop->ShopCardCount);
}

void ShopRerollCost::DoModification(const Ref<ShopUI>& shop) const {
    shop->BaseRerollCost = Modified(shop->BaseRerollCost);
}
