#include "presentation/cards/CardMovement.h"

#include "cards/Card.h"
#include "cards/definitions/ConsumableCardDefinition.h"
#include "cards/holders/ShopCardHolder.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "presentation/cards/BoosterPackTear.h"
#include "presentation/cards/CardVisual.h"
#include "presentation/cards/VisualCardsHandler.h"
#include "run/GameManager.h"
#include "screens/tooltips/MobileTooltipHandler.h"
#include "screens/tooltips/Tooltip.h"
#include "screens/tooltips/TooltipClampToWholeCanvas.h"
#include "utilities/Utils.h"

namespace {

/// In real time. The excess keeps a press of exactly this length a tap, however the frame times were summed.
constexpr double LongestTap = 0.2 + 1e-6;
/// The most that one frame adds to a press. A frame that the machine was slow to finish took no longer for the finger,
/// whose press and release came in somewhere within it: a tap must not become a hold because the frames were slow.
constexpr double LongestCountedFrame = 0.05;
constexpr double PackTearSeconds = 0.8;
/// Between a card and its buttons, and between the buttons' touch areas.
constexpr float ActionsGap = 8;

/// What the frame under way adds to a press.
double CountedFrame() { return std::min(static_cast<double>(Time::RealDelta()), LongestCountedFrame); }

void Show(const Ref<Entity>& entity, bool shown) {
    if (entity) entity->SetActive(shown);
}

void Show(const Ref<Tooltip>& tooltip, bool shown) {
    if (tooltip) tooltip->GetEntity()->SetActive(shown);
}

} // namespace

void CardMovement::Describe(Schema<CardMovement>& type) {
    type.Field("SelectedActiveObject", &CardMovement::SelectedActiveObject);
    type.Field("UseButton", &CardMovement::UseButton);
    type.Field("DiscardButton", &CardMovement::DiscardButton);
    type.Field("SellButton", &CardMovement::SellButton);
    type.Field("BuyButton", &CardMovement::BuyButton);
    type.Field("clampPosition", &CardMovement::clampPosition);
    type.Field("PointerEnterEvent", &CardMovement::PointerEnterEvent);
    type.Field("PointerExitEvent", &CardMovement::PointerExitEvent);
    type.Field("PointerUpEvent", &CardMovement::PointerUpEvent);
    type.Field("PointerDownEvent", &CardMovement::PointerDownEvent);
    type.Field("BeginDragEvent", &CardMovement::BeginDragEvent);
    type.Field("EndDragEvent", &CardMovement::EndDragEvent);
    type.Field("SelectEvent", &CardMovement::SelectEvent);
    type.Field("TapDeselectEvent", &CardMovement::TapDeselectEvent);
}

void CardMovement::OnCreated() {
    cardComponent = GetComponent<Card>();
    imageComponent = GetComponent<Graphic>();
    Show(SelectedActiveObject, selected);
    UseCardPressed.Connect(this, &CardMovement::UseClicked);
    DiscardCardPressed.Connect(this, &CardMovement::DiscardPressed);
    SellCardPressed.Connect(this, &CardMovement::SellClicked);
    BuyCardPressed.Connect(this, &CardMovement::BuyPressed);
    visualHandler = VisualCardsHandler::instance();
    cardComponent->Visual->Initialize(this, 0);
    HideTooltip();
}

void CardMovement::OnDeactivated() {
    EndDrag();
    Unhover();
    wasDragged = false;
    if (packPurchase) EndPackPurchase();
}

void CardMovement::OnRemoved() {
    if (cardComponent && cardComponent->Visual) Destroy(cardComponent->Visual->GetEntity());
}

void CardMovement::Tick() {
    CountPress();
    if (isDragging) FollowPointer();
    CountActionHold();
    if (!selected) return;
    RefreshButtons();
    PlaceActionsBeside();
    ReclaimBigTooltip();
}

