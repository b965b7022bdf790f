/*
 * Keeps a row's cards and their layout slots in step as cards come, go and move to other rows.
 * `cards` and `Slots` are parallel lists: `AddCard` appends to both, and `RemoveCardAtIndex`
 * erases the same place from both. A move between rows goes through `SendCardTo`, which removes
 * the card here before the destination adds it. Changes set `rearranged`, which `Tick` reads to
 * place the cards and refresh their draw order. Pointer events from each card's `CardMovement`
 * reach the row between `Listen` and `StopListening`.
 */
#include "cards/holders/HorizontalCardHolder.h"

#include "cards/Card.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "presentation/cards/CardMovement.h"
#include "presentation/cards/CardVisual.h"
#include "presentation/cards/CurveParameters.h"
#include "run/GameManager.h"
#include "screens/shop/ShopUI.h"
#include "utilities/Utils.h"

namespace {

// Caps the markers, not the limit: a row for 50 cards that holds 3 shows 12 markers, not 47.
constexpr int MostFreeSlotsShown = 12;

} // namespace

// Live state such as `cards`, `Slots` and the dragged card is left out of the description.
void HorizontalCardHolder::Describe(Schema<HorizontalCardHolder>& type) {
    using Row = HorizontalCardHolder;
    type.Field("GameManager", &Row::GameManager);
    type.Field("CapacityText", &Row::CapacityText);
    type.Field("slotTemplate", &Row::slotTemplate);
    type.Field("freeSlotTemplate", &Row::freeSlotTemplate);
    type.Field("slotParent", &Row::slotParent);
    type.Field("cardParent", &Row::cardParent);
    type.Field("isCrossing", &Row::isCrossing);
    type.Field("tweenCardReturn", &Row::tweenCardReturn);
    type.Field("OnCardSelected", &Row::OnCardSelected);
    type.Field("OnCardAddedEvent", &Row::OnCardAddedEvent);
    type.Field("OnCardRemovedEvent", &Row::OnCardRemovedEvent);
    type.Field("curve", &Row::curve);
    type.Field("CardTwirlMultiplier", &Row::CardTwirlMultiplier);
    type.Field("SelectionLift", &Row::SelectionLift);
    type.Field("CanDragCardInto", &Row::CanDragCardInto);
    type.Field("CanDragCardsWithin", &Row::CanDragCardsWithin);
    type.Field("CanSelectCardsWithin", &Row::CanSelectCardsWithin);
    type.Field("DeselectOnRightMouse", &Row::DeselectOnRightMouse);
    type.Field("CardsWithinAreInteractable", &Row::CardsWithinAreInteractable);
    type.Field("AlwaysUsesBigTooltip", &HorizontalCardHolder::AlwaysUsesBigTooltip);
    type.Field("OverrideTooltipPosition", &Row::OverrideTooltipPosition);
    type.Field("TooltipOffset", &Row::TooltipOffset);
    type.Field("CanSellCardsWithin", &Row::CanSellCardsWithin);
    type.Field("BackTierBelow", &Row::BackTierBelow);
    type.Field("BackTierRise", &Row::BackTierRise);
    type.Field("advancedSlotPlacement", &Row::advancedSlotPlacement);
    type.Field("StowsCards", &Row::StowsCards);
    type.Field("maxCardsBase", &Row::maxCardsBase);
    type.Field("cardSlotModifier", &Row::cardSlotModifier);
    type.Field("DrawSelectedOnTop", &Row::DrawSelectedOnTop);
    type.Field("OnlyOneSelected", &Row::OnlyOneSelected);
    type.Field("ActionsBeside", &Row::ActionsBeside);
    type.Field("showTooltipWhileSelected", &Row::showTooltipWhileSelected);
    type.Field("countVFX", &Row::countVFX);
    type.Operation("SortSuit", &Row::SortSuit);
    type.Operation("SortRank", &Row::SortRank);
    type.Operation("DeselectAll", &Row::DeselectAll);
}

// Adopts cards that already sit below the row in the scene. Cards added before the start have a
// holder and are skipped, or they would be moved needlessly.
void HorizontalCardHolder::OnStarted() {
    for (const Ref<Card>& card : GetComponentsInChildren<Card>())
        if (!card->CurrentHolder()) AddCard(card);
    // An empty row has had no `AddCard` to do this.
    RefreshCapacity();
}

