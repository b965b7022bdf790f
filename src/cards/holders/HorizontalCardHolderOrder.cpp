#include "cards/Card.h"
#include "cards/definitions/Suit.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "engine/core/Random.h"
#include "engine/platform/Input.h"
#include "presentation/cards/CardMovement.h"

namespace {

/// Cards without a suit come first and wild ones last.
int CompareSuits(const Card& first, const Card& second) {
    const auto group = [](const Card& card) { return card.IsWildSuit ? 2 : card.NoSuit || !card.Data().Suit ? 0 : 1; };
    if (group(first) != 1 || group(second) != 1) return group(first) - group(second);
    return first.Data().Suit->CompareTo(*second.Data().Suit);
}

bool SortsBefore(const Card& first, const Card& second, bool bySuit) {
    if (const int suitOrder = bySuit ? CompareSuits(first, second) : 0) return suitOrder < 0;
    return std::pair(first.EffectiveRank(), first.CurrentHolderIndex) <
           std::pair(second.EffectiveRank(), second.CurrentHolderIndex);
}

float SquaredDistance(Vec3 from, Vec3 to) { return glm::dot(to - from, to - from); }

} // namespace

void HorizontalCardHolder::SortSuit() {
    lastSortSuit = true;
    Sort(true);
}

void HorizontalCardHolder::SortRank() {
    lastSortSuit = false;
    Sort(false);
}

void HorizontalCardHolder::Sort(bool bySuit) {
    QuickSort(0, Count() - 1, bySuit);
    rearranged = true;
}

// Spelt out because the order in which equal cards end up feeds the shuffle, and so must be the same everywhere.
void HorizontalCardHolder::QuickSort(int low, int high, bool bySuit) {
    while (low < high) {
        int pivotPlace = low;
        for (int i = low; i < high; ++i)
            if (SortsBefore(*cards[i], *cards[high], bySuit)) SwapCardsAtIndecies(pivotPlace++, i);
        SwapCardsAtIndecies(pivotPlace, high);
        QuickSort(low, pivotPlace - 1, bySuit);
        low = pivotPlace + 1;
    }
}

void HorizontalCardHolder::Shuffle() {
    // Starting from a known order makes the deal depend on the seed alone.
    Sort(true);
    for (int count = Count(); count > 1; --count) SwapCardsAtIndecies(count - 1, Random::Global().Range(0, count));
}

void HorizontalCardHolder::ArrangeAs(const CardList& order) {
    int place = 0;
    for (const Ref<Card>& card : order)
        if (const int index = IndexOf(card); index >= place) SwapCardsAtIndecies(place++, index);
    rearranged = true;
}

void HorizontalCardHolder::SwapCardsAtIndecies(int first, int second) {
    if (first == second) return;
    std::swap(cards[first], cards[second]);
    std::swap(cards[first]->CurrentHolderIndex, cards[second]->CurrentHolderIndex);
}

void HorizontalCardHolder::Tick() {
    if (DeselectOnRightMouse && Input::WasPressed(PointerButton::Right)) DeselectAll();
    // A new slot has no place of its own until the layout has run.
    if (!std::exchange(slotAddedThisFrame, false) && draggingCard) FollowDrag();

    // The slots have moved apart or together by the time that the layout has run.
    if (IsTiered() != tiered) {
        tiered = !tiered;
        rearranged = true;
    }
    if (rearranged || !StowsCards) UpdateCardPositions();
    if (std::exchange(rearranged, false)) RefreshDrawOrder();
}

void HorizontalCardHolder::BeginDragCard(const Ref<CardMovement>& cardMovement) {
    draggingCard = cardMovement->GetCard();
}

void HorizontalCardHolder::EndDragCard(const Ref<CardMovement>&) {
    if (!draggingCard) return;
    // A flick may move and let go within one frame.
    FollowDrag();
    draggingCard = {};
}

// The only place where positions decide the order, so that nothing but the player's hand can make it depend on timing.
void HorizontalCardHolder::FollowDrag() {
    if (!CanDragCardsWithin) return;
    const auto placeOf = [&](const Ref<Card>& card) {
        const Ref<Transform> marker = card == draggingCard ? card->GetTransform() : Slots[card->CurrentHolderIndex];
        const Vec3 position = marker->Position();
        return std::pair(advancedSlotPlacement ? static_cast<float>(GetClosestSlotIndex(position)) : position.x,
                         card->CurrentHolderIndex);
    };
    std::ranges::sort(cards, {}, placeOf);
    if (!Renumber()) return;

    lastSortSuit.reset();
    rearranged = true;
    NotifyCardsMoved();
}

int HorizontalCardHolder::GetClosestSlotIndex(Vec3 position) const {
    const auto distance = [&](const Ref<Transform>& slot) { return SquaredDistance(slot->Position(), position); };
    return static_cast<int>(std::ranges::min_element(Slots, {}, distance) - Slots.begin());
}

bool HorizontalCardHolder::Renumber() {
    bool changed = false;
    for (int i = 0; i < Count(); ++i) changed |= std::exchange(cards[i]->CurrentHolderIndex, i) != i;
    return changed;
}

void HorizontalCardHolder::NotifyCardsMoved() {
    for (const Ref<Card>& card : GetReverseEnumerator())
        if (card && !card->IsBeingDestroyed && card->CurrentHolder() == this) card->OnCardMoved();
}

void HorizontalCardHolder::UpdateCardPositions() {
    for (int i = 0; i < Count(); ++i) {
        Transform& card = *cards[i]->GetTransform();
        const Transform& slot = *Slots[i];
        const Vec3 place = IsInBackTier(i) ? slot.TransformPoint(Vec3(0, BackTierRise, 0)) : slot.Position();
        if (cards[i] != draggingCard && SquaredDistance(card.Position(), place) > 1e-8f)
            card.SetPositionAndRotation(place, slot.Rotation());
    }
}

bool HorizontalCardHolder::IsTiered() const {
    if (BackTierBelow <= 0 || Slots.size() < 2 || !Slots[0] || !Slots[1]) return false;
    return std::abs(Slots[1]->LocalPosition().x - Slots[0]->LocalPosition().x) < BackTierBelow;
}

// The back tier is drawn first, so that the front one stands whole before it.
void HorizontalCardHolder::RefreshDrawOrder() {
    if (StowsCards) return;
    for (const bool back : {true, false})
        for (int i = 0; i < Count(); ++i)
            if (IsInBackTier(i) == back) cards[i]->GetTransform()->SetAsLastSibling();
    if (DrawSelectedOnTop)
        for (const Ref<Card>& card : GetSelectedCards()) card->GetTransform()->SetAsLastSibling();
}
