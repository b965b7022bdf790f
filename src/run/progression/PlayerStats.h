#pragma once

#include <string>
#include <vector>

#include "engine/serialization/SerializableDictionary.h"
#include "engine/serialization/SerializedHashSet.h"
#include "run/progression/IStatTracker.h"
#include "run/progression/StatNames.h"

class CardDefinition;
class CardModifier;
class DeckDefinition;
class DungeonModePerk;
class HandCriteria;
class PrestigePerk;

/// The profile: everything that outlives a run. Content is referred to by id, and every change asks for a save.
class PlayerStats final : public IStatTracker<PlayerIntStats, int>, public IStatTracker<PlayerFloatStats, float> {
public:
    /// Set once the record has been installed as the profile.
    bool init = false;
    SerializedHashSet<int> UnlockedCards;
    SerializedHashSet<int> DiscoveredCards;
    SerializedHashSet<int> DiscoveredModifiers;
    SerializedHashSet<int> DiscoveredGambits;

    /// Far above the difficulties of any deck. A saved run may hold a difficulty beyond its deck's last, which is
    /// played as the last, but none as high as this, so that winning it never writes a profile that reads as damaged.
    static constexpr int MostDifficulties = 100;

    static void Describe(Schema<PlayerStats>& type);

    /// What in a profile read from a file is out of any range that the game writes; empty when nothing is.
    std::string FindFault() const;

    int IncrementStat(PlayerIntStats stat, int count = 1);
    float IncrementStat(PlayerFloatStats stat, float count);
    int SetStat(PlayerIntStats stat, int value) override;
    float SetStat(PlayerFloatStats stat, float value) override;
    int GetStat(PlayerIntStats stat) const override { return Stats.ValueOr(stat); }
    float GetStat(PlayerFloatStats stat) const override { return FloatStats.ValueOr(stat); }
    using IStatTracker<PlayerIntStats, int>::CustomModifyStat;
    using IStatTracker<PlayerFloatStats, float>::CustomModifyStat;

    // True for a new discovery.
    bool DiscoverCard(const Ref<CardDefinition>& card);
    bool DiscoverModifier(const Ref<CardModifier>& modifier);

    int PlayHand(const Ref<HandCriteria>& hand);
    int GetPlayedHandCount(const Ref<HandCriteria>& hand) const;
    int IncrementUnlockCriteriaCount(int criteriaId, int count);

    /// -1 for a deck that has never won.
    int GetHighestBeatenDifficulty(const Ref<DeckDefinition>& deck);
    void SetHighestBeatenDifficulty(const Ref<DeckDefinition>& deck, int difficultyIndex);

    int DungeonPoints() const { return dungeonPoints; }
    void SetDungeonPoints(int points);
    /// On the standard perks that are bought at present.
    int TotalPointsSpent() const { return totalPointsSpent; }

    bool IsPerkUnlocked(const Ref<DungeonModePerk>& perk) const;
    bool CanUnlockPerk(const Ref<DungeonModePerk>& perk) const;
    /// A prestige perk takes every standard perk away, without a refund.
    bool TryUnlockPerk(const Ref<DungeonModePerk>& perk, bool force = false);
    bool CanRefund(const Ref<DungeonModePerk>& perk) const;
    bool RefundPerk(const Ref<DungeonModePerk>& perk, bool force = false);
    void RefundAllPerks();
    int GetPrestigePerkCount(const Ref<PrestigePerk>& perk) const;
    /// One entry for each purchase.
    std::vector<Ref<DungeonModePerk>> AllPrestigePerks() const;
    std::vector<Ref<DungeonModePerk>> AllUnlockedStandardPerks() const;

    void CheckStatsBasedUnlocks() const;
    void CheckDiscoveredCardsUnlocks() const;
    void Save() const;

private:
    int& HighestBeatenDifficulty(const Ref<DeckDefinition>& deck);

    SerializableDictionary<int, int> PlayedHands;
    SerializableDictionary<int, int> UnlockCriteriaCount;
    SerializableDictionary<PlayerIntStats, int> Stats;
    SerializableDictionary<PlayerFloatStats, float> FloatStats;
    /// Indexed by deck id.
    std::vector<int> HighestBeatenDifficulties;
    int dungeonPoints = 0;
    int totalPointsSpent = 0;
    SerializedHashSet<int> UnlockedPerks;
    std::vector<int> PrestigePerks;
};