// Slots may hang under `slotParent` and not under this row, so they are destroyed explicitly.
void HorizontalCardHolder::OnRemoved() {
    // From here on `RemoveCardAtIndex` returns at once, so cards that go down with the row raise
    // no removal events.
    dismantled = true;
    for (const Ref<Transform>& slot : Slots)
        if (slot) Destroy(slot->GetEntity());
}

// The result can still be null, which `ShowSellPrice` tests for. `class` is needed in the lookup
// because the member `GameManager` hides the type's name.
const Ref<GameManager>& HorizontalCardHolder::Run() {
    if (!GameManager) GameManager = Scene::Find<class GameManager>();
    return GameManager;
}

int HorizontalCardHolder::IndexOf(const Ref<Card>& card) const {
    const auto place = std::ranges::find(cards, card);
    return place == cards.end() ? -1 : static_cast<int>(place - cards.begin());
}

// Builds a new list in row order, so callers can deselect or move cards while they walk it.
CardList HorizontalCardHolder::GetSelectedCards() const {
    CardList selected;
    for (const Ref<Card>& card : cards)
        if (card->Movement->selected) selected.push_back(card);
    return selected;
}

void HorizontalCardHolder::DeselectAll() {
    for (const Ref<Card>& card : GetSelectedCards()) card->Movement->Deselect();
}

// A negative base means no limit, whatever the modifier. Otherwise both are summed: base 5 and
// modifier -1 give 4.
int HorizontalCardHolder::CardLimit() const {
    return maxCardsBase < 0 ? std::numeric_limits<int>::max() : SaturatingAdd(maxCardsBase, cardSlotModifier);
}

// Lowering the limit removes no cards; `FreeSlots` just turns negative until enough have left.
void HorizontalCardHolder::SetMaxCardsBase(int limit) {
    if (std::exchange(maxCardsBase, limit) == limit) return;
    RefreshCapacity();
    Log::Info("{0} holder base limit set to {1} ({2})", ObjectName(), maxCardsBase, CardLimit());
}

// Adds to the modifier and never assigns it, because the cards in the row contribute to the same
// sum.
void HorizontalCardHolder::ModifyCardLimit(int amount) {
    cardSlotModifier += amount;
    RefreshCapacity();
    Log::Info("{0} holder modifier limit set to {1} ({2})", ObjectName(), cardSlotModifier, CardLimit());
}

void HorizontalCardHolder::RefreshCapacity() {
    if (CapacityText) CapacityText->SetText(Format("{0}/{1}", Count(), CardLimit()));
    if (!freeSlotTemplate) return;

    // With limit 8 and 5 cards this is 3; an overfull row gives 0.
    const int wanted = maxCardsBase < 0 ? 0 : Clamp(FreeSlots(), 0, MostFreeSlotsShown);
    while (std::ssize(freeSlotMarkers) < wanted) freeSlotMarkers.push_back(Instantiate(freeSlotTemplate, slotParent));
    // Surplus markers are hidden and kept for the next time that places come free.
    for (int i = 0; i < std::ssize(freeSlotMarkers); ++i) freeSlotMarkers[i]->SetActive(i < wanted);
}

// A card may bring its own room: in a full row of 5, one that raises the limit by 1 gives 0 + 1 >
// 0 and fits. The sum is reached only when no place is free, so an unlimited row cannot overflow
// it.
bool HorizontalCardHolder::CanAddCard(const Ref<Card>& card) const {
    return slotTemplate && (FreeSlots() > 0 || FreeSlots() + card->GetCardLimitModification() > 0);
}

void HorizontalCardHolder::AddCard(Ref<Card> card) {
    if (!slotTemplate) return;
    // The previous row takes the card out and calls `AddCard` again, this time with no holder. A
    // card that is already in this row goes to its end.
    if (const Ref<HorizontalCardHolder> previous = card->CurrentHolder()) return previous->SendCardTo(this, card, true);

    // The slot comes first, so that `Slots.back()` below is this card's own.
    AddSlot();
    Transform& placement = *card->GetTransform();
    placement.SetParent(cardParent ? cardParent : GetTransform(), false);
    placement.SetPositionAndRotation(Slots.back()->Position(), Slots.back()->Rotation());
    placement.SetLocalScale(Vec3(1));

    Listen(*card->Movement);
    cardSlotModifier += card->GetCardLimitModification();
    // `Count()` does not include the card yet, so it is the index that the card is about to get.
    card->SetHolder(this, Count());
    if (OverrideTooltipPosition) card->OverrideTooltipPosition(TooltipOffset);
    cards.push_back(card);
    rearranged = true;
    RefreshCapacity();
    // Tests whether a sort was chosen at all, as `false` stands for a sort by rank. Sorting comes
    // before the events, so listeners find the card in its final place.
    if (lastSortSuit) Sort(*lastSortSuit);

    OnCardAdded(card);
    OnCardAddedEvent.Invoke(card);
    NotifyCardsMoved();
}

