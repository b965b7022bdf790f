#pragma once

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "run/GameManager.h"
#include "run/storage/CardSaveData.h"

/// A poker hand's level in the run save.
struct SavedHandCriteriaLevel {
    int CriteriaId = 0;
    int Level = 0;

    static void Describe(Schema<SavedHandCriteriaLevel>& type);

    bool operator==(const SavedHandCriteriaLevel&) const = default;
};

/// The four words of the global generator, as the signed numbers that the file holds.
struct SavedRandomState {
    int s0 = 0;
    int s1 = 0;
    int s2 = 0;
    int s3 = 0;

    static void Describe(Schema<SavedRandomState>& type);
    static SavedRandomState From(const Random::State& state);

    Random::State Words() const;
};

/// The values that spells can change for the rest of a run. A spell leaves no other trace, so the results are saved,
/// and they replace whatever blessings and perks have worked out again on resuming.
struct SavedRunValues {
    /// False in a file that has none of these.
    bool Saved = false;
    int MaxPlays = 0;
    int InterestCap = 0;
    bool CanRerollBossBlinds = false;
    float HealPercentEachAnte = 0;
    float BaseScore = 0;
    float BaseMultiplier = 0;
    float BonusMultiplier = 0;
    float BaseScorePerRound = 0;
    float BaseMultiplierPerRound = 0;
    float BonusMultiplierPerRound = 0;
    // Without the slots that the cards in the rows bring along.
    int ExtraJokerSlots = 0;
    int ExtraConsumableSlots = 0;

    static void Describe(Schema<SavedRunValues>& type);
    static SavedRunValues From(const GameManager& run);

    void ApplyTo(GameManager& run) const;
};

/// The run save. The keys and their order are a file format: add new ones at the end, with a default that suits the
/// files that lack them.
struct GameSaveData {
    class RunStats RunStats;
    std::vector<CardSaveData> OwnedDeck;
    std::vector<CardSaveData> Jokers;
    std::vector<CardSaveData> Consumables;
    std::vector<int> Blessings;
    std::vector<int> AvailableBossBlinds;
    int LastUsedSpellId = 0;
    std::vector<int> ShopBlessings;
    int LastGeneratedBlessingAnte = 0;
    int Health = 0;
    int DifficultyIndex = 0;
    int Ante = 0;
    int Round = 0;
    int Money = 0;
    int BlindSelectIndex = 0;
    bool DungeonMode = false;
    std::vector<int> DungeonModePerks;
    SavedRandomState RandomState;
    std::vector<MatchSettings::Serialized> GeneratedMatches;
    int DeckId = 0;
    std::vector<SavedHandCriteriaLevel> handCriteria;
    bool BattleStarted = false;
    bool GambitEnabled = false;
    bool IsInShop = false;
    bool IsInGame = false;
    SerializableDictionary<Ref<CardDefinitionList>, GameManager::WeightedCards> AdditionalCardDropRates;

    std::vector<int> ActiveAbilities;
    std::vector<int> SkippedBlinds;
    SavedRunValues RunValues;
    /// Won and not yet paid.
    int UnpaidMoney = 0;
    /// The profile's balance once the dungeon points of the last win are paid; 0 when none are owed. Raising the
    /// balance to a total can be done twice without harm, which adding an amount cannot.
    int DungeonPointsDue = 0;

    static void Describe(Schema<GameSaveData>& type);

    /// Why this run cannot be resumed; empty when it can.
    std::string FindFault() const;
    /// The places in the rows of the run, which begin at the deck's and grow with the run.
    int JokerSlots(const DeckDefinition& deck) const;
    int ConsumableSlots(const DeckDefinition& deck) const;
};
