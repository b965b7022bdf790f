/*
 * Holds the player's lifetime record in memory and decides when it goes to the file. The record is
 * read on first use, through PlayerStats(). Unlocking and clearing only queue a save, which
 * LateTick then writes, so many changes in one frame cost one write. A queued save is also written
 * when the application quits or the manager is removed. Changes to run statistics are carried over
 * to the lifetime statistics that have the same numbers.
 */
#include "run/progression/PlayerDataManager.h"

#include <algorithm>

#include "cards/definitions/CardDefinition.h"
#include "cards/definitions/DungeonModePerk.h"
#include "cards/definitions/GambitDefinition.h"
#include "cards/modifiers/CardModifier.h"
#include "engine/Application.h"
#include "run/progression/UnlockTriggers.h"
#include "run/storage/GameSaveData.h"
#include "run/storage/SaveLoadManager.h"
#include "screens/notifications/NotificationUI.h"

namespace {

/// Calls `change` with the lifetime statistic that has the run statistic's number, if there is one.
template <class LifetimeStats>
void Mirror(auto runStat, auto change) {
    // The two enumerations are tied by number alone: run statistic 3 changes lifetime statistic 3,
    // and is ignored if there is none. Renumbering one enumeration without the other would send
    // changes to the wrong statistic.
    const int number = static_cast<int>(runStat);
    const auto& known = TypeOf<LifetimeStats>().enumerators;
    if (std::ranges::any_of(known, [&](const auto& entry) { return entry.second == number; }))
        change(PlayerDataManager::Profile(), static_cast<LifetimeStats>(number));
}

} // namespace

void PlayerDataManager::Describe(Schema<PlayerDataManager>& type) {
    type.Field("saveName", &PlayerDataManager::saveName);
    type.Field("PrestigeRequiresOneOf", &PlayerDataManager::PrestigeRequiresOneOf);
    type.Field("DebugAllDiscovered", &PlayerDataManager::DebugAllDiscovered);
}

void PlayerDataManager::OnCreated() {
    Load();
    Application::Current().OnQuitting.Add(this, &PlayerDataManager::WriteQueuedSave);
}

void PlayerDataManager::OnRemoved() {
    // The next scene's manager knows only what is in the file.
    if (!ApplicationIsQuitting::IsQuitting()) WriteQueuedSave();
    Singleton::OnRemoved();
}

void PlayerDataManager::LateTick() {
    // Tests only the queue, not lastWriteFailed, so a failing disk is not tried again every frame.
    // The next queued save, or the manager's removal, makes the new attempt.
    if (saveQueued) WriteQueuedSave();
}

PlayerStats& PlayerDataManager::Profile() { return Instance()->PlayerStats(); }

// Loads the record on the first call and returns it from memory after that. Only SetPlayerStats
// sets init, so if loading does not get that far, the next call tries again and Save keeps its
// hands off the file.
PlayerStats& PlayerDataManager::PlayerStats() {
    if (playerStats.init) return playerStats;
    SaveLoadManager::Recovery outcome = SaveLoadManager::Recovery::None;
    const Ref<SaveLoadManager> store = SaveLoadManager::Instance();
    Guarded(this, [&] {
        // The word class is needed because the method PlayerStats hides the type of the same name
        // inside this class.
        SetPlayerStats(store->LoadOrRecover<class PlayerStats>(saveName, outcome, &PlayerStats::FindFault));
    });
    // What an earlier scene of this launch could not save is still to be saved.
    lastWriteFailed = store->IsUnsaved(saveName);
    NotificationUI::QueueSaveNotice(NotificationUI::SaveNoticeFor(outcome, "profile"));
    return playerStats;
}

// Marks the record as loaded, whatever its source, so a cleared record is not replaced by the one
// in the file.
void PlayerDataManager::SetPlayerStats(class PlayerStats record) {
    playerStats = std::move(record);
    playerStats.init = true;
}

void PlayerDataManager::Save(bool forceSave) {
    // A forced save takes the request off the queue before it is tried. A failure is remembered in
    // lastWriteFailed instead.
    saveQueued = !forceSave;
    if (!forceSave) return;
    // A record that was never read from the file must not take its place, nor any record a file that was not opened.
    if (SaveLoadManager::Instance()->IsHeld(saveName)) return;
    // If the record could not be loaded, the store is not called at all, and the save counts as
    // failed.
    lastWriteFailed = !PlayerStats().init || !SaveLoadManager::Instance()->Save(saveName, playerStats);
}

void PlayerDataManager::WriteQueuedSave() {
    // One attempt is enough, whoever makes it.
    saveQueued |= lastWriteFailed;
    // Runs before the queue is tested, because a listener may save the run through SaveWithRun.
    // That takes the profile along and clears the queue, and a second write is then not needed.
    BeforeQueuedWrite.Invoke();
    if (saveQueued) Save(true);
}

// Saves a run and, if the profile has unsaved changes, both in one step, so the two files do not
// drift apart. The result tells whether the run was saved; when both are written, it speaks for
// the pair.
bool PlayerDataManager::SaveWithRun(const std::string& runName, const GameSaveData& run) {
    const Ref<SaveLoadManager> store = SaveLoadManager::Instance();
    // A run save that could not be opened is left as it is, and the profile is saved on its own.
    if (store->IsHeld(runName)) {
        if (saveQueued || lastWriteFailed) Save(true);
        return false;
    }
    if ((saveQueued || lastWriteFailed) && PlayerStats().init && !store->IsHeld(saveName)) {
        saveQueued = false;
        lastWriteFailed = !store->SaveTogether(saveName, playerStats, runName, run);
        return !lastWriteFailed;
    }
    // The profile has nothing to save, or must not be written, so the run goes alone.
    return store->Save(runName, run);
}

