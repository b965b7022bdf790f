/*
 * Decides whether the scripted player uses a consumable now, and on which cards of the hand.
 * TargetsFor has the spell's type, criteria and effects read into an Aim, drops the cards that
 * would gain nothing, sorts the rest by quality and keeps as many as the aim allows. An empty list
 * still means going ahead, while nullopt means holding on to the consumable. The suit helpers
 * count over the whole owned deck rather than the hand.
 */
#include "autoplay/strategy/Spellcraft.h"

#include "autoplay/strategy/Kinds.h"
#include "cards/Card.h"
#include "cards/blinds/Blind.h"
#include "cards/definitions/HealthPotionDefinition.h"
#include "cards/effects/custom/CardSource.h"
#include "cards/effects/custom/CustomCardEffect.h"
#include "cards/effects/custom/CustomGameEffect.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "cards/modifiers/CardModifier.h"
#include "cards/modifiers/ModifierCapabilities.h"
#include "cards/modifiers/ScoringModifiers.h"
#include "cards/spells/CanUseConsumableCriteria.h"
#include "cards/spells/CustomEffectSpell.h"
#include "cards/spells/SelectionSpells.h"
#include "run/GameManager.h"
#include "run/match/MatchManager.h"

namespace {

/// The selection that a spell wants.
struct Aim {
    int Least = 0;
    int Most = 0;
    /// It builds on a card, where other spells replace or remove one.
    bool AtBestCards = false;
    /// Cards of this suit, or with a modifier in this one's place, would gain nothing.
    Ref<Suit> NewSuit;
    Ref<CardModifier> NewModifier;

    // Only the first modifier is looked at, and it stands for the whole list. One that takes the
    // rank away or works from the hand goes to the weakest cards, any other to the best.
    void Enchant(const WeightedList<Ref<CardModifier>>& modifiers) {
        if (modifiers.Count() > 0) NewModifier = modifiers[0];
        AtBestCards = !NewModifier.Is<INoRank>() && !NewModifier.Is<ICardInHandDuringPlay>() &&
                      !NewModifier.Is<ModifyScoreWhileInHand>();
    }
};

int CountOfSuit(const GameManager& run, const Ref<Suit>& suit) {
    return static_cast<int>(
        std::ranges::count(run.OwnedDeck, suit, [](const auto& card) { return card->Data().Suit; }));
}

// Filters wrap one another, so this walks inwards until a step asks for selected cards. A source
// that is not Filtered ends the walk with false.
bool TakesSelection(const CardSource& source) {
    const auto* filtered = As<Filtered>(&source);
    return filtered &&
           (std::ranges::any_of(filtered->Filters, [](const auto& step) { return As<SelectedCardsOnly>(step); }) ||
            TakesSelection(*filtered->CardList));
}

// Descends into combined criteria and takes the limits of those that count selected cards. Counts
// over other sources are passed over, as they say nothing of the selection; if several match, the
// last one wins.
void ReadCounts(const CanUseConsumableCriteria* criteria, Aim& aim) {
    if (const auto* all = As<MultipleConsumableCriteria>(criteria))
        for (const auto& part : all->AllMustBeMet) ReadCounts(part.get(), aim);
    if (const auto* count = As<CardListCountRequirements>(criteria); count && TakesSelection(*count->CardList)) {
        aim.Least = count->MinCount;
        aim.Most = count->MaxCount;
    }
}

Aim AimOf(const GameManager& run, const CardDefinition* spell) {
    Aim aim;
    if (const auto* selection = As<SelectionSpell>(spell)) aim = {.Least = 1, .Most = selection->NumberOfCards};
    if (const auto* dye = As<ChangeSuitSpell>(spell)) aim.NewSuit = dye->NewSuit;
    if (const auto* enchantment = As<AddCardModifierSpell>(spell)) aim.Enchant(enchantment->ModifiersToAdd);
    const auto* custom = As<CustomEffectSpell>(spell);
    if (!custom) return aim;

    ReadCounts(custom->CanUseCriteria.get(), aim);
    for (const auto& effect : custom->effects) {
        // A repeating spell needs whatever the last spell needed, so that one's aim replaces all
        // that was gathered here. The comparison with `spell` ends the recursion when the last
        // spell was this one.
        if (As<RepeatLastUsedSpellEffect>(effect) && run.LastUsedSpell.Get() != spell)
            return AimOf(run, run.LastUsedSpell.Get());
        const auto* affect = As<AffectCards>(effect);
        if (!affect) continue;
        if (const auto* dye = As<ModifySuitEffect>(affect->Effect)) aim.NewSuit = dye->NewSuit;
        if (const auto* enchantment = As<AddModifier>(affect->Effect)) aim.Enchant(enchantment->Modifier);
        if (As<Duplicate>(affect->Effect)) aim.AtBestCards = true;
    }
    return aim;
}

bool WouldGain(const Ref<Card>& card, const Aim& aim) {
    if (aim.NewSuit && card->Data().Suit == aim.NewSuit) return false;
    const auto isRival = [&](const Ref<CardModifier>& other) {
        // A negative UniqueType claims no place, so such modifiers collide only when they are the
        // very same one.
        return other == aim.NewModifier || (other->UniqueType >= 0 && other->UniqueType == aim.NewModifier->UniqueType);
    };
    // The null test must come first, since isRival dereferences NewModifier.
    return !aim.NewModifier || std::ranges::none_of(card->CardModifiers(), isRival);
}

bool NeedsHealing(const GameManager& run, const HealthPotionDefinition& potion) {
    const MatchManager& match = *run.MatchManager;
    const bool nextBlowKills = match.IsInMatch() && run.Health <= match.Blind()->damageOnFail;
    // Normally the potion waits until little of it is wasted: with 100 as the maximum, one that
    // heals 30 needs 30 missing, and one that heals 80 needs 50. When failing the blind would be
    // fatal, a single missing point is enough, but at full health it is still kept.
    return run.MaxHealth() - run.Health >= (nextBlowKills ? 1 : std::min(potion.HealAmount, run.MaxHealth() / 2));
}

} // namespace

