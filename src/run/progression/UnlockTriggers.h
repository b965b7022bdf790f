#pragma once

#include <vector>

#include "run/HandCriteriaLevel.h"
#include "run/progression/StatCriteria.h"
#include "run/progression/Unlock.h"

class Blind;
class Card;
class CurrentHandData;
class DeckDefinition;
class GameManager;
class MatchManager;
class PlayedCardsCriteria;
class PlayedHandCriteria;
class PlayerStats;
class RunStats;

/// A poker hand, played some number of times.
struct HandCriteriaCount {
    Ref<HandCriteria> Criteria;
    int PlayCount = 0;

    static void Describe(Schema<HandCriteriaCount>& type);
};

/// Met by beating certain blinds, counted across runs.
class BeatBlindUnlock final : public CardDefinitionUnlock {
public:
    std::vector<Ref<Blind>> BeatOneOfThese;
    int RequiredCount = 1;

    static void Describe(Schema<BeatBlindUnlock>& type);
    void OnMatchComplete(const Ref<MatchManager>& matchManager) const;
};

/// Met by the make-up of the run's deck.
class DeckBasedUnlock final : public CardDefinitionUnlock {
public:
    Inline<PlayedCardsCriteria> DeckCriteria;

    static void Describe(Schema<DeckBasedUnlock>& type);
    bool OnDeckUpdated(const Ref<MatchManager>& matchManager, const std::vector<Ref<Card>>& deck) const;
};

/// Counts the hands, or their cards, that meet a condition. The count arrives when the match ends.
class HandCriteriaUnlock : public CardDefinitionUnlock {
public:
    Inline<PlayedHandCriteria> Criteria;
    int RequiredCount = 1;
    bool RequiredInSingleRun = false;
    bool CountEachCard = false;

    static void Describe(Schema<HandCriteriaUnlock>& type);

protected:
    bool AddAndCheckCriteria(const Ref<MatchManager>& matchManager, const std::vector<Ref<Card>>& cards) const;
};

/// Counts played hands.
class PlayedHandCriteriaUnlock final : public HandCriteriaUnlock {
public:
    bool OnHandPlayed(const Ref<CurrentHandData>& handData) const;
};

/// Counts discards.
class DiscardedHandCriteriaUnlock final : public HandCriteriaUnlock {
public:
    bool OnHandDiscarded(const Ref<MatchManager>& matchManager, const std::vector<Ref<Card>>& cards) const;
};

/// Met by having discovered every card of a list.
class DiscoveredCardsBasedUnlock final : public CardDefinitionUnlock {
public:
    std::vector<Ref<CardDefinition>> DiscoveredCardRequirements;

    static void Describe(Schema<DiscoveredCardsBasedUnlock>& type);
    bool OnPlayerStatsUpdated(const PlayerStats& profile) const;
};

/// Met by raising poker hands to certain levels within one run.
class HandLevelBasedUnlock final : public CardDefinitionUnlock {
public:
    std::vector<HandCriteriaLevel> RequiredHandLevels;

    static void Describe(Schema<HandLevelBasedUnlock>& type);
    bool OnHandLevelsUpdated(const Ref<GameManager>& gameManager) const;
};

/// Met by lifetime statistics.
class PlayerStatsBasedUnlock final : public CardDefinitionUnlock {
public:
    std::vector<HandCriteriaCount> RequiredHandPlayCount;
    std::vector<::PlayerStatCriteria> PlayerStatCriteria;
    std::vector<::PlayerFloatStatCriteria> PlayerFloatStatCriteria;

    static void Describe(Schema<PlayerStatsBasedUnlock>& type);
    bool OnPlayerStatsUpdated(const PlayerStats& profile) const;
};

/// Met by the statistics of one run.
class RunStatsBasedUnlock final : public CardDefinitionUnlock {
public:
    std::vector<HandCriteriaCount> RequiredHandPlayCount;
    std::vector<RunStatCriteria> RequiredRunStats;
    std::vector<RunFloatStatCriteria> RequiredFloatRunStats;

    static void Describe(Schema<RunStatsBasedUnlock>& type);
    bool OnRunStatsUpdated(const RunStats& stats) const;
};

/// Met by winning runs.
class WinGameUnlock final : public CardDefinitionUnlock {
public:
    /// Any deck will do when this is empty.
    std::vector<Ref<DeckDefinition>> RequiredDeck;
    int MinDifficulty = 0;
    int RequiredCount = 1;

    static void Describe(Schema<WinGameUnlock>& type);
    void OnGameWon(const Ref<GameManager>& gameManager) const;
};
