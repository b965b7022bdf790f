#include "screens/shop/ShopUI.h"

#include "cards/Card.h"
#include "cards/definitions/EnhancementSettings.h"
#include "cards/holders/ShopCardHolder.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "presentation/cards/CardMovement.h"
#include "presentation/widgets/WarningManager.h"
#include "run/GameManager.h"
#include "screens/packs/BoosterPackUI.h"
#include "screens/tooltips/MobileTooltipHandler.h"
#include "screens/tooltips/Tooltip.h"
#include "utilities/UIUtils.h"

void ShopUI::Describe(Schema<ShopUI>& type) {
    type.Field("cardsForSaleHolder", &ShopUI::cardsForSaleHolder).Required();
    type.Field("boosterPacksHolder", &ShopUI::boosterPacksHolder).Required();
    type.Field("consumablesSaleHolder", &ShopUI::consumablesSaleHolder).Required();
    type.Field("blessingHolder", &ShopUI::blessingHolder).Required();
    type.Field("ConsumableCount", &ShopUI::ConsumableCount);
    type.Field("BoosterPackCount", &ShopUI::BoosterPackCount);
    type.Field("BlessingCount", &ShopUI::BlessingCount);
    type.Field("ShopCardCount", &ShopUI::ShopCardCount);
    type.Field("BaseRerollCost", &ShopUI::BaseRerollCost);
    type.Field("costMultiplier", &ShopUI::costMultiplier);
    type.Field("includeAllJokers", &ShopUI::includeAllJokers);
    type.Field("includeAllPlayingCards", &ShopUI::includeAllPlayingCards);
    type.Field("Only1CardSelected", &ShopUI::Only1CardSelected);
    type.Field("EnhancementSettings", &ShopUI::EnhancementSettings);

    type.Field("gameManager", &ShopUI::gameManager).Required();
    type.Field("BoosterPackUI", &ShopUI::BoosterPackUI).Required();
    type.Field("rerollButton", &ShopUI::rerollButton).Required();
    type.Field("buyButton", &ShopUI::buyButton).Required();
    type.Field("closeButton", &ShopUI::closeButton).Required();
    type.Field("sellButton", &ShopUI::sellButton).Required();
    type.Field("rerollCost", &ShopUI::rerollCost);
    type.Field("sellCostLabel", &ShopUI::sellCostLabel);
    type.Field("totalCostText", &ShopUI::totalCostText);
    type.Field("refusalText", &ShopUI::refusalText);
    type.Field("offersGroup", &ShopUI::offersGroup).Required();
    type.Field("animator", &ShopUI::animator).Required();
    type.Field("warningManager", &ShopUI::warningManager);
    type.Field("buySound", &ShopUI::buySound);
    type.Field("sellSound", &ShopUI::sellSound);
    type.Field("notEnoughMoneyText", &ShopUI::notEnoughMoneyText);
    type.Field("jokersFullText", &ShopUI::jokersFullText);
    type.Field("consumablesFullText", &ShopUI::consumablesFullText);
    type.Operation("Hide", &ShopUI::Hide);
}

void ShopUI::OnCreated() {
    boosterPacksHolder->OnCardAddedEvent.Add(this, &ShopUI::WatchPack);
    if (!Only1CardSelected) return;
    for (const Ref<ShopCardHolder>& row : AllCardHolders()) row->OnCardSelected.Add(this, &ShopUI::DeselectOtherCards);
}

void ShopUI::OnStarted() {
    sellButton->OnClick.Add(this, &ShopUI::SellSelectedCards);
    rerollButton->OnClick.Add(this, &ShopUI::Reroll);
    buyButton->OnClick.Add(this, &ShopUI::OnBuyPressed);
    buyButton->SetInteractable(false);
    for (const Ref<ShopCardHolder>& row : AllCardHolders()) row->OnCardSelected.Add(this, &ShopUI::RefreshOnSelect);
}

void ShopUI::OnActivated() {
    gameManager->JokerHolder->OnCardSelected.Add(this, &ShopUI::RefreshOnSelect);
    if (!Only1CardSelected) return;
    for (const Ref<HorizontalCardHolder>& row : OwnedRows()) row->OnCardSelected.Add(this, &ShopUI::DeselectOtherCards);
}

void ShopUI::OnDeactivated() {
    if (!gameManager) return;
    if (gameManager->JokerHolder) gameManager->JokerHolder->OnCardSelected.Remove(this, &ShopUI::RefreshOnSelect);
    for (const Ref<HorizontalCardHolder>& row : OwnedRows())
        if (row) row->OnCardSelected.Remove(this, &ShopUI::DeselectOtherCards);
}

