/*
 * Turns events of a run and of the profile into unlocked cards. The handlers test what an event
 * brings against the conditions set in the content, then leave the unlocking to
 * CardDefinitionUnlock. Conditions that one look at the deck, the hand levels or the statistics
 * can settle go straight to UnlockIf. Conditions about repeated events keep a count under the
 * unlock's Id, either in the profile through CountTowards or in the run's statistics through
 * AddAndCheckCriteria.
 */
#include "run/progression/UnlockTriggers.h"

#include <algorithm>

#include "cards/blinds/Blind.h"
#include "cards/definitions/CardDefinition.h"
#include "cards/definitions/DeckDefinition.h"
#include "cards/hands/HandCriteria.h"
#include "cards/hands/PlayedHandCriteria.h"
#include "run/GameManager.h"
#include "run/match/MatchManager.h"
#include "run/progression/PlayerStats.h"

namespace {

/// `stats` is the run's record or the profile.
bool AllMet(const auto& stats, const std::vector<HandCriteriaCount>& hands, const auto& counts, const auto& amounts) {
    // Generic, because the run's record and the profile come with criteria types of their own.
    // Both need GetPlayedHandCount, and their criteria must accept a pointer to them in IsMet.
    const auto wasPlayed = [&](const auto& hand) { return stats.GetPlayedHandCount(hand.Criteria) >= hand.PlayCount; };
    const auto isMet = [&](const auto& criteria) { return criteria.IsMet(&stats); };
    // An empty list asks for nothing, since all_of holds for it. An unlock that leaves all three
    // lists empty therefore opens at its first update.
    return std::ranges::all_of(hands, wasPlayed) && std::ranges::all_of(counts, isMet) &&
           std::ranges::all_of(amounts, isMet);
}

} // namespace

void HandCriteriaCount::Describe(Schema<HandCriteriaCount>& type) {
    type.Field("Criteria", &HandCriteriaCount::Criteria).Required();
    type.Field("PlayCount", &HandCriteriaCount::PlayCount);
    type.Positional();
}

void BeatBlindUnlock::Describe(Schema<BeatBlindUnlock>& type) {
    type.Base<CardDefinitionUnlock>();
    type.Field("BeatOneOfThese", &BeatBlindUnlock::BeatOneOfThese);
    type.Field("RequiredCount", &BeatBlindUnlock::RequiredCount);
}

void BeatBlindUnlock::OnMatchComplete(const Ref<MatchManager>& matchManager) const {
    // A blind that is listed twice still counts the match once, as the number found is only
    // compared with 0.
    if (std::ranges::count(BeatOneOfThese, matchManager->Blind()) > 0) CountTowards(RequiredCount);
}

void DeckBasedUnlock::Describe(Schema<DeckBasedUnlock>& type) {
    type.Base<CardDefinitionUnlock>();
    type.Field("DeckCriteria", &DeckBasedUnlock::DeckCriteria).Required();
}

bool DeckBasedUnlock::OnDeckUpdated(const Ref<MatchManager>& matchManager, const std::vector<Ref<Card>>& deck) const {
    // Asking the profile first spares an open card the walk through the deck: UnlockIf asks too,
    // but only after its argument has been worked out.
    return !IsCompletelyUnlocked() && UnlockIf(DeckCriteria->IsMet(matchManager, deck));
}

void HandCriteriaUnlock::Describe(Schema<HandCriteriaUnlock>& type) {
    type.Base<CardDefinitionUnlock>();
    type.Field("Criteria", &HandCriteriaUnlock::Criteria);
    type.Field("RequiredCount", &HandCriteriaUnlock::RequiredCount);
    type.Field("RequiredInSingleRun", &HandCriteriaUnlock::RequiredInSingleRun);
    type.Field("CountEachCard", &HandCriteriaUnlock::CountEachCard);
}

bool HandCriteriaUnlock::AddAndCheckCriteria(const Ref<MatchManager>& matchManager,
                                             const std::vector<Ref<Card>>& cards) const {
    // Once the card is open, nothing more is counted for it.
    if (IsCompletelyUnlocked()) return false;
    int count = 1;
    // Without criteria any hand counts as 1. CountEachCard has no effect then, because only the
    // criteria fill the list of matching cards.
    if (Criteria) {
        std::vector<Ref<Card>> matching;
        if (!Criteria->IsMet(matchManager, cards, matching)) return false;
        // If three of five cards match, this adds 3, where a plain count would add 1.
        if (CountEachCard) count = static_cast<int>(matching.size());
    }
    // Holds the count by value, because the callback can run after this method has returned. The
    // total is compared with >=, since counting cards can jump past the goal: 4 of 5 plus 3 makes
    // 7.
    const auto onCounted = [this, count](int total) {
        Log::Info("Incremented unlock criteria {0} by {1}. ({2}/{3})", ObjectName(), count, total, RequiredCount);
        UnlockIf(total >= RequiredCount);
    };
    matchManager->GameManager()->Stats().IncrementUnlockCriteriaCount(Id(), count, !RequiredInSingleRun, onCounted);
    // False even for a hand that counted: the unlocking is left to onCounted, so this call has no
    // unlock to announce.
    return false;
}