const HorizontalCardHolder* CardMovement::Holder() const {
    return cardComponent ? cardComponent->CurrentHolder().Get() : nullptr;
}

bool CardMovement::Interactable() const { return !Holder() || Holder()->CardsWithinAreInteractable; }
bool CardMovement::Draggable() const { return !Holder() || Holder()->CanDragCardsWithin; }
bool CardMovement::Selectable() const { return !Holder() || Holder()->CanSelectCardsWithin; }

Ref<Transform> CardMovement::Slot() const { return Holder() ? Holder()->Slots.at(ParentIndex()) : nullptr; }
Vec3 CardMovement::SlotPosition() const { return (Slot() ? Slot() : GetTransform())->Position(); }
int CardMovement::SiblingAmount() const { return Holder() ? static_cast<int>(Holder()->Slots.size()) - 1 : 0; }
int CardMovement::ParentIndex() const { return cardComponent->CurrentHolderIndex; }

float CardMovement::NormalizedPosition() const {
    if (SiblingAmount() == 0) return 0;
    return Utils::Remap(static_cast<float>(ParentIndex()), 0, static_cast<float>(SiblingAmount()), 0, 1);
}

void CardMovement::Select() {
    if (selected || cardComponent->IsDestroying()) return;
    selected = true;
    Show(SelectedActiveObject, true);
    SelectEvent.Invoke(this, true);

    // A listener may have refused the selection.
    if (!selected || !Holder()) return;
    PlaceActionsBeside();
    if (Holder()->CanSellCardsWithin) cardComponent->ShowPriceTag(true);
    if (KeepsTooltip()) ShowTooltip();
}

void CardMovement::Deselect() {
    if (!selected) return;
    selected = false;
    Show(SelectedActiveObject, false);
    KeepTooltipOff({});
    SelectEvent.Invoke(this, false);

    if (!cardComponent->CurrentHolder().Is<ShopCardHolder>()) cardComponent->ShowPriceTag(false);
    if (KeepsTooltip()) HideTooltip();
}

void CardMovement::RefreshButtons() {
    const Ref<GameManager>& run = cardComponent->GameManager;
    if (const auto consumable = cardComponent->CardDefinition().As<ConsumableCardDefinition>(); consumable && UseButton)
        UseButton->SetInteractable(consumable->CanUse(cardComponent, run));
    if (SellButton)
        SellButton->SetInteractable(!cardComponent->CannotBeSold && run &&
                                    (!run->RequireInShopToSell || run->IsInShop()));
}

