/*
 * Answers what the current run permits and which rules are in force. Card offers are filtered
 * through IsAllowedCard, which weighs duplicates, ante, unlocks and blessing prerequisites. The
 * GetAll methods gather rules from the deck, the difficulty, the dungeon perks and, for some, the
 * blessings or the running match. They hand out pointers into those sources, so a list should be
 * used at once and not kept. Hand levels are looked up and raised in handCriteria, where they
 * count from 0.
 */
#include "run/GameManager.h"

#include <algorithm>

#include "cards/Card.h"
#include "cards/definitions/BlessingDefinition.h"
#include "cards/definitions/BoosterPackDefinition.h"
#include "cards/definitions/CardDefinitionList.h"
#include "cards/definitions/DeckDefinition.h"
#include "cards/definitions/DifficultyDefinition.h"
#include "cards/definitions/DungeonModePerk.h"
#include "cards/definitions/JokerDefinition.h"
#include "cards/definitions/LevelUpHandDefinition.h"
#include "cards/definitions/ShopCardListDefinition.h"
#include "cards/hands/HandCriteria.h"
#include "cards/holders/ShopCardHolder.h"
#include "cards/rules/AddCardModifier.h"
#include "cards/rules/ModifyMatchValues.h"
#include "run/match/MatchManager.h"
#include "run/progression/PlayerDataManager.h"
#include "run/progression/UnlockTriggers.h"
#include "screens/shop/ShopUI.h"

namespace {

// Compares definitions and not card objects, so two separate copies of the same card count as
// equal.
bool Holds(const HorizontalCardHolder& row, const Ref<CardDefinition>& definition) {
    return std::ranges::any_of(row, [&](const Ref<Card>& card) { return card->CardDefinition() == definition; });
}

// The first kind that matches decides. Jokers and consumables are looked for both among the
// player's cards and on sale, unless the run allows duplicates. Booster packs are checked against
// the shop row alone, with no such allowance, and other kinds are never duplicates.
bool IsForbiddenDuplicate(const GameManager& run, const Ref<CardDefinition>& card) {
    const ShopUI& shop = *run.ShopUI;
    if (card.Is<JokerDefinition>())
        return !run.AllowDuplicateJokers() && (Holds(*run.JokerHolder, card) || Holds(*shop.cardsForSaleHolder, card));
    if (card.Is<ConsumableCardDefinition>())
        return !run.AllowDuplicateConsumable() &&
               (Holds(*run.ConsumableCardHolder, card) || Holds(*shop.consumablesSaleHolder, card));
    return card.Is<BoosterPackDefinition>() && Holds(*shop.boosterPacksHolder, card);
}

// With B requiring A, B is refused until A is active, and once B is active too, both are refused.
// A blessing without a prerequisite needs only to be not yet active.
bool IsNextBlessing(const GameManager& run, const Ref<BlessingDefinition>& blessing) {
    const auto isActive = [&](const auto& wanted) { return std::ranges::count(run.ActiveBlessings, wanted) > 0; };
    return !isActive(blessing) && (!blessing->Prerequisite || isActive(blessing->Prerequisite));
}

// Visits the deck before the difficulty and skips whichever is not set, so the collectors also
// work before a deck is chosen.
void ForDeckAndDifficulty(const GameManager& run, auto visit) {
    if (run.ChosenDeck) visit(run.ChosenDeck);
    if (const Ref<DifficultyDefinition> difficulty = run.Difficulty()) visit(difficulty);
}

} // namespace

bool GameManager::IsAllowedCard(const Ref<CardDefinition>& card) const {
    // Comes first because the checks below dereference the card.
    if (!card) return false;
    // A card that levels up a hand appears only after that hand has been played often enough: with
    // a minimum of 2, one play refuses it and two let it through.
    if (const auto levelUp = card.As<LevelUpHandDefinition>();
        levelUp && stats.GetPlayedHandCount(levelUp->HandCriteria) < levelUp->MinimumPlayedCount)
        return false;
    // The minimum is inclusive: a card with MinimumAnte 3 is refused at ante 2 and allowed at ante
    // 3.
    if (IsForbiddenDuplicate(*this, card) || Ante < card->MinimumAnte) return false;
    if (!PlayerDataManager::Instance()->IsUnlocked(card)) return false;
    const auto blessing = card.As<BlessingDefinition>();
    return !blessing || IsNextBlessing(*this, blessing);
}

std::vector<Ref<CardDefinition>> GameManager::FilterAllowedCards(std::vector<Ref<CardDefinition>> cards) const {
    std::erase_if(cards, [&](const Ref<CardDefinition>& card) { return !IsAllowedCard(card); });
    return cards;
}

