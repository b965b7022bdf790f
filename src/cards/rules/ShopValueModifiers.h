#pragma once

#include "cards/rules/WholeNumberModifier.h"

class ShopUI;

// Changes to the shop, for the rest of the run.

class ShopDiscount final : public ValueModifier<ShopUI> {
public:
    float SetCostMultiplier = 0.75f;
    bool MultiplyWithExisting = false;

    static void Describe(Schema<ShopDiscount>& type);
    void DoModification(const Ref<ShopUI>& shop) const override;
    std::string ToString() const override;
};

/// Changes how many jokers and playing cards are on offer.
class ShopItemCount final : public WholeNumberModifier<ShopUI> {
public:
    static void Describe(Schema<ShopItemCount>& type) { DescribeAs("CardCountModification", type); }
    void DoModification(const Ref<ShopUI>& shop) const override;
};

class ShopRerollCost final : public WholeNumberModifier<ShopUI> {
public:
    static void Describe(Schema<ShopRerollCost>& type) { DescribeAs("BaseCostModification", type); }
    void DoModification(const Ref<ShopUI>& shop) const override;
};