Ref<Suit> FavouriteSuit(const GameManager& run) {
    // Suits are gathered in the order of the deck and max returns the first of equals, so a tie
    // goes to the suit met first. An empty deck gives null.
    std::vector<Ref<Suit>> suits;
    for (const Ref<Card>& card : run.OwnedDeck)
        if (std::ranges::count(suits, card->Data().Suit) == 0) suits.push_back(card->Data().Suit);
    return suits.empty() ? nullptr
                         : std::ranges::max(suits, {}, [&](const auto& suit) { return CountOfSuit(run, suit); });
}

bool LeansTo(const GameManager& run, const Ref<Suit>& suit) {
    // One card behind still counts: 12 against 13 passes, 11 against 13 does not.
    return CountOfSuit(run, suit) + 1 >= CountOfSuit(run, FavouriteSuit(run));
}

const CardSource* RootOf(const CardSource& source) {
    const auto* filtered = As<Filtered>(&source);
    return filtered ? RootOf(*filtered->CardList) : &source;
}

std::optional<CardList> TargetsFor(const GameManager& run, const Ref<Card>& consumable) {
    const auto definition = consumable->CardDefinition().As<ConsumableCardDefinition>();
    if (const auto potion = definition.As<HealthPotionDefinition>(); potion && !NeedsHealing(run, *potion)) return {};
    const Aim aim = AimOf(run, definition.Get());
    // No selection is wanted, so the game's own check decides alone.
    if (aim.Most == 0)
        return definition->CanUse(consumable, consumable->GameManager) ? std::optional(CardList()) : std::nullopt;

    const Ref<Suit> favourite = FavouriteSuit(run);
    CardList cards = run.PlayerHandHolder->Cards();
    std::erase_if(cards, [&](const Ref<Card>& card) { return !WouldGain(card, aim); });
    std::ranges::stable_sort(cards, {}, [&](const Ref<Card>& card) {
        // Being of the favourite suit weighs as much as 1 more flat multiplier. A card of that
        // suit with a TotalScore of 7, no extra multiplier and one modifier comes to 7 + 10 + 5 =
        // 22.
        const float quality = card->TotalScore() +
                              10 * (card->AdditionalFlatMultiplier() + (card->Data().Suit == favourite)) +
                              5 * static_cast<float>(card->CardModifiers().size());
        return aim.AtBestCards ? -quality : quality;
    });
    cards.resize(std::min<std::size_t>(cards.size(), std::min(aim.Most, run.MatchManager->maxSelectedCards)));
    // Checked after filtering and capping: a spell that needs two cards is held back when only one
    // would gain from it.
    if (std::ssize(cards) < aim.Least) return {};
    return cards;
}
