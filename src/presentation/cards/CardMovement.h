#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/serialization/DesignerEvent.h"
#include "engine/ui/PointerEvents.h"
#include "presentation/cards/CardAction.h"

class Card;
class Graphic;
class GraphicRaycaster;
class HorizontalCardHolder;
class MobileTooltipHandler;
class VisualCardsHandler;

/// The input half of a card: it turns touches into selection, dragging, the tooltip and the four actions.
class CardMovement final : public Component, public IHoverHandler, public IPressHandler, public IDragHandler {
public:
    Ref<Entity> SelectedActiveObject;
    Ref<Button> UseButton;
    Ref<Button> DiscardButton;
    Ref<Button> SellButton;
    Ref<Button> BuyButton;
    /// Keeps a dragged card on the screen.
    bool clampPosition = false;

    DesignerEvent<Ref<CardMovement>> PointerEnterEvent;
    DesignerEvent<Ref<CardMovement>> PointerExitEvent;
    DesignerEvent<Ref<CardMovement>> PointerDownEvent;
    /// With whether it was a long press.
    DesignerEvent<Ref<CardMovement>, bool> PointerUpEvent;
    DesignerEvent<Ref<CardMovement>> BeginDragEvent;
    DesignerEvent<Ref<CardMovement>> EndDragEvent;
    DesignerEvent<Ref<CardMovement>, bool> SelectEvent;
    /// When the player's tap takes a selection back; not when the game deselects a card, as on a play.
    DesignerEvent<Ref<CardMovement>> TapDeselectEvent;

    CardAction UseCardPressed{UseButton};
    CardAction DiscardCardPressed{DiscardButton};
    CardAction SellCardPressed{SellButton};
    CardAction BuyCardPressed{BuyButton};

    bool selected = false;
    bool isHovering = false;
    bool isDragging = false;
    /// From the start of a drag to the end of the frame in which it ended.
    bool wasDragged = false;
    /// Buying waits for the pack to be torn open.
    bool isForPacks = false;

    static void Describe(Schema<CardMovement>& type);

    const Ref<Card>& GetCard() const { return cardComponent; }

    // A card in no row allows all three.
    bool Interactable() const;
    bool Draggable() const;
    bool Selectable() const;

    Ref<Transform> Slot() const;
    Vec3 SlotPosition() const;
    /// How many other cards are in its row.
    int SiblingAmount() const;
    int ParentIndex() const;
    /// From 0 for the first place of its row to 1 for the last.
    float NormalizedPosition() const;

    void Select();
    void Deselect();
    void ToggleSelected() { selected ? Deselect() : Select(); }
    void ShowTooltip();
    void HideTooltip();
    /// Lets go of the card, if it is being dragged.
    void EndDrag();

    /// Whether its buttons float over the whole card, where they act only when held.
    bool ActionsOverCard() const { return actionsOverCard; }
    void UsePressed() { UseCardPressed.Invoke(cardComponent); }
    void DiscardPressed() { DiscardCardPressed.Invoke(cardComponent); }
    void SellPressed() { SellCardPressed.Invoke(cardComponent); }
    void BuyPressed();
    void ClearUsePressed() { UseCardPressed.Clear(); }
    void ClearDiscardPressed() { DiscardCardPressed.Clear(); }
    void ClearSellPressed() { SellCardPressed.Clear(); }
    void ClearBuyPressed() { BuyCardPressed.Clear(); }
    void ClearAllButtons();

    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    void OnCreated() override;
    void OnDeactivated() override;
    void OnRemoved() override;
    void Tick() override;

    const HorizontalCardHolder* Holder() const;
    bool KeepsTooltip() const;
    bool UsesBigTooltip() const;
    void ReclaimBigTooltip();
    void SetHovering(bool value);
    void Unhover();
    void EndPackPurchase();
    void FollowPointer();
    void CountPress();
    void RefreshButtons();
    void PlaceActionsBeside();
    void ShowActionsOverCard(bool over);
    void CountActionHold();
    bool ActsOnClick(const Ref<Button>& button);
    void UseClicked() {
        if (ActsOnClick(UseButton)) UsePressed();
    }
    void SellClicked() {
        if (ActsOnClick(SellButton)) SellPressed();
    }
    bool LeavesOtherCardsClear(const std::vector<Ref<Graphic>>& buttons) const;
    void KeepTooltipOff(const Rect& kept);
    Routine ForgetDrag();
    Routine BuyWithDelay();

    Ref<Card> cardComponent;
    Ref<Graphic> imageComponent;
    Ref<GraphicRaycaster> suspendedRaycaster;
    Ref<VisualCardsHandler> visualHandler;
    Ref<MobileTooltipHandler> mobileTooltipHandler;
    /// From the card to where it was grabbed.
    Vec2 offset{0};
    Vec2 dragPixel{0};
    int placeBeforeDrag = 0;
    double pointerDownTime = 0;
    double pointerUpTime = 0;
    /// Of the press under way.
    std::optional<std::int64_t> pressFrame;
    double pressedFor = 0;
    /// The buttons float over the card itself, where a tap is taken to put the card down.
    bool actionsOverCard = false;
    /// The button held down over the card, and for how long.
    Ref<Button> heldAction;
    double actionHeldFor = 0;
    /// The last frame counted in it.
    std::int64_t actionCountedFrame = 0;
    RoutineHandle packPurchase;
};