// Beside the card, towards the next card of the row or, for the last, the one before, where that leaves every other
// card clear; else on its other side; else over the card itself, which is the one place that a crowded row always
// leaves. A tap or a drag meant for another card must never land on them.
void CardMovement::PlaceActionsBeside() {
    const HorizontalCardHolder* row = Holder();
    if (!row || !row->ActionsBeside || !SelectedActiveObject) return ShowActionsOverCard(false);
    const Ref<RectTransform> actions = SelectedActiveObject->GetRectTransform();
    const Ref<RectTransform> card = GetEntity()->GetRectTransform();
    if (const Ref<RowLayout> layout = SelectedActiveObject->GetComponent<RowLayout>()) layout->SetEnabled(false);

    std::vector<Ref<RectTransform>> shown;
    std::vector<Ref<Graphic>> touched;
    float width = 0;
    // Their touch areas meet, with the gap between what is drawn of them.
    float step = 0;
    float drawnHeight = 0;
    for (const Ref<Button>& button : {UseButton, DiscardButton, SellButton})
        if (const Ref<Graphic> graphic = button ? button->GetComponent<Graphic>() : nullptr;
            graphic && button->GetEntity()->ActiveSelf()) {
            const Rect touch = graphic->TouchRect();
            shown.push_back(button->GetEntity()->GetRectTransform());
            touched.push_back(graphic);
            width = std::max(width, touch.Size().x);
            step = std::max(step, touch.Size().y);
            drawnHeight = std::max(drawnHeight, shown.back()->Size().y);
        }
    // The buttons keep the canvas's scale, which the card may not have.
    const float cardScale = card->WorldScale().x * Screen::UnitsPerWorldUnit;
    const float towardsNext = ParentIndex() > 0 && ParentIndex() == SiblingAmount() ? -1.0f : 1.0f;
    // A stack taller than the card rises until its lowest touch area ends with the card, so that it leaves what lies
    // under the row alone, but no further than keeps it drawn on the screen.
    const float halfStack = step * (static_cast<float>(shown.size()) - 1) / 2;
    const float below = halfStack + step / 2 - card->Size().y * cardScale / 2;
    const float above = Screen::WorldBounds().Max.y * Screen::UnitsPerWorldUnit -
                        card->WorldBounds().Center().y * Screen::UnitsPerWorldUnit - halfStack - drawnHeight / 2 -
                        ActionsGap;
    const float rise = std::clamp(below, 0.0f, std::max(above, 0.0f));
    actions->SetPivot({0.5f, 0.5f});
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->SetAnchoredPosition({0, halfStack - step * static_cast<float>(i)});
    const auto placeOn = [&](float side) {
        // Over the card, one button keeps below its middle, where a tap that puts the card down lands; a stack keeps to
        // its lower end, and leaves what shows of the card to be tapped and dragged.
        if (side == 0 && shown.size() == 1)
            return actions->SetAnchoredPosition({0, -(ActionsGap + step / 2) / cardScale});
        if (side == 0) return actions->SetAnchoredPosition({0, std::min(below, std::max(above, 0.0f)) / cardScale});
        actions->SetAnchoredPosition(
            {side * (card->Size().x / 2 + (ActionsGap + width / 2) / cardScale), rise / cardScale});
    };
    const auto placedBeside = [&](float side) {
        placeOn(side);
        return LeavesOtherCardsClear(touched);
    };
    // Where the screen leaves room above the row, a stack rises over the card's upper half and beyond it, and leaves
    // the lower half to the tap that puts the card down.
    const float clearOfMiddle = halfStack + step / 2 + ActionsGap;
    const auto placedAbove = [&] {
        if (shown.size() < 2 || above < clearOfMiddle) return false;
        // A little wider than the card, they step in from the row's ends.
        const Rect ownRow = row->GetEntity()->GetRectTransform()->WorldBounds();
        const float middle = card->WorldBounds().Center().x * Screen::UnitsPerWorldUnit;
        const float inside = std::min(std::max(0.0f, ownRow.Min.x * Screen::UnitsPerWorldUnit + width / 2 - middle),
                                      ownRow.Max.x * Screen::UnitsPerWorldUnit - width / 2 - middle);
        actions->SetAnchoredPosition(
            {inside / cardScale, std::min(above, clearOfMiddle + card->Size().y * cardScale / 2) / cardScale});
        return LeavesOtherCardsClear(touched);
    };
    const bool over = !placedBeside(towardsNext) && !placedBeside(-towardsNext) && !placedAbove();
    if (over) placeOn(0);
    ShowActionsOverCard(over && shown.size() > 1);

    // A tooltip pushed back up over the card steps past them rather than hide them.
    Rect kept = card->WorldBounds();
    for (const Ref<RectTransform>& button : shown) {
        const Rect bounds = button->WorldBounds();
        kept = {glm::min(kept.Min, bounds.Min), glm::max(kept.Max, bounds.Max)};
    }
    KeepTooltipOff(kept);
}