// The new slot starts where the last one stands until the layout runs. `slotAddedThisFrame` makes
// `Tick` skip one drag update, which would otherwise order cards by that provisional place.
void HorizontalCardHolder::AddSlot() {
    const Ref<Transform> parent = slotParent ? slotParent : GetTransform();
    const Ref<Transform> model = Slots.empty() ? parent : Slots.back();
    const Ref<Transform> slot = Instantiate(slotTemplate, model->Position(), model->Rotation(), parent)->GetTransform();
    // Keeps the free places behind the occupied ones in the layout.
    for (const Ref<Entity>& marker : freeSlotMarkers) marker->GetTransform()->SetAsLastSibling();
    Slots.push_back(slot);
    slotAddedThisFrame = true;
}

// Takes out the card with its slot and tells listeners only once the row is consistent again. An
// index out of range is ignored.
void HorizontalCardHolder::RemoveCardAtIndex(int index) {
    if (dismantled || !Utils::BoundsCheck(cards, index)) return;
    // A copy, because the erase below would change what a reference points to.
    const Ref<Card> card = cards[index];

    // Done before the drag and the selection are ended, so that events from those calls no longer
    // reach this row.
    if (card->Movement) StopListening(*card->Movement);
    if (draggingCard == card) draggingCard = {};
    if (hoveredCard == card) hoveredCard = {};
    if (!card->IsBeingDestroyed) {
        card->Movement->EndDrag();
        card->Movement->Deselect();
        card->GetTransform()->SetParent({});
    }
    // Takes back what `AddCard` added. If a card's modification changes while it is here, the
    // difference has to go through `ModifyCardLimit`, or the limit drifts.
    cardSlotModifier -= card->GetCardLimitModification();
    card->SetHolder({}, 0);
    card->ResetTooltipPosition();

    // The calls above may run code that reorders the row, so the place is looked up again.
    index = IndexOf(card);
    cards.erase(cards.begin() + index);
    if (Slots[index]) Destroy(Slots[index]->GetEntity());
    Slots.erase(Slots.begin() + index);
    // Cards behind the gap move down by one: after index 1 is removed, the old 2 becomes 1.
    Renumber();
    rearranged = true;

    OnCardRemoved(card);
    OnCardRemovedEvent.Invoke(card);
    RefreshCapacity();
    NotifyCardsMoved();
}

// A card from elsewhere gives -1, which the bounds check in `RemoveCardAtIndex` turns away.
bool HorizontalCardHolder::RemoveCard(Ref<Card> card) {
    const int index = IndexOf(card);
    RemoveCardAtIndex(index);
    return index >= 0;
}

// Walks a copy from the back, so no remaining card has to change its index.
void HorizontalCardHolder::ClearCards(bool destroyCards) {
    for (const Ref<Card>& card : GetReverseEnumerator())
        if (RemoveCard(card) && destroyCards) Destroy(card->GetEntity());
}

void HorizontalCardHolder::SendCardTo(const Ref<HorizontalCardHolder>& holder, int index, bool deselectCard) {
    if (Utils::BoundsCheck(cards, index)) SendCardTo(holder, cards[index], deselectCard);
}

// `deselectCard` deselects while this row still listens, so `CardSelected` can pass it on.
// `RemoveCardAtIndex` deselects too, but after the listeners are gone.
void HorizontalCardHolder::SendCardTo(const Ref<HorizontalCardHolder>& holder, const Ref<Card>& card,
                                      bool deselectCard) {
    // A destination that cannot make slots is refused before the removal, or the card would end up
    // in no row.
    if (IndexOf(card) < 0 || !holder->slotTemplate) return;
    // Either argument may be a reference into something that the move changes.
    // NOLINTBEGIN(performance-unnecessary-copy-initialization)
    const Ref<HorizontalCardHolder> destination = holder;
    const Ref<Card> moving = card;
    // NOLINTEND(performance-unnecessary-copy-initialization)
    if (deselectCard) moving->Movement->Deselect();
    RemoveCard(moving);
    // A dismantled row has not let go of the card, so `AddCard` would find this holder and send
    // the card back here without end.
    if (!dismantled) destination->AddCard(moving);
}

