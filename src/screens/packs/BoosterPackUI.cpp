/*
 * Runs the pack screen as a queue: QueuePackOpen takes a pack in, Show deals its cards, and
 * OnChoose or OnSkip ends it and moves on until ShowQueuedPacks finds nothing left and hides the
 * screen. shownBooster is both the current pack's definition and the sign that the screen is open,
 * so it has to be set before Deal or PicksLeft runs. chosenCount carries the picks already taken
 * from that pack, while the card holder keeps the cards and their selection.
 */
#include "screens/packs/BoosterPackUI.h"

#include "cards/BoosterPack.h"
#include "cards/definitions/BoosterPackDefinition.h"
#include "cards/definitions/EnhancementSettings.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelTransition.h"
#include "presentation/cards/CardMovement.h"
#include "run/GameManager.h"
#include "screens/shop/ShopUI.h"
#include "screens/tooltips/MobileTooltipHandler.h"
#include "screens/tooltips/Tooltip.h"
#include "utilities/Extensions.h"
#include "utilities/UIUtils.h"

namespace {

/// After this many draws the weighted shuffle sorts what is left.
constexpr int ShuffleThreshold = 25;

} // namespace

void BoosterPackUI::Describe(Schema<BoosterPackUI>& type) {
    type.Field("cardHolder", &BoosterPackUI::cardHolder).Required();
    type.Field("skipButton", &BoosterPackUI::skipButton).Required();
    type.Field("chooseButton", &BoosterPackUI::chooseButton).Required();
    type.Field("gameManager", &BoosterPackUI::gameManager).Required();
    type.Field("activeObject", &BoosterPackUI::activeObject);
    type.Field("pickAmountDescriptionLocalized", &BoosterPackUI::pickAmountDescriptionLocalized);
    type.Field("pickAmountText", &BoosterPackUI::pickAmountText);
    type.Field("refusalText", &BoosterPackUI::refusalText);
    type.Field("takeCaption", &BoosterPackUI::takeCaption);
    type.Field("takeText", &BoosterPackUI::takeText);
    type.Field("packTooltip", &BoosterPackUI::packTooltip);
    type.Field("ShopUI", &BoosterPackUI::ShopUI);
}

void BoosterPackUI::OnCreated() {
    // The member hides the class of the same name, so the type has to be written with the word
    // class.
    if (!ShopUI) ShopUI = Scene::Find<class ShopUI>(true);
    if (!activeObject) activeObject = GetEntity();
    // A pack that is already being shown keeps the screen up.
    if (!IsShown()) activeObject->SetActive(false);
    skipButton->OnClick.Add(this, &BoosterPackUI::OnSkip);
    chooseButton->OnClick.Add(this, &BoosterPackUI::OnChoose);
    chooseButton->SetInteractable(false);
}

void BoosterPackUI::OnStarted() { cardHolder->OnCardSelected.Add(this, &BoosterPackUI::OnCardSelected); }

// Take says how many it takes, and stands aside while the panel above it explains a card that it would not take.
void BoosterPackUI::Tick() {
    if (!IsShown()) return;
    const CardList selected = cardHolder->GetSelectedCards();
    const Ref<Card> read = PanelCard();
    chooseButton->GetEntity()->SetActive(!read || std::ranges::find(selected, read) != selected.end());
    chooseButton->SetInteractable(CanChoose());
    UIUtils::TrySetText(takeCaption, takeText.Text(std::ssize(selected)));
    const auto basket = ShopUI->CheckCostAndSlots(selected, true, shownBooster->IgnoreUseOnBuy);
    UIUtils::TrySetText(refusalText, ShopUI->ExplainRefusal(basket));
}

Ref<Card> BoosterPackUI::PanelCard() {
    const Ref<MobileTooltipHandler> handler = MobileTooltipHandler::Find();
    const Ref<Tooltip> panel = handler ? handler->bigTooltip : nullptr;
    // No handler, no panel and a hidden panel all give null, which Tick takes as no card being
    // read.
    return panel && panel->GetEntity()->ActiveInHierarchy() ? panel->ShownCard() : nullptr;
}

void BoosterPackUI::QueuePackOpen(const Ref<BoosterPack>& pack) {
    // Left in the shop's row, a waiting pack could be paid for again or lost to a reroll.
    if (const Ref<HorizontalCardHolder> row = pack->CurrentHolder()) row->RemoveCard(pack);
    // The pack only goes out of sight here; its entity has to live until ShowQueuedPacks has read
    // the definition from it.
    pack->GetEntity()->SetActive(false);
    queuedPacks.push_back(pack);
    // While another pack is open this one just waits, and OnSkip gets to it when that pack ends.
    if (!IsShown()) ShowQueuedPacks();
}

