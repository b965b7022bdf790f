/*
 * Keeps a card's modifiers in hook order and keeps what follows from them in step: the unique
 * slots, the flags, the extra room granted to the holder and the buying price. Adding and removing
 * share one sequence: the list and the unique slot change first, then RefreshDerivedState
 * recomputes the flags, and only then does the modifier's own Apply or Remove hook run. Those
 * hooks may change the list again, so code that loops over modifiers while calling them works from
 * a copy or looks at the list afresh.
 */
#include "cards/Card.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "cards/modifiers/CardModifier.h"
#include "run/GameManager.h"

namespace {

constexpr int LargestExpectedUniqueType = 10;

/// Among equals this is wherever the search first meets one. That order decides which hook runs first.
int SortedPlace(const std::vector<Ref<CardModifier>>& sorted, const CardModifier& modifier) {
    // Binary search over a list already in comparer order. With priorities 9, 5, 2 and a new 4,
    // the 5 sends the search right and the 2 sends it left, so it ends at index 2, between them.
    // An empty list gives 0.
    int low = 0;
    int high = static_cast<int>(sorted.size()) - 1;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        const int order = Card::ModifierPriorityComparer()(*sorted[middle], modifier);
        if (order == 0) return middle;
        if (order < 0) low = middle + 1;
        else high = middle - 1;
    }
    return low;
}

template <class Kind>
bool AnyIs(const std::vector<Ref<CardModifier>>& modifiers) {
    return std::ranges::any_of(modifiers, &Ref<CardModifier>::Is<Kind>);
}

} // namespace

