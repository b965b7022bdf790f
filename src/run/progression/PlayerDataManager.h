#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "run/progression/PlayerStats.h"
#include "utilities/Singleton.h"

class Card;
class CurrentHandData;
class GambitDefinition;
class MatchManager;
struct GameSaveData;

/// Owns the profile: reads it when the scene starts, and writes it at the end of a frame in which it changed.
class PlayerDataManager final : public Singleton<PlayerDataManager>, public SingletonCanCreateAtRuntimeAttribute {
public:
    /// A prestige perk can be bought only with one of these.
    std::vector<Ref<DungeonModePerk>> PrestigeRequiresOneOf;
    bool DebugAllDiscovered = false;
    /// The last chance to have a queued write made by `SaveWithRun` instead.
    Event<> BeforeQueuedWrite;

    static void Describe(Schema<PlayerDataManager>& type);

    /// Short for `Instance()->PlayerStats()`.
    static class PlayerStats& Profile();
    class PlayerStats& PlayerStats();
    void SetPlayerStats(class PlayerStats record);

    bool SaveQueued() const { return saveQueued; }
    void SetSaveQueued(bool queued) { saveQueued = queued; }
    void Save(bool forceSave);
    void DoSave() { Save(false); }
    /// Writes the run save and, in the same step, whatever the profile has gained. Were either file ahead of the other
    /// when the power went, a match would count twice or not at all. Says whether the run save was written.
    bool SaveWithRun(const std::string& runName, const GameSaveData& run);
    void Load() { PlayerStats(); }

    bool IsUnlocked(const Ref<CardDefinition>& card);
    void UnlockCard(const Ref<CardDefinition>& card);
    void LockCard(const Ref<CardDefinition>& card);
    static void DebugToggleUnlock(const Ref<CardDefinition>& card);

    bool DiscoverGambit(const Ref<GambitDefinition>& gambit);
    bool IsDiscovered(const Ref<GambitDefinition>& gambit);
    bool IsDiscovered(const Ref<CardDefinition>& card);
    bool IsDiscovered(const Ref<CardModifier>& modifier);

    bool OnHandPlayed(const Ref<CurrentHandData>& handData);
    bool OnHandDiscarded(const Ref<MatchManager>& matchManager, const std::vector<Ref<Card>>& cards);

    static void OnRunStatModified(RunIntStats stat, int delta);
    static void OnRunStatModified(RunFloatStats stat, float delta);
    static void OnRunStatCustomModified(RunIntStats stat, const std::function<int(int)>& modify);
    static void OnRunStatCustomModified(RunFloatStats stat, const std::function<float(float)>& modify);

    void ClearAllUnlocks();
    void ClearPlayerStats();
    void ListAllUnlocks();

private:
    void OnCreated() override;
    void OnRemoved() override;
    void LateTick() override;

    /// Also makes up for a write that failed earlier.
    void WriteQueuedSave();

    std::string saveName = "playerStats";
    class PlayerStats playerStats;
    bool saveQueued = false;
    bool lastWriteFailed = false;
};