// A crowded row leaves two buttons nowhere but over the whole of their card, where the finger that comes to put the
// card down lands on one of them: two touch areas are taller than the card, the screen's edge leaves little above the
// top row, and below it lie the prices and the score. There they act only when held: a tap on them puts the card down,
// as a tap on the card does, and they say so.
void CardMovement::ShowActionsOverCard(bool over) {
    // A greyed one there takes no hold, so it lets a tap through to the card beneath, which that puts down.
    for (const Ref<Button>& button : {UseButton, SellButton})
        if (const Ref<Graphic> graphic = button ? button->GetComponent<Graphic>() : nullptr)
            graphic->RaycastTarget = !over || button->IsUsable();
    if (over == actionsOverCard) return;
    actionsOverCard = over;
    heldAction = nullptr;
    const std::pair<Ref<Button>, const char*> captions[]{{UseButton, over ? "card.holdToUse" : "card.use"},
                                                         {SellButton, over ? "card.holdToSell" : "card.sell"}};
    for (const auto& [button, key] : captions)
        if (const Ref<Label> caption = button ? button->GetComponentInChildren<Label>(true) : nullptr)
            caption->SetText(LocalizedString(key).Text());
}

// Counted as the card counts its own press, so that a slow frame never makes a tap into a hold.
void CardMovement::CountActionHold() {
    Ref<Button> pressed;
    for (const Ref<Button>& button : {UseButton, SellButton})
        if (actionsOverCard && selected && button && button->IsPressed()) pressed = button;
    if (!pressed) {
        heldAction = nullptr;
        return;
    }
    if (pressed != heldAction) {
        heldAction = pressed;
        actionHeldFor = 0;
    } else {
        actionHeldFor += CountedFrame();
    }
    actionCountedFrame = Time::FrameCount();
}

bool CardMovement::ActsOnClick(const Ref<Button>& button) {
    // The frame of the release has not ticked yet, and the card counts it in its own press.
    if (heldAction == button && Time::FrameCount() > actionCountedFrame) actionHeldFor += CountedFrame();
    const bool held = heldAction == button && actionHeldFor > LongestTap;
    heldAction = nullptr;
    if (!actionsOverCard || held) return true;
    if (selected && Selectable()) {
        Deselect();
        TapDeselectEvent.Invoke(this);
    }
    return false;
}

namespace {

Rect WorldTouchRect(const Graphic& graphic) {
    const Rect touch = graphic.TouchRect();
    const Transform& at = *graphic.GetTransform();
    const Vec2 one(at.TransformPoint(Vec3(touch.Min, 0)));
    const Vec2 other(at.TransformPoint(Vec3(touch.Max, 0)));
    return {glm::min(one, other), glm::max(one, other)};
}

bool Overlap(const Rect& one, const Rect& other) {
    return one.Min.x < other.Max.x && other.Min.x < one.Max.x && one.Min.y < other.Max.y && other.Min.y < one.Max.y;
}

} // namespace

// The player's rows lie side by side, so a card's buttons may reach into the next row as well as along its own. They
// keep within their own row, which leaves what stands beside it alone, and leave the rows' counters to be read.
bool CardMovement::LeavesOtherCardsClear(const std::vector<Ref<Graphic>>& buttons) const {
    std::vector<const HorizontalCardHolder*> rows{Holder()};
    if (const Ref<GameManager>& run = cardComponent->GameManager)
        for (const HorizontalCardHolder* owned : {run->JokerHolder.Get(), run->ConsumableCardHolder.Get()})
            if (owned && owned != Holder()) rows.push_back(owned);
    const Rect own = Holder()->GetEntity()->GetRectTransform()->WorldBounds();
    for (const Ref<Graphic>& button : buttons) {
        const Rect touch = WorldTouchRect(*button);
        const Rect drawn = button->GetRectTransform()->WorldBounds();
        if (drawn.Min.x < own.Min.x || drawn.Max.x > own.Max.x) return false;
        for (const HorizontalCardHolder* row : rows) {
            if (const Ref<Label>& counter = row->CapacityText;
                counter && counter->IsActiveAndEnabled() && Overlap(drawn, counter->GetRectTransform()->WorldBounds()))
                return false;
            for (const Ref<Card>& other : *row)
                if (const Ref<Graphic> face =
                        other->Movement && other != cardComponent ? other->Movement->imageComponent : nullptr;
                    face && face->IsActiveAndEnabled() && Overlap(touch, WorldTouchRect(*face)))
                    return false;
        }
    }
    return true;
}

