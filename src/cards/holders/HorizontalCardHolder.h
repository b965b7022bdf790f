#pragma once

#include <optional>
#include <vector>

#include "cards/CardList.h"
#include "engine/scene/Component.h"
#include "engine/serialization/DesignerEvent.h"

class CardMovement;
class CurveParameters;
class GameManager;
class Label;
class ParticleSystem;

/// One row of cards: their order, a layout slot for each, the row's limit, sorting, and reordering by drag.
class HorizontalCardHolder : public Component {
public:
    Ref<class GameManager> GameManager;
    Ref<Label> CapacityText;
    Ref<Entity> slotTemplate;
    /// When set, one of these follows the slots for each free place of a limited row.
    Ref<Entity> freeSlotTemplate;
    Ref<Transform> slotParent;
    Ref<Transform> cardParent;
    Ref<CurveParameters> curve;
    Ref<ParticleSystem> countVFX;
    float CardTwirlMultiplier = 0;
    /// The share of its usual lift that a selected card gets, for a row with little room above it.
    float SelectionLift = 1;
    bool isCrossing = false;
    bool tweenCardReturn = true;
    bool CanDragCardInto = false;
    bool CanDragCardsWithin = true;
    bool CanSelectCardsWithin = false;
    bool CanSellCardsWithin = false;
    bool CardsWithinAreInteractable = false;
    bool DeselectOnRightMouse = true;
    bool DrawSelectedOnTop = false;
    /// Selecting a card deselects the others, for a row whose selected cards float buttons of their own.
    bool OnlyOneSelected = false;
    /// A selected card stands its buttons beside it, one over the other, for a row with something close below it.
    bool ActionsBeside = false;
    /// When the cards crowd closer than this, in the row's units, every second one stands in a tier behind the
    /// others, raised by `BackTierRise`, so that each still shows a fingertip's worth of itself. 0 for never.
    float BackTierBelow = 0;
    float BackTierRise = 0;
    /// Dragged cards go to the nearest slot and not by x alone, as a grid needs.
    bool advancedSlotPlacement = false;
    /// A pile: cards that have arrived are no longer drawn or animated.
    bool StowsCards = false;
    /// Its cards are explained in the shop's big tooltip, in the shop and out of it.
    bool AlwaysUsesBigTooltip = false;
    bool OverrideTooltipPosition = false;
    Vec3 TooltipOffset{0, 3, 0};

    DesignerEvent<Ref<Card>, bool> OnCardSelected;
    DesignerEvent<Ref<Card>> OnCardAddedEvent;
    DesignerEvent<Ref<Card>> OnCardRemovedEvent;

    /// Slot i is where card i belongs.
    std::vector<Ref<Transform>> Slots;
    Ref<Card> draggingCard;
    Ref<Card> hoveredCard;

    static void Describe(Schema<HorizontalCardHolder>& type);

    /// The live list: copy it before a walk that waits or runs hooks.
    const CardList& Cards() const { return cards; }
    int Count() const { return static_cast<int>(cards.size()); }
    auto begin() const { return cards.begin(); }
    auto end() const { return cards.end(); }
    /// A copy of the cards, from the last to the first.
    CardList GetReverseEnumerator() const { return {cards.rbegin(), cards.rend()}; }
    /// -1 when the card is not in this row.
    int IndexOf(const Ref<Card>& card) const;
    CardList GetSelectedCards() const;
    void DeselectAll();
    bool ShowTooltipWhileSelected() const { return showTooltipWhileSelected; }

    int CardLimit() const;
    int FreeSlots() const { return SaturatingSubtract(CardLimit(), Count()); }
    /// Negative for a row without a limit.
    int MaxCardsBase() const { return maxCardsBase; }
    void SetMaxCardsBase(int limit);
    void ModifyCardLimit(int amount);
    virtual bool CanAddCard(const Ref<Card>& card) const;

    /// Takes the card out of whichever row it is in. The limit is for the caller to check.
    virtual void AddCard(Ref<Card> card);
    virtual void RemoveCardAtIndex(int index);
    virtual bool RemoveCard(Ref<Card> card);
    void ClearCards(bool destroyCards);
    void SendCardTo(const Ref<HorizontalCardHolder>& holder, int index, bool deselectCard);
    void SendCardTo(const Ref<HorizontalCardHolder>& holder, const Ref<Card>& card, bool deselectCard);
    void SendAllCardsTo(const Ref<HorizontalCardHolder>& holder, bool deselectCard);

    /// The row keeps to a sort, as cards come in, until the player drags a card elsewhere.
    void SortSuit();
    void SortRank();
    void Shuffle();
    /// Brings the row's cards that are in `order` to the front, in that order.
    void ArrangeAs(const CardList& order);
    /// Snaps every card to its slot.
    void UpdateCardPositions();
    /// Whether the cards stand in two tiers, as a crowded row's do.
    bool IsTiered() const;

protected:
    void OnStarted() override;
    void OnRemoved() override;
    virtual void OnCardAdded(const Ref<Card>& card);
    virtual void OnCardRemoved(const Ref<Card>& card);
    /// `GameManager`, which is looked for on first need: a row may be filled before its screen was ever shown.
    const Ref<class GameManager>& Run();

private:
    void Tick() override;

    void AddSlot();
    void Listen(CardMovement& movement);
    void StopListening(CardMovement& movement);
    void RefreshCapacity();
    void ShowSellPrice(const Ref<Card>& card);
    void SellCard(const Ref<Card>& card);

    void BeginDragCard(const Ref<CardMovement>& cardMovement);
    void EndDragCard(const Ref<CardMovement>& cardMovement);
    void CardPointerEnter(const Ref<CardMovement>& cardMovement);
    void CardPointerExit(const Ref<CardMovement>& cardMovement);
    void CardSelected(const Ref<CardMovement>& cardMovement, bool isSelected);

    void Sort(bool bySuit);
    void QuickSort(int low, int high, bool bySuit);
    void SwapCardsAtIndecies(int first, int second);
    void FollowDrag();
    int GetClosestSlotIndex(Vec3 position) const;
    /// Gives each card its index, and says whether any was different.
    bool Renumber();
    bool IsInBackTier(int index) const { return index % 2 == 1 && tiered; }
    void NotifyCardsMoved();
    void RefreshDrawOrder();

    CardList cards;
    std::vector<Ref<Entity>> freeSlotMarkers;
    int maxCardsBase = -1;
    int cardSlotModifier = 0;
    std::optional<bool> lastSortSuit;
    bool showTooltipWhileSelected = false;
    bool slotAddedThisFrame = false;
    bool tiered = false;
    /// Cards came, went, moved or were selected since the last frame.
    bool rearranged = false;
    /// The row is going away with its cards, which is not a move in the game.
    bool dismantled = false;
};