void ShopUI::Tick() {
    if (gameManager->IsInShop() && (CurrentMeans() != shownMeans || PanelCard() != panelCard)) RefreshUI();
}

std::array<Ref<HorizontalCardHolder>, 2> ShopUI::OwnedRows() const {
    return {gameManager->JokerHolder, gameManager->ConsumableCardHolder};
}

// The panel beside the shelves explains one card, and its two buttons may act on that card alone.
Ref<Card> ShopUI::PanelCard() const {
    const Ref<MobileTooltipHandler> handler = MobileTooltipHandler::Find();
    const Ref<Tooltip> panel = handler ? handler->bigTooltip : nullptr;
    return panel && panel->GetEntity()->ActiveSelf() ? panel->ShownCard() : nullptr;
}

void ShopUI::Show(std::function<void()> onClose, bool generateItems) {
    rerollCount = 0;
    if (generateItems) GenerateShopItems();
    EnableButtons(true);
    OnClose = std::move(onClose);
    GetEntity()->SetActive(true);
    animator->Play("Appear");
}

void ShopUI::Hide() {
    for (const Ref<ShopCardHolder>& row : AllCardHolders()) row->DeselectAll();
    EnableButtons(false);
    animator->Play("Disappear");
    if (const auto onClose = std::exchange(OnClose, nullptr)) onClose();
}

void ShopUI::EnableButtons(bool enable) {
    buttonsEnabled = enable;
    offersGroup->SetBlocksRaycasts(enable);
    RefreshUI();
}

void ShopUI::RefreshUI() {
    shownMeans = CurrentMeans();
    panelCard = PanelCard();
    for (const Ref<ShopCardHolder>& row : AllCardHolders())
        for (const Ref<Card>& card : *row) {
            UIUtils::TrySetText(card->PriceText, GetBuyCost(card));
            if (card->Movement->BuyButton) card->Movement->BuyButton->SetInteractable(buttonsEnabled && CanBuy(card));
        }

    const CardList offers = SelectedOffers();
    const Basket basket = CheckCostAndSlots(offers, false);
    // With nothing chosen, a price of 0 would read as an offer for nothing.
    const bool choosing = !offers.empty();
    const bool panelShowsOffer = panelCard && std::ranges::find(offers, panelCard) != offers.end();
    UIUtils::TrySetText(totalCostText, choosing ? Format("{0} Buy", basket.TotalCost) : std::string("Buy"));
    UIUtils::TrySetText(refusalText, ExplainRefusal(basket));
    buyButton->SetInteractable(buttonsEnabled && basket && choosing && panelShowsOffer);

    UIUtils::TrySetText(rerollCost, Format("{0} Reroll", GetRerollCost()));
    rerollButton->SetInteractable(buttonsEnabled && gameManager->EffectiveMoney() >= GetRerollCost());
    closeButton->SetInteractable(buttonsEnabled);

    // Only what the sell button sells: a consumable is sold through its own action.
    const CardList toSell = SelectedJokersToSell();
    int proceeds = 0;
    for (const Ref<Card>& joker : toSell) proceeds = SaturatingAdd(proceeds, GetSellCost(joker));
    UIUtils::TrySetText(sellCostLabel, toSell.empty() ? std::string("Sell") : Format("{0} Sell", proceeds));
    const bool panelShowsSale = panelCard && std::ranges::find(toSell, panelCard) != toSell.end();
    sellButton->SetInteractable(buttonsEnabled && !toSell.empty() && panelShowsSale);
}

ShopUI::Means ShopUI::CurrentMeans() const {
    return {gameManager->EffectiveMoney(), gameManager->JokerHolder->FreeSlots(),
            gameManager->ConsumableCardHolder->FreeSlots()};
}

std::array<Ref<ShopCardHolder>, 4> ShopUI::AllCardHolders() const {
    return {cardsForSaleHolder, boosterPacksHolder, consumablesSaleHolder, blessingHolder};
}

CardList ShopUI::SelectedOffers() const {
    CardList selected;
    for (const Ref<ShopCardHolder>& row : AllCardHolders())
        for (const Ref<Card>& card : row->GetSelectedCards()) selected.push_back(card);
    return selected;
}

// In the shop the player's own cards count too, since the panel explains one card at a time.
void ShopUI::DeselectOtherCards(Ref<Card> selectedCard, bool selected) {
    if (!selected) return;
    CardList others = SelectedOffers();
    if (gameManager->IsInShop())
        for (const Ref<HorizontalCardHolder>& row : OwnedRows())
            for (const Ref<Card>& card : row->GetSelectedCards()) others.push_back(card);
    for (const Ref<Card>& card : others)
        if (card != selectedCard) card->Movement->Deselect();
}

void ShopUI::RefreshOnSelect(Ref<Card>, bool) { RefreshUI(); }