// Cards go from last to first, so A, B, C arrive as C, B, A unless the destination keeps a sort.
// Its limit is not checked.
void HorizontalCardHolder::SendAllCardsTo(const Ref<HorizontalCardHolder>& holder, bool deselectCard) {
    for (const Ref<Card>& card : GetReverseEnumerator()) SendCardTo(holder, card, deselectCard);
}

void HorizontalCardHolder::OnCardAdded(const Ref<Card>& card) {
    if (CanSellCardsWithin) {
        card->ShowPriceTag(card->Movement->selected);
        ShowSellPrice(card);
        card->Movement->ClearSellPressed();
        card->Movement->SellCardPressed.Add(this, &HorizontalCardHolder::SellCard);
    }
    card->Visual->ResetManualTiltToDefault();
    if (countVFX) countVFX->Play();
}

// Follows the same switch as `OnCardAdded`, so `CanSellCardsWithin` should not change while cards
// are in the row.
void HorizontalCardHolder::OnCardRemoved(const Ref<Card>& card) {
    if (CanSellCardsWithin) card->Movement->ClearSellPressed();
}

// Without a manager or a shop the card keeps the price it had.
void HorizontalCardHolder::ShowSellPrice(const Ref<Card>& card) {
    if (Run() && Run()->ShopUI) card->SetPrice(Run()->ShopUI->GetSellCost(card));
}

void HorizontalCardHolder::SellCard(const Ref<Card>& card) { Run()->ShopUI->SellCard(card); }

void HorizontalCardHolder::Listen(CardMovement& movement) {
    movement.SelectEvent.Add(this, &HorizontalCardHolder::CardSelected);
    movement.PointerEnterEvent.Add(this, &HorizontalCardHolder::CardPointerEnter);
    movement.PointerExitEvent.Add(this, &HorizontalCardHolder::CardPointerExit);
    movement.BeginDragEvent.Add(this, &HorizontalCardHolder::BeginDragCard);
    movement.EndDragEvent.Add(this, &HorizontalCardHolder::EndDragCard);
}

// Must cover each event in `Listen`, or a card that has left would go on calling its old row.
void HorizontalCardHolder::StopListening(CardMovement& movement) {
    movement.SelectEvent.RemoveAllOf(this);
    movement.PointerEnterEvent.RemoveAllOf(this);
    movement.PointerExitEvent.RemoveAllOf(this);
    movement.BeginDragEvent.RemoveAllOf(this);
    movement.EndDragEvent.RemoveAllOf(this);
}

void HorizontalCardHolder::CardPointerEnter(const Ref<CardMovement>& cardMovement) {
    hoveredCard = cardMovement->GetCard();
}

void HorizontalCardHolder::CardPointerExit(const Ref<CardMovement>&) { hoveredCard = {}; }

// Runs for deselection too, since the draw order may depend on what is selected.
void HorizontalCardHolder::CardSelected(const Ref<CardMovement>& cardMovement, bool isSelected) {
    rearranged = true;
    // The card may have gained an edition since it came into the row.
    if (isSelected && CanSellCardsWithin) ShowSellPrice(cardMovement->GetCard());
    // A `Deselect` that raises `SelectEvent` comes back here with `isSelected` false and skips
    // these branches, so the nesting ends there.
    if (isSelected && OnlyOneSelected)
        for (const Ref<Card>& card : GetSelectedCards())
            if (card->Movement != cardMovement) card->Movement->Deselect();
    // Tooltips that stay open would cover each other, so only the latest does.
    if (isSelected && showTooltipWhileSelected)
        for (const Ref<Card>& card : GetSelectedCards())
            if (card->Movement != cardMovement) card->Movement->HideTooltip();
    // Last, so that listeners see the selection after the others were deselected.
    OnCardSelected.Invoke(cardMovement->GetCard(), isSelected);
}