// The operands are swapped on purpose: a higher Priority yields -1 and so comes first, and equal
// priorities fall back to the higher UniqueType. Priority 5 against 3 compares 3 with 5, which is
// less, hence -1.
int Card::ModifierPriorityComparer::operator()(const CardModifier& first, const CardModifier& second) const {
    const auto order = std::tie(second.Priority, second.UniqueType) <=> std::tie(first.Priority, first.UniqueType);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

bool Card::HasModifier(const Ref<CardModifier>& modifier) const {
    return std::ranges::find(cardModifiers, modifier) != cardModifiers.end();
}

bool Card::ScoringDisabled() const { return AnyIs<IDisableCardScoring>(cardModifiers); }

// The type is used as an index, so the table grows to reach it even when nothing is stored there:
// asking for type 3 makes four slots. A negative type means the modifier has no slot and gives an
// empty result. A large type is logged but still served.
Ref<CardModifier> Card::GetUniqueModifier(int uniqueType) {
    if (uniqueType > LargestExpectedUniqueType)
        Log::Error("Large unique type ID: {0}. This will cause excess memory usage", uniqueType);
    if (uniqueType < 0) return {};
    if (std::ssize(UniqueModifiers) <= uniqueType) UniqueModifiers.resize(static_cast<std::size_t>(uniqueType) + 1);
    return UniqueModifiers[uniqueType];
}

void Card::AddModifier(Ref<CardModifier> modifier) {
    if (!modifier || (!modifier->DuplicatesAllowed && HasModifier(modifier))) return;
    if (modifier->UniqueType >= 0) {
        // Must come before the slot is filled and before SortedPlace is asked, since removing the
        // old occupant shifts the list. It also grows the table, which makes the plain index on
        // the next line valid.
        VacateUniqueSlot(modifier->UniqueType);
        UniqueModifiers[modifier->UniqueType] = modifier;
    }
    cardModifiers.insert(cardModifiers.begin() + SortedPlace(cardModifiers, *modifier), modifier);
    RefreshDerivedState();
    modifier->Apply(this);

    // The holder is tested for null first, so that a card in no holder cannot match a JokerHolder
    // that is null too.
    const bool isOwnedJoker = GameManager && currentHolder && currentHolder == GameManager->JokerHolder;
    if (IsInDeck || isOwnedJoker) modifier->Discover();
}

// Appends instead of sorting, so modifiers keep the order in which they are restored. If two claim
// one unique slot, the later one wins. Unlike AddModifier it accepts no null and does not call
// Discover.
void Card::RestoreModifier(const Ref<CardModifier>& modifier) {
    if (modifier->UniqueType >= 0) {
        if (const Ref<CardModifier> rival = GetUniqueModifier(modifier->UniqueType)) {
            Log::Error("Conflicting unique card modifiers in card save data");
            RemoveModifier(rival);
        }
        UniqueModifiers[modifier->UniqueType] = modifier;
    }
    cardModifiers.push_back(modifier);
    RefreshDerivedState();
    modifier->Apply(this);
}

void Card::VacateUniqueSlot(int uniqueType) {
    if (!RemoveModifier(GetUniqueModifier(uniqueType))) return;

    // A rule that heard of the removal may have filled the slot again. It does not get a second chance.
    const bool wereMuted = std::exchange(rulesMuted, true);
    RemoveModifier(UniqueModifiers[uniqueType]);
    rulesMuted = wereMuted;
}

// Taken by value because callers pass references into the list or the slot table, such as
// cardModifiers.back(), and those elements are erased or cleared before the hook runs. False means
// that the card did not have the modifier and nothing changed.
bool Card::RemoveModifier(Ref<CardModifier> modifier) {
    const auto place = std::ranges::find(cardModifiers, modifier);
    if (!modifier || place == cardModifiers.end()) return false;
    cardModifiers.erase(place);

    if (modifier->UniqueType >= 0) {
        const Ref<CardModifier> occupant = GetUniqueModifier(modifier->UniqueType);
        if (occupant == modifier) UniqueModifiers[modifier->UniqueType] = {};
        else
            Log::Error("Existing unique modifier {0} is not the same as the one being removed: {1}", occupant,
                       modifier);
    }
    // Before the hook, which may have the rules look at the card's flags.
    RefreshDerivedState();
    modifier->Remove(this);
    return true;
}

void Card::RemoveAllModifiers() {
    while (!cardModifiers.empty()) RemoveModifier(cardModifiers.back());
}

void Card::RemoveEndOfMatchModifiers() {
    // Runs over a copy, since RemoveModifier erases from the real list. A modifier that an earlier
    // hook already took off is simply not found.
    for (const auto snapshot = cardModifiers; const Ref<CardModifier>& modifier : snapshot)
        if (modifier->RemoveAtEndOfMatch()) RemoveModifier(modifier);
}

void Card::RefreshDerivedState() {
    IsWildSuit = AnyIs<WildSuit>(cardModifiers);
    // The word class is needed because the member of the same name hides the type.
    CannotBeSold = AnyIs<class CannotBeSold>(cardModifiers);
    IsFaceCard = AnyIs<FaceCard>(cardModifiers);
    AlwaysScores = AnyIs<IAlwaysScores>(cardModifiers);
    NoRank = AnyIs<INoRank>(cardModifiers);
    NoSuit = AnyIs<INoSuit>(cardModifiers);

    int slots = 0;
    for (const Ref<CardModifier>& modifier : cardModifiers)
        if (const auto room = modifier.As<ICardHolderLimitModifier>()) slots += room->CountModifier();
    // Only the difference goes to the holder, so repeated refreshes do not add up: 1 slot granted
    // before and 3 now gives a change of 2, and the next refresh gives 0.
    const int change = slots - std::exchange(grantedSlots, slots);
    if (change != 0 && currentHolder) currentHolder->ModifyCardLimit(change);
}

// All markups are gathered before the base cost is changed once. A cost of exactly 0 stays free;
// other results are at least 1, so 0.3 rounds to 0 and is raised to 1.
int Card::GetBuyCost() const {
    BaseAndMultiplier markup;
    for (const Ref<CardModifier>& modifier : cardModifiers) markup.Add(modifier->CostModifier);
    const float cost = markup.ModifyBase(static_cast<float>(data.BaseCost));
    if (cost == 0) return 0;
    return std::isinf(cost) ? 1 : std::max(1, RoundToInt(cost));
}