bool PlayedHandCriteriaUnlock::OnHandPlayed(const Ref<CurrentHandData>& handData) const {
    return AddAndCheckCriteria(handData->MatchManager, handData->playedCards);
}

bool DiscardedHandCriteriaUnlock::OnHandDiscarded(const Ref<MatchManager>& matchManager,
                                                  const std::vector<Ref<Card>>& cards) const {
    return AddAndCheckCriteria(matchManager, cards);
}

void DiscoveredCardsBasedUnlock::Describe(Schema<DiscoveredCardsBasedUnlock>& type) {
    type.Base<CardDefinitionUnlock>();
    type.Field("DiscoveredCardRequirements", &DiscoveredCardsBasedUnlock::DiscoveredCardRequirements);
}

// The profile keeps discovered cards by id, so each reference is turned into one before the
// lookup. One undiscovered card is enough to hold the unlock back.
bool DiscoveredCardsBasedUnlock::OnPlayerStatsUpdated(const PlayerStats& profile) const {
    return UnlockIf(std::ranges::all_of(DiscoveredCardRequirements, [&](const Ref<CardDefinition>& card) {
        return profile.DiscoveredCards.Contains(IdOrNone(card));
    }));
}

void HandLevelBasedUnlock::Describe(Schema<HandLevelBasedUnlock>& type) {
    type.Base<CardDefinitionUnlock>();
    type.Field("RequiredHandLevels", &HandLevelBasedUnlock::RequiredHandLevels);
}

// Reads the levels from the live run, so all the listed hands must stand at their levels at the
// same moment. A level above the required one counts as well.
bool HandLevelBasedUnlock::OnHandLevelsUpdated(const Ref<GameManager>& gameManager) const {
    return UnlockIf(std::ranges::all_of(RequiredHandLevels, [&](const HandCriteriaLevel& required) {
        return gameManager->GetHandLevel(required.Criteria) >= required.Level;
    }));
}

void PlayerStatsBasedUnlock::Describe(Schema<PlayerStatsBasedUnlock>& type) {
    type.Base<CardDefinitionUnlock>();
    type.Field("RequiredHandPlayCount", &PlayerStatsBasedUnlock::RequiredHandPlayCount);
    type.Field("PlayerStatCriteria", &PlayerStatsBasedUnlock::PlayerStatCriteria);
    type.Field("PlayerFloatStatCriteria", &PlayerStatsBasedUnlock::PlayerFloatStatCriteria);
}

bool PlayerStatsBasedUnlock::OnPlayerStatsUpdated(const PlayerStats& profile) const {
    return UnlockIf(AllMet(profile, RequiredHandPlayCount, PlayerStatCriteria, PlayerFloatStatCriteria));
}

void RunStatsBasedUnlock::Describe(Schema<RunStatsBasedUnlock>& type) {
    type.Base<CardDefinitionUnlock>();
    type.Field("RequiredHandPlayCount", &RunStatsBasedUnlock::RequiredHandPlayCount);
    type.Field("RequiredRunStats", &RunStatsBasedUnlock::RequiredRunStats);
    type.Field("RequiredFloatRunStats", &RunStatsBasedUnlock::RequiredFloatRunStats);
}

// Applies the same test as PlayerStatsBasedUnlock, but to the record of a single run, so what
// earlier runs achieved does not help.
bool RunStatsBasedUnlock::OnRunStatsUpdated(const RunStats& stats) const {
    return UnlockIf(AllMet(stats, RequiredHandPlayCount, RequiredRunStats, RequiredFloatRunStats));
}

void WinGameUnlock::Describe(Schema<WinGameUnlock>& type) {
    type.Base<CardDefinitionUnlock>();
    type.Field("RequiredDeck", &WinGameUnlock::RequiredDeck);
    type.Field("MinDifficulty", &WinGameUnlock::MinDifficulty);
    type.Field("RequiredCount", &WinGameUnlock::RequiredCount);
}

void WinGameUnlock::OnGameWon(const Ref<GameManager>& gameManager) const {
    const bool deckCounts = RequiredDeck.empty() || std::ranges::count(RequiredDeck, gameManager->ChosenDeck) > 0;
    // Other wins leave the counter alone. With a MinDifficulty of 2 and a RequiredCount of 3, wins
    // at difficulties 1, 2, 3 and 2 bring the count to 0, 1, 2 and 3, and the last one unlocks.
    if (deckCounts && gameManager->DifficultyIndex >= MinDifficulty) CountTowards(RequiredCount);
}
