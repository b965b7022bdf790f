/*
 * Checks the cards selected in the player's hand and applies one change to each. SelectionSpell
 * does the shared part: CanUse judges the size and kind of the selection, and Cast reads the
 * selection again and hands its cards one by one to CastOn, where the derived spells differ.
 * Changes of suit and of rank both end in ChangeRankAndSuit, which takes the two together, so the
 * one that stays has to be passed along as well.
 */
#include "cards/spells/SelectionSpells.h"

#include <algorithm>
#include <ranges>

#include "cards/Card.h"
#include "cards/definitions/Suit.h"
#include "cards/effects/custom/CardAlteration.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "cards/modifiers/CardModifier.h"
#include "run/GameManager.h"

void SelectionSpell::Describe(Schema<SelectionSpell>& type) {
    type.Base<SpellDefinition>();
    type.Field("NumberOfCards", &SelectionSpell::NumberOfCards);
}

bool SelectionSpell::CanUse(const Ref<Card>& card, const Ref<GameManager>& game) const {
    if (!SpellDefinition::CanUse(card, game)) return false;
    const CardList selected = game->PlayerHandHolder->GetSelectedCards();
    // From 1 up to NumberOfCards cards will do: with 2, an empty selection and one of 3 are both
    // refused. The signed size keeps the comparison right even for a negative NumberOfCards.
    if (selected.empty() || std::ssize(selected) > NumberOfCards) return false;
    return !NeedsPlayingCards() || std::ranges::all_of(selected, [](const Ref<Card>& target) {
        return IsPlayingCard(target->CardDefinition());
    });
}

void SelectionSpell::Cast(const Ref<Card>& card, const Ref<GameManager>& game) const {
    const CardList selected = game->PlayerHandHolder->GetSelectedCards();
    // CanUse is not asked again here, so the limit is applied once more: of 3 selected cards, a
    // limit of 2 takes the first two. A negative count is raised to 0 because take requires one
    // that is not negative.
    for (const Ref<Card>& target : selected | std::views::take(std::max(NumberOfCards, 0))) CastOn(target, card, game);
}

void AddCardModifierSpell::Describe(Schema<AddCardModifierSpell>& type) {
    type.Base<SelectionSpell>();
    type.Field("ModifiersToAdd", &AddCardModifierSpell::ModifiersToAdd);
    type.Field("ShowSubTooltipsForModifiers", &AddCardModifierSpell::ShowSubTooltipsForModifiers);
}

std::vector<Ref<ITooltipTag>> AddCardModifierSpell::GetAdditionalTooltipTags() const {
    return ShowSubTooltipsForModifiers ? ShownTags(ModifiersToAdd) : std::vector<Ref<ITooltipTag>>();
}

void AddCardModifierSpell::CastOn(const Ref<Card>& target, const Ref<Card>&, const Ref<GameManager>&) const {
    target->AddModifier(ModifiersToAdd.GetRandomElement());
}

void ChangeSuitSpell::Describe(Schema<ChangeSuitSpell>& type) {
    type.Base<SelectionSpell>();
    type.Field("NewSuit", &ChangeSuitSpell::NewSuit).Required();
}

void ChangeSuitSpell::CastOn(const Ref<Card>& target, const Ref<Card>& spell, const Ref<GameManager>& game) const {
    ChangeRankAndSuit(game, spell, target, target->Data().Rank, NewSuit);
}

void DestroyCardSpell::CastOn(const Ref<Card>& target, const Ref<Card>&, const Ref<GameManager>& game) const {
    game->DestroyCard(target);
}

void ModifyCardRankSpell::Describe(Schema<ModifyCardRankSpell>& type) {
    type.Base<SelectionSpell>();
    type.Field("RankModifier", &ModifyCardRankSpell::RankModifier);
    type.Field("CanWrap", &ModifyCardRankSpell::CanWrap);
}

void ModifyCardRankSpell::CastOn(const Ref<Card>& target, const Ref<Card>& spell, const Ref<GameManager>& game) const {
    const CardData before = target->Data();
    // A full copy keeps the suit and lets Value() give the value that goes with the new rank for
    // the log.
    CardData after = before;
    // The sum stops at the limits of int instead of overflowing, and LegalRank then settles the
    // rank with CanWrap in view.
    after.Rank = LegalRank(SaturatingAdd(before.Rank, RankModifier), CanWrap);
    Log::Info("{0} modified {1}s Rank ({2} to {3}) and Value ({4} to {5})", ObjectName(), target->Name(), before.Rank,
              after.Rank, before.Value(), after.Value());
    ChangeRankAndSuit(game, spell, target, after.Rank, after.Suit);
}