GameManager::WeightedCards GameManager::FilterAllowedCards(WeightedCards cards,
                                                           const Ref<CardDefinitionList>& addOverridesFor) const {
    // Extras go in before the filter, so they must pass the same rules as the rest. They are
    // appended without merging, so a card already in the list gets a second entry beside its
    // first. A null list adds nothing.
    if (const WeightedCards* extra = addOverridesFor ? AdditionalCardDropRates.Find(addOverridesFor) : nullptr)
        cards.insert(cards.end(), extra->begin(), extra->end());
    std::erase_if(cards, [&](const auto& entry) { return !IsAllowedCard(entry.element); });
    return cards;
}

GameManager::WeightedCards GameManager::GetAvailableJokers() {
    return AllCards->Jokers->GetAllowedDefinitions<JokerDefinition>(this);
}

GameManager::WeightedCards GameManager::GetAvailableBlessings() {
    return AllCards->Blessings->GetAllowedDefinitions<BlessingDefinition>(this);
}

std::vector<const AddCardModifier*> GameManager::GetAllCardModifiersExcludingJokers() const {
    std::vector<const AddCardModifier*> rules;
    const auto collect = [&](const auto& source) {
        for (const AddCardModifier& rule : source->CardModifiers) rules.push_back(&rule);
    };
    ForDeckAndDifficulty(*this, collect);
    std::ranges::for_each(ActiveDungeonModePerks, collect);
    // The match is asked only while one is running, and its rules come after the standing ones.
    // Blessings add nothing to this list, unlike in GetAllMatchModificationValues.
    if (IsInMatch()) std::ranges::copy(MatchManager->GetMatchCardModifiers(), std::back_inserter(rules));
    return rules;
}

std::vector<GameManager::SourcedRule> GameManager::GetAllGameManagerScoringModifiers() const {
    std::vector<SourcedRule> rules;
    const auto collect = [&](const auto& source) {
        // Empty slots are skipped, so callers get no null rule. Each rule travels with the
        // definition it came from.
        for (const auto& rule : source->ScoringModifiers)
            if (rule) rules.emplace_back(source, rule.get());
    };
    ForDeckAndDifficulty(*this, collect);
    std::ranges::for_each(ActiveDungeonModePerks, collect);
    return rules;
}

std::vector<const ModifyMatchValues*> GameManager::GetAllMatchModificationValues() const {
    std::vector<const ModifyMatchValues*> rules;
    const auto collect = [&](const auto& source) {
        for (const ModifyMatchValues& rule : source->MatchValueModifications) rules.push_back(&rule);
    };
    ForDeckAndDifficulty(*this, collect);
    // A blessing carries one set of values and not a list, so its address is taken directly
    // instead of through collect.
    for (const Ref<BlessingDefinition>& blessing : ActiveBlessings) rules.push_back(&blessing->MatchValueModifications);
    std::ranges::for_each(ActiveDungeonModePerks, collect);
    if (IsInMatch()) std::ranges::copy(MatchManager->GetMatchValueModifications(), std::back_inserter(rules));
    return rules;
}

// An unlisted hand gives 0, the same as a listed hand at its lowest level, so the result cannot
// tell the two apart.
int GameManager::GetHandLevel(const Ref<HandCriteria>& hand) const {
    const auto entry = std::ranges::find(handCriteria, hand, &HandCriteriaLevel::Criteria);
    return entry == handCriteria.end() ? 0 : entry->Level;
}

int GameManager::LevelUpHand(const Ref<HandCriteria>& hand, int levelsToAdd) {
    const auto entry = std::ranges::find(handCriteria, hand, &HandCriteriaLevel::Criteria);
    // An unlisted hand is not added: nothing is logged, no unlock is tested and the result is 0.
    if (entry == handCriteria.end()) return 0;
    // Saturates at the integer limit instead of overflowing. From 0, adding 2 stores and returns
    // 2, while the log shows lvl.3 because shown levels start at 1.
    const int level = entry->Level = SaturatingAdd(entry->Level, levelsToAdd);
    Log::Info("Leveling {0} to lvl.{1}", hand, SaturatingAdd(level, 1));
    // Called after the new level is stored, so that the unlock tests see it.
    OnHandLevelsChanged();
    return level;
}

void GameManager::OnHandLevelsChanged() {
    Unlock::TestUnlock<HandLevelBasedUnlock>([&](const auto& unlock) { unlock.OnHandLevelsUpdated(this); });
}