void CardMovement::KeepTooltipOff(const Rect& kept) {
    if (const Ref<TooltipClampToWholeCanvas> clamp =
            cardComponent && cardComponent->Tooltip ? cardComponent->Tooltip->GetComponent<TooltipClampToWholeCanvas>()
                                                    : nullptr)
        clamp->keepClear = kept;
}

void CardMovement::ClearAllButtons() {
    ClearUsePressed();
    ClearDiscardPressed();
    ClearSellPressed();
    ClearBuyPressed();
}

void CardMovement::BuyPressed() {
    if (!isForPacks) BuyCardPressed.Invoke(cardComponent);
    else if (!packPurchase) packPurchase = StartRoutine(BuyWithDelay());
}

Routine CardMovement::BuyWithDelay() {
    co_await WaitSeconds(PackTearSeconds);
    // Forgotten first, since a pack that is bought may be put away at once.
    packPurchase = {};
    BuyCardPressed.Invoke(cardComponent);
    if (cardComponent->CurrentHolder().Is<ShopCardHolder>()) EndPackPurchase();
}

void CardMovement::EndPackPurchase() {
    packPurchase = {};
    if (const Ref<Image> face = cardComponent->Visual ? cardComponent->Visual->FrontImage : nullptr)
        if (const Ref<BoosterPackTear> tear = face->GetComponent<BoosterPackTear>()) tear->Mend();
}

bool CardMovement::KeepsTooltip() const { return Holder() && Holder()->ShowTooltipWhileSelected(); }

// Rows that open over the shop, such as the deck viewer's, cover its tooltip.
bool CardMovement::UsesBigTooltip() const {
    if (!mobileTooltipHandler || !mobileTooltipHandler->bigTooltip) return false;
    if (Holder() && Holder()->AlwaysUsesBigTooltip) return true;
    const Ref<GameManager>& run = cardComponent->GameManager;
    return run && run->IsInShop() &&
           (!Holder() || Holder()->CanSellCardsWithin || cardComponent->CurrentHolder().Is<ShopCardHolder>());
}

// All cards share the big tooltip, and any of them hides it when the finger leaves. Once no finger is on the card
// that it shows, it goes back to the selected card, which is the one that the shop's buttons act on.
void CardMovement::ReclaimBigTooltip() {
    if (!KeepsTooltip() || !UsesBigTooltip()) return;
    const Tooltip& big = *mobileTooltipHandler->bigTooltip;
    const Ref<Card>& shown = big.ShownCard();
    const Ref<CardMovement> other = shown ? shown->Movement : nullptr;
    const bool isHeld = other && (other->isHovering || other->isDragging || other->selected);
    if (!big.GetEntity()->ActiveSelf() || (shown != cardComponent && !isHeld)) ShowTooltip();
}

void CardMovement::ShowTooltip() {
    mobileTooltipHandler = MobileTooltipHandler::Find();
    const Ref<Tooltip> bigTooltip = mobileTooltipHandler ? mobileTooltipHandler->bigTooltip : nullptr;
    Show(UsesBigTooltip() ? bigTooltip : cardComponent->Tooltip, true);
    if (cardComponent->Tooltip) cardComponent->Tooltip->SetCard(cardComponent);
    if (bigTooltip) bigTooltip->SetCard(cardComponent);
}

void CardMovement::HideTooltip() {
    Show(cardComponent->Tooltip, false);
    if (!mobileTooltipHandler) return;
    Show(mobileTooltipHandler->bigTooltip, false);
    mobileTooltipHandler->ShowTag({});
}

void CardMovement::OnPointerEnter(PointerEvent&) {
    if (!Interactable() || cardComponent->IsDestroying()) return;
    ShowTooltip();
    PointerEnterEvent.Invoke(this);
    SetHovering(true);
}

