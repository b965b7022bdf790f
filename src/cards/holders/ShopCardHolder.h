#pragma once

#include <string>

#include "cards/holders/HorizontalCardHolder.h"

class ShopUI;

/// A row of offers, whose cards show their price and have a buy button.
class ShopCardHolder final : public HorizontalCardHolder {
public:
    Ref<class ShopUI> ShopUI;
    /// Its cards are packs, which tear open when they are bought.
    bool isForPack = false;
    std::string itemHoverMat;
    std::string itemActiveMat;
    Ref<Entity> openParticles;

    static void Describe(Schema<ShopCardHolder>& type);

    void AddCard(Ref<Card> card) override;

private:
    void BuyCard(const Ref<Card>& card);
    void PrepareTear(Card& pack);
};