// A null card and a card without a requirement count as unlocked, without a look at the record.
bool PlayerDataManager::IsUnlocked(const Ref<CardDefinition>& card) {
    return !card || !card->UnlockRequirement || PlayerStats().UnlockedCards.Contains(card->Id());
}

void PlayerDataManager::UnlockCard(const Ref<CardDefinition>& card) {
    // Add refuses an id that is already there, so unlocking twice brings neither a second save nor
    // a second notice.
    if (!PlayerStats().UnlockedCards.Add(card->Id())) {
        Log::Warning("Card {0} is already unlocked.", card);
        return;
    }
    Save(false);
    if (const auto notice = NotificationUI::Instance()) notice->QueueCardUnlockDisplay(card);
}

void PlayerDataManager::LockCard(const Ref<CardDefinition>& card) {
    if (!PlayerStats().UnlockedCards.Remove(card->Id())) {
        Log::Warning("Card {0} is not unlocked, cannot lock.", card);
        return;
    }
    Log::Info("Locked Card: {0}", card);
    Save(false);
}

void PlayerDataManager::DebugToggleUnlock(const Ref<CardDefinition>& card) {
    // A card without a requirement counts as unlocked, so it goes to LockCard, which only warns if
    // the id was not stored.
    if (Instance()->IsUnlocked(card)) return Instance()->LockCard(card);
    Log::Info("<color=yellow>Unlocked Card: {0}</color>", card);
    Instance()->UnlockCard(card);
}

// True only the first time, so a caller can tell a new discovery from a repeated one.
bool PlayerDataManager::DiscoverGambit(const Ref<GambitDefinition>& gambit) {
    return PlayerStats().DiscoveredGambits.Add(gambit->Id());
}

bool PlayerDataManager::IsDiscovered(const Ref<GambitDefinition>& gambit) {
    return DebugAllDiscovered || PlayerStats().DiscoveredGambits.Contains(IdOrNone(gambit));
}

bool PlayerDataManager::IsDiscovered(const Ref<CardDefinition>& card) {
    return DebugAllDiscovered || PlayerStats().DiscoveredCards.Contains(IdOrNone(card));
}

bool PlayerDataManager::IsDiscovered(const Ref<CardModifier>& modifier) {
    return DebugAllDiscovered || PlayerStats().DiscoveredModifiers.Contains(IdOrNone(modifier));
}

bool PlayerDataManager::OnHandPlayed(const Ref<CurrentHandData>& handData) {
    bool unlocked = false;
    // The results are gathered with |=, so every unlock of this kind is tested even after one has
    // succeeded.
    Unlock::TestUnlock<PlayedHandCriteriaUnlock>(
        [&](const auto& unlock) { unlocked |= unlock.OnHandPlayed(handData); });
    return unlocked;
}

bool PlayerDataManager::OnHandDiscarded(const Ref<MatchManager>& matchManager, const std::vector<Ref<Card>>& cards) {
    bool unlocked = false;
    Unlock::TestUnlock<DiscardedHandCriteriaUnlock>(
        [&](const auto& unlock) { unlocked |= unlock.OnHandDiscarded(matchManager, cards); });
    return unlocked;
}

// Takes the change, not the new total, because the lifetime count spans many runs: a run going
// from 5 to 8 sends 3, which takes a lifetime count of 100 to 103.
void PlayerDataManager::OnRunStatModified(RunIntStats stat, int delta) {
    Mirror<PlayerIntStats>(stat, [&](auto& profile, auto lifetime) { profile.IncrementStat(lifetime, delta); });
}

void PlayerDataManager::OnRunStatModified(RunFloatStats stat, float delta) {
    Mirror<PlayerFloatStats>(stat, [&](auto& profile, auto lifetime) { profile.IncrementStat(lifetime, delta); });
}

void PlayerDataManager::OnRunStatCustomModified(RunIntStats stat, const std::function<int(int)>& modify) {
    Mirror<PlayerIntStats>(stat, [&](auto& profile, auto lifetime) { profile.CustomModifyStat(lifetime, modify); });
}

// The function is applied to the lifetime value itself, not to the run's result. For a highest hit
// of 60, a run record of 40 becomes 60 while a lifetime record of 90 stays.
void PlayerDataManager::OnRunStatCustomModified(RunFloatStats stat, const std::function<float(float)>& modify) {
    Mirror<PlayerFloatStats>(stat, [&](auto& profile, auto lifetime) { profile.CustomModifyStat(lifetime, modify); });
}

void PlayerDataManager::ClearAllUnlocks() {
    Unlock::TestUnlock<Unlock>([](const Unlock& unlock) { unlock.DoLock(); });
    // Leaves the set empty whatever the unlocks themselves have removed.
    PlayerStats().UnlockedCards.Clear();
    Save(false);
}

// The blank record counts as loaded, so the queued save replaces the old one in the file.
void PlayerDataManager::ClearPlayerStats() {
    SetPlayerStats({});
    Save(false);
}

void PlayerDataManager::ListAllUnlocks() {
    Unlock::TestUnlock<Unlock>([](const Unlock& unlock) {
        Log::Info("{0} ({0}): {1}", unlock.ObjectName(),
                  unlock.IsCompletelyUnlocked() ? "<color=green>Unlocked</color>" : "<color=red>Locked</color>");
    });
}