void CardMovement::OnPointerExit(PointerEvent&) { Unhover(); }

void CardMovement::Unhover() {
    if (!isHovering) return;
    SetHovering(false);
    if (!(selected && KeepsTooltip())) HideTooltip();
    PointerExitEvent.Invoke(this);
}

void CardMovement::SetHovering(bool value) {
    isHovering = value;
    // Under a finger the tooltip is drawn over everything. One that merely stays open must not show through screens.
    if (const Ref<Canvas> layer = cardComponent->Tooltip ? cardComponent->Tooltip->GetComponent<Canvas>() : nullptr)
        layer->OverrideSorting = value;
}

void CardMovement::OnPointerDown(PointerEvent& event) {
    if (event.Button != PointerButton::Left || !Interactable()) return;
    PointerDownEvent.Invoke(this);
    pointerDownTime = Time::RealNow();
    pressFrame = Time::FrameCount();
    pressedFor = 0;
}

// The frames since the press, each counted up to a limit. The frame of the press is not: the finger landed before it.
void CardMovement::CountPress() {
    if (pressFrame && Time::FrameCount() > *pressFrame) pressedFor += CountedFrame();
}

void CardMovement::OnPointerUp(PointerEvent& event) {
    if (event.Button != PointerButton::Left || !Interactable()) return;
    pointerUpTime = Time::RealNow();
    // This frame has not ticked yet.
    CountPress();
    const bool pressedHere = std::exchange(pressFrame, std::nullopt).has_value();
    const bool longPress = !pressedHere || pressedFor > LongestTap;
    PointerUpEvent.Invoke(this, longPress);
    if (!longPress && !wasDragged && Selectable()) {
        const bool wasSelected = selected;
        ToggleSelected();
        if (wasSelected && !selected) TapDeselectEvent.Invoke(this);
    }
}

void CardMovement::OnBeginDrag(PointerEvent& event) {
    if (event.Button != PointerButton::Left || isDragging || !Draggable() || cardComponent->IsDestroying()) return;
    if (Holder() && Holder()->draggingCard) return;

    offset = Screen::ToWorld(event.PressPosition) - Vec2(GetTransform()->Position());
    dragPixel = event.Position;
    BeginDragEvent.Invoke(this);
    placeBeforeDrag = ParentIndex();
    isDragging = true;
    wasDragged = true;
    suspendedRaycaster = GetComponentInParent<GraphicRaycaster>();
    if (suspendedRaycaster) suspendedRaycaster->SetEnabled(false);
    if (imageComponent) imageComponent->RaycastTarget = false;
}

void CardMovement::OnDrag(PointerEvent& event) {
    if (Draggable()) dragPixel = event.Position;
    else EndDrag();
}

void CardMovement::OnEndDrag(PointerEvent&) {
    if (isDragging) FollowPointer();
    EndDrag();
}

void CardMovement::EndDrag() {
    if (!isDragging) return;
    // The row settles its order as it hears of the end.
    EndDragEvent.Invoke(this);
    isDragging = false;
    // A new order is kept as any other change to the player's rows is: the run asks for a save, which it drops in a
    // match.
    if (const Ref<GameManager>& run = cardComponent->GameManager; run && Holder() && ParentIndex() != placeBeforeDrag)
        run->Save(false);
    if (suspendedRaycaster) suspendedRaycaster->SetEnabled(true);
    if (imageComponent) imageComponent->RaycastTarget = true;
    if (IsActiveAndEnabled()) StartRoutine(ForgetDrag());
}

Routine CardMovement::ForgetDrag() {
    co_await EndOfFrame();
    wasDragged = isDragging;
}

void CardMovement::FollowPointer() {
    Vec2 position = Screen::ToWorld(dragPixel) - offset;
    if (clampPosition) position = glm::clamp(position, Screen::WorldBounds().Min, Screen::WorldBounds().Max);
    GetTransform()->SetPosition(Vec3(position, 0));
}
