/*
 * Runs a visit to the shop: wires the buttons and rows, opens and closes the screen, and keeps
 * prices, captions and button states current. Drawing goes through RefreshUI, which works
 * everything out again from the rows and the game manager. It is reached from selection events,
 * from EnableButtons and from Tick, when money or free slots have changed elsewhere. Show and Hide
 * bracket the visit and hold the callback that ends it.
 */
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
    // Without this setting several offers can stay selected at once and are priced and bought as
    // one basket.
    if (!Only1CardSelected) return;
    for (const Ref<ShopCardHolder>& row : AllCardHolders()) row->OnCardSelected.Add(this, &ShopUI::DeselectOtherCards);
}

void ShopUI::OnStarted() {
    sellButton->OnClick.Add(this, &ShopUI::SellSelectedCards);
    rerollButton->OnClick.Add(this, &ShopUI::Reroll);
    buyButton->OnClick.Add(this, &ShopUI::OnBuyPressed);
    // Nothing is selected yet; RefreshUI enables the button once there is something to buy.
    buyButton->SetInteractable(false);
    for (const Ref<ShopCardHolder>& row : AllCardHolders()) row->OnCardSelected.Add(this, &ShopUI::RefreshOnSelect);
}

// The spells too, which the sell button sells as well.
void ShopUI::OnActivated() {
    for (const Ref<HorizontalCardHolder>& row : OwnedRows()) row->OnCardSelected.Add(this, &ShopUI::RefreshOnSelect);
}

// Undoes what OnActivated added, since the owned rows belong to the game manager and not to the
// shop. The checks cover a manager or row that no longer exists.
void ShopUI::OnDeactivated() {
    if (!gameManager) return;
    for (const Ref<HorizontalCardHolder>& row : OwnedRows())
        if (row) row->OnCardSelected.Remove(this, &ShopUI::RefreshOnSelect);
}

std::array<Ref<HorizontalCardHolder>, 2> ShopUI::OwnedRows() const {
    return {gameManager->JokerHolder, gameManager->ConsumableCardHolder};
}

void ShopUI::Tick() {
    // RefreshUI stores the means it has drawn, so one change costs one redraw: if money falls from
    // 10 to 6, the next tick redraws and the ones after it find 6 on both sides.
    if (gameManager->IsInShop() && CurrentMeans() != shownMeans) RefreshUI();
}

void ShopUI::Show(std::function<void()> onClose, bool generateItems) {
    // Reset before anything is drawn, so that each visit starts again at the base reroll cost.
    // When generateItems is false, the stock from before stays on offer.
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
    // The callback is taken out before it runs. A second Hide then finds nothing to call, and a
    // callback that opens the shop again can store a new one without losing it.
    if (const auto onClose = std::exchange(OnClose, nullptr)) onClose();
}

void ShopUI::EnableButtons(bool enable) {
    // Set before RefreshUI, which combines this flag with each button's own condition.
    buttonsEnabled = enable;
    offersGroup->SetBlocksRaycasts(enable);
    RefreshUI();
}

void ShopUI::RefreshUI() {
    // Recorded on every redraw, whoever asked for it, so that Tick does not repeat one already
    // done.
    shownMeans = CurrentMeans();
    for (const Ref<ShopCardHolder>& row : AllCardHolders())
        for (const Ref<Card>& card : *row) {
            UIUtils::TrySetText(card->PriceText, GetBuyCost(card));
            if (card->Movement->BuyButton) card->Movement->BuyButton->SetInteractable(buttonsEnabled && CanBuy(card));
        }

    // Each button names what it acts on, the cards shown selected: their total, and how many where more than one.
    const CardList offers = SelectedOffers();
    // The selection is judged as a whole, unlike the cards' own buttons above. With 10 money and
    // two cards at 6, each can be paid for alone, but the pair costs 12.
    const Basket basket = CheckCostAndSlots(offers, false);
    UIUtils::TrySetText(totalCostText, Caption("Buy", basket.TotalCost, offers.size()));
    UIUtils::TrySetText(refusalText, ExplainRefusal(basket));
    // The last test keeps the button off when nothing is chosen, whatever the basket says.
    buyButton->SetInteractable(buttonsEnabled && basket && !offers.empty());

    // The price rises by 1 with each reroll of the visit: from a base of 4, it is 6 after two.
    UIUtils::TrySetText(rerollCost, Format("{0} Reroll", GetRerollCost()));
    rerollButton->SetInteractable(buttonsEnabled && gameManager->EffectiveMoney() >= GetRerollCost());
    closeButton->SetInteractable(buttonsEnabled);

    const CardList toSell = SelectedCardsToSell();
    int proceeds = 0;
    for (const Ref<Card>& card : toSell) proceeds = SaturatingAdd(proceeds, GetSellCost(card));
    UIUtils::TrySetText(sellCostLabel, Caption("Sell", proceeds, toSell.size()));
    sellButton->SetInteractable(buttonsEnabled && !toSell.empty());
}

// With nothing chosen, a price of 0 would read as an offer for nothing.
std::string ShopUI::Caption(std::string_view action, int total, std::size_t count) {
    if (count == 0) return std::string(action);
    // One card at 5 reads "5 Buy"; three cards totalling 12 read "12 Buy 3".
    if (count == 1) return Format("{0} {1}", total, action);
    return Format("{0} {1} {2}", total, action, count);
}

ShopUI::Means ShopUI::CurrentMeans() const {
    // The values must follow the order of the members of Means: money, joker slots, consumable
    // slots.
    return {gameManager->EffectiveMoney(), gameManager->JokerHolder->FreeSlots(),
            gameManager->ConsumableCardHolder->FreeSlots()};
}

std::array<Ref<ShopCardHolder>, 4> ShopUI::AllCardHolders() const {
    return {cardsForSaleHolder, boosterPacksHolder, consumablesSaleHolder, blessingHolder};
}

// Gathers the selection row by row into a list of its own, in the order of AllCardHolders.
CardList ShopUI::SelectedOffers() const {
    CardList selected;
    for (const Ref<ShopCardHolder>& row : AllCardHolders())
        for (const Ref<Card>& card : row->GetSelectedCards()) selected.push_back(card);
    return selected;
}

void ShopUI::DeselectOtherCards(Ref<Card> selectedCard, bool selected) {
    // Reports of a deselection stop here, including any that the loop below sets off, so the newly
    // chosen card stays selected.
    if (!selected) return;
    // The loop walks the separate list from SelectedOffers, so deselecting cards cannot disturb
    // it.
    for (const Ref<Card>& card : SelectedOffers())
        if (card != selectedCard) card->Movement->Deselect();
}

void ShopUI::RefreshOnSelect(Ref<Card>, bool) { RefreshUI(); }
