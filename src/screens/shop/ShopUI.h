#pragma once

#include <array>
#include <functional>
#include <string>

#include "cards/CardList.h"
#include "engine/localization/LocalizedString.h"
#include "engine/scene/Component.h"

class Animator;
class AudioClip;
class BoosterPackUI;
class Button;
class CanvasGroup;
class CardDefinitionList;
class EnhancementSettings;
class GameManager;
class HorizontalCardHolder;
class Label;
class ShopCardHolder;
class WarningManager;

/// The shop between matches: four rows of offers, their prices, and buying, selling and rerolling.
class ShopUI final : public Component {
public:
    /// What taking a set of cards together would cost and leave free. It tests true when they can be taken.
    struct Basket {
        int RemainingJokerSlots = 0;
        int RemainingConsumableSlots = 0;
        int TotalCost = 0;
        enum class Obstacle { None, Money, JokerSlots, ConsumableSlots } Refusal = Obstacle::None;

        explicit operator bool() const { return Refusal == Obstacle::None; }
    };

    Ref<ShopCardHolder> cardsForSaleHolder;
    Ref<ShopCardHolder> boosterPacksHolder;
    Ref<ShopCardHolder> consumablesSaleHolder;
    Ref<ShopCardHolder> blessingHolder;
    int ConsumableCount = 2;
    int BoosterPackCount = 2;
    int BlessingCount = 1;
    int ShopCardCount = 3;
    int BaseRerollCost = 4;
    int LastGeneratedBlessingAnte = -1;
    bool Only1CardSelected = true;
    bool includeAllJokers = true;
    bool includeAllPlayingCards = true;
    Ref<class EnhancementSettings> EnhancementSettings;
    Ref<class BoosterPackUI> BoosterPackUI;

    static void Describe(Schema<ShopUI>& type);

    /// `onClose` runs once, when this visit ends.
    void Show(std::function<void()> onClose, bool generateItems);
    void Hide();
    void RefreshUI();

    void GenerateShopItems();
    /// Leaves the blessings, which are offered for a whole ante.
    void ClearShopItems();
    void Reroll();
    std::array<Ref<ShopCardHolder>, 4> AllCardHolders() const;
    CardList SelectedOffers() const;

    void BuySelectedCards();
    void BuyCard(Ref<Card> card);
    /// Changes nothing when the card is not on offer, costs too much or does not fit.
    void DoBuyCard(Ref<Card> card);
    void SellSelectedCards();
    void SellCard(Ref<Card> card);

    int GetBuyCost(const Ref<Card>& card) const;
    int GetSellCost(const Ref<Card>& card) const;
    int GetRerollCost() const { return BaseRerollCost + rerollCount; }
    float CostMultiplier() const { return costMultiplier; }
    void SetCostMultiplier(float multiplier);

    bool CanBuy(const Ref<Card>& card) const;
    /// With `ignoreUseOnBuy`, consumables that are normally used at once need a slot like any other.
    Basket CheckCostAndSlots(const CardList& cards, bool ignoreCost, bool ignoreUseOnBuy = false) const;
    /// Tells the player why the cards cannot be taken; empty when they can.
    std::string ExplainRefusal(const Basket& basket) const;

private:
    /// What purchases depend on that can change outside the shop, as when a spell is used or a sold card has crumbled.
    struct Means {
        int money = 0;
        int jokerSlots = 0;
        int consumableSlots = 0;

        bool operator==(const Means&) const = default;
    };

    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Tick() override;

    void StockCardRow();
    void OfferCard(const Ref<class CardDefinition>& definition);
    void StockRow(ShopCardHolder& row, int count, const CardDefinitionList& pool, std::string_view whenEmpty);
    void StockBlessings();

    bool IsOnOffer(const Ref<Card>& card) const;
    CardList SelectedCardsToSell() const;
    std::array<Ref<HorizontalCardHolder>, 2> OwnedRows() const;
    Means CurrentMeans() const;
    static std::string Caption(std::string_view action, int total, std::size_t count);
    void OnBuyPressed();
    void WatchPack(Ref<Card> pack);
    void EnableButtons(bool enable);
    void DeselectOtherCards(Ref<Card> selectedCard, bool selected);
    void RefreshOnSelect(Ref<Card> card, bool isSelected);

    Ref<GameManager> gameManager;
    Ref<Label> rerollCost;
    Ref<Button> rerollButton;
    Ref<Button> buyButton;
    Ref<Button> closeButton;
    Ref<Button> sellButton;
    Ref<Label> sellCostLabel;
    Ref<Label> totalCostText;
    Ref<Label> refusalText;
    /// Around the four rows. It takes no touches while the buttons are disabled.
    Ref<CanvasGroup> offersGroup;
    Ref<Animator> animator;
    Ref<WarningManager> warningManager;
    Ref<AudioClip> buySound;
    Ref<AudioClip> sellSound;
    LocalizedString notEnoughMoneyText;
    LocalizedString jokersFullText;
    LocalizedString consumablesFullText;

    std::function<void()> OnClose;
    Ref<Card> tearingPack;
    Means shownMeans;
    int rerollCount = 0;
    bool buttonsEnabled = true;
    float costMultiplier = 1;
};