void BoosterPackUI::ShowQueuedPacks() {
    if (queuedPacks.empty()) return Hide();
    // Held in a Ref of its own, because erasing the front element would leave a reference to it
    // dangling.
    const Ref<BoosterPack> pack = queuedPacks.front();
    queuedPacks.erase(queuedPacks.begin());
    Show(pack->Definition());
    Destroy(pack->GetEntity());
}

void BoosterPackUI::Show(const Ref<BoosterPackDefinition>& boosterPack) {
    shownBooster = boosterPack;
    // The picks of the previous pack must not count against this one, since PicksLeft subtracts
    // them.
    chosenCount = 0;
    cardHolder->ClearCards(true);
    PanelTransition::SetEntityShown(activeObject, true);
    chooseButton->SetInteractable(false);
    if (packTooltip) packTooltip->SetDefinition(boosterPack);
    ShowPrompt();
    Deal();
}

void BoosterPackUI::Hide() {
    // Cleared before the fade begins, so Tick, OnCardSelected and CanChoose stop working on the
    // pack at once.
    shownBooster = nullptr;
    PanelTransition::SetEntityShown(activeObject, false);
    cardHolder->ClearCards(true);
    chooseButton->SetInteractable(false);
}

void BoosterPackUI::Deal() {
    const auto candidates = gameManager->FilterAllowedCards(shownBooster->possibleCards.Elements);
    // The weighted order decides which cards appear, as they are taken from its front. If fewer
    // candidates are allowed than the pack shows, say 2 for a pack of 3, only those 2 are dealt.
    for (const Ref<CardDefinition>& definition : Extensions::ShuffleWeighted(candidates, ShuffleThreshold)) {
        // Compares with what lies in the holder, which is why Show clears it before dealing.
        if (cardHolder->Count() >= shownBooster->numberOfCardsToShow) break;
        const Ref<Card> card = gameManager->CreateCardForDefinition(definition);
        if (shownBooster->EnhancementSettings) shownBooster->EnhancementSettings->ModifyCard(card);
        cardHolder->AddCard(card);
    }
}

void BoosterPackUI::OnCardSelected(Ref<Card> card, bool isSelected) {
    // A deselection can't exceed the limit. Returning here also ends any call that the Deselect
    // calls below bring back.
    if (!isSelected || !IsShown()) return;
    const CardList selected = cardHolder->GetSelectedCards();
    // The new card is already counted. With 2 picks left, a third selected card makes 3 > 2 and is
    // put back; with 1 pick left, a second card makes 2 > 1 and replaces the first.
    if (std::ssize(selected) <= PicksLeft()) return;
    if (PicksLeft() > 1) {
        // Refused, but still read while the finger is on it: the player may be weighing it against the picks.
        card->Movement->Deselect();
        if (card->Movement->isHovering) card->Movement->ShowTooltip();
        return;
    }
    // With a single pick, the newest selection wins, so the player can switch cards without
    // deselecting the old one.
    for (const Ref<Card>& other : selected)
        if (other != card) other->Movement->Deselect();
}

bool BoosterPackUI::CanChoose() const {
    const CardList selected = cardHolder->GetSelectedCards();
    // IsShown must come first: PicksLeft and IgnoreUseOnBuy both go through shownBooster, which is
    // null while no pack is open.
    return IsShown() && !selected.empty() && std::ssize(selected) <= PicksLeft() &&
           ShopUI->CheckCostAndSlots(selected, true, shownBooster->IgnoreUseOnBuy);
}

void BoosterPackUI::OnChoose() {
    // The button's state is a frame old.
    if (!CanChoose()) return;
    for (const Ref<Card>& card : cardHolder->GetSelectedCards()) {
        card->AquireToCorrectHolder(shownBooster->IgnoreUseOnBuy, true);
        ++chosenCount;
    }
    // Picks may be spread over several presses. From a pack of 3 picks, taking 2 leaves 1 and
    // renews the prompt; taking the last one ends the pack the way a skip does, clearing the
    // remaining cards and opening the next pack.
    if (PicksLeft() > 0) ShowPrompt();
    else OnSkip();
}

void BoosterPackUI::OnSkip() {
    cardHolder->ClearCards(true);
    ShowQueuedPacks();
}

// Call only while a pack is shown, as shownBooster is used without a test.
int BoosterPackUI::PicksLeft() const { return shownBooster->maxSelectedCards - chosenCount; }

void BoosterPackUI::ShowPrompt() const {
    // Falls back to a fixed English text when no localized one is set.
    UIUtils::TrySetText(pickAmountText, pickAmountDescriptionLocalized.IsEmpty()
                                            ? Format("Pick {0} cards", PicksLeft())
                                            : pickAmountDescriptionLocalized.Text(PicksLeft()));
}
