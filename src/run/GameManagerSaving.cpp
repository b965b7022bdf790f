#include "run/GameManager.h"

#include "cards/Card.h"
#include "cards/blinds/Ability.h"
#include "cards/blinds/Blind.h"
#include "cards/definitions/BlessingDefinition.h"
#include "cards/definitions/DeckDefinition.h"
#include "cards/definitions/DungeonModePerk.h"
#include "cards/hands/HandCriteria.h"
#include "cards/holders/ShopCardHolder.h"
#include "cards/spells/SpellDefinition.h"
#include "engine/core/Time.h"
#include "engine/storage/FileSystem.h"
#include "run/progression/PlayerDataManager.h"
#include "run/storage/GameSaveData.h"
#include "run/storage/SaveLoadManager.h"
#include "run/storage/SavedIds.h"
#include "screens/notifications/NotificationUI.h"
#include "screens/packs/BoosterPackUI.h"
#include "screens/shop/ShopUI.h"

namespace {

/// A sold or used card stays in its row while it crumbles, but it is no longer the player's.
bool IsKept(const Ref<Card>& card) { return card && !card->IsDestroying(); }

std::vector<CardSaveData> RecordsOf(const GameManager::CardList& cards) {
    std::vector<CardSaveData> records;
    for (const Ref<Card>& card : cards)
        if (IsKept(card)) records.push_back(CardSaveData::From(card));
    return records;
}

} // namespace

void GameManager::Save(bool force) {
    if (leaving || ApplicationIsQuitting::IsQuitting()) return;
    if (force) WriteSave();
    else if (isInGame && !matchStarting && !IsInMatch()) saveQueued = true;
}

void GameManager::LateTick() { WriteQueuedSave(); }

void GameManager::WriteQueuedSave() {
    if (!saveQueued || leaving) return;
    if (ShopUI->BoosterPackUI && ShopUI->BoosterPackUI->IsShown()) return;
    if (Time::FrameCount() - lastSaveFrame <= 1) Log::Warning("Frequent Saving");
    lastSaveFrame = Time::FrameCount();
    WriteSave();
}

void GameManager::WriteSave() {
    LiftRulesOfLeavingJokers();
    // A request left standing would be served after a starting match has taken its gambit's price.
    saveQueued = false;
    WriteRecord(CreateGameSaveData());
}

void GameManager::WriteRecord(const GameSaveData& data) {
    const Ref<SaveLoadManager> store = SaveLoadManager::Instance();
    const bool saved = PlayerDataManager::Instance()->SaveWithRun(saveName, data);
    if (data.IsInGame) return;
    // Backups behind the record of no run hold only runs that have ended, and a lost run must never come back.
    if (saved) store->ResetBackups(saveName);
    // The run is over whatever the disk says. Its file goes, which needs no room, so that no later launch resumes it;
    // this launch reads the record of no run that the disk did not take. Of a file that could not be opened, only the
    // backups go, from one of which the run was played.
    else store->Forget(saveName);
}

void GameManager::LeaveScene() {
    WriteQueuedSave();
    // The next chance for a save that failed.
    if (!leaving && SaveLoadManager::Instance()->IsUnsaved(saveName)) WriteRecord(ReadSavedRun());
    leaving = true;
}

void GameManager::TellOfFailingSaves() const {
    if (SaveLoadManager::Instance()->HasUnsaved()) NotificationUI::QueueSaveNotice("notice.saveFailed", true);
}

GameSaveData GameManager::CreateGameSaveData() const {
    GameSaveData data;
    if (!isInGame) return data;
    data.RunStats = stats;
    data.OwnedDeck = RecordsOf(OwnedDeck);
    data.Jokers = RecordsOf(JokerHolder->Cards());
    data.Consumables = RecordsOf(ConsumableCardHolder->Cards());
    data.Blessings = IdsOf(ActiveBlessings);
    data.AvailableBossBlinds = IdsOf(availableBossBlinds);
    data.LastUsedSpellId = IdOrNone(LastUsedSpell);
    for (const Ref<Card>& card : *ShopUI->blessingHolder)
        if (IsKept(card)) data.ShopBlessings.push_back(IdOrNone(card->CardDefinition()));
    data.LastGeneratedBlessingAnte = ShopUI->LastGeneratedBlessingAnte;
    data.Health = Health;
    data.DifficultyIndex = DifficultyIndex;
    data.Ante = Ante;
    data.Round = Round;
    data.Money = money;
    data.BlindSelectIndex = BlindSelectIndex;
    data.DungeonMode = isDungeonMode;
    data.DungeonModePerks = IdsOf(ActiveDungeonModePerks);
    data.RandomState = SavedRandomState::From(Random::Global().GetState());
    for (const auto& match : GeneratedMatches) data.GeneratedMatches.push_back(match->Serialize());
    data.DeckId = ChosenDeck->Id();
    for (const auto& [hand, level] : handCriteria) data.handCriteria.push_back({IdOrNone(hand), level});
    data.BattleStarted = matchStarting || IsInMatch();
    data.GambitEnabled = gambitEnabled;
    data.IsInShop = isInShop;
    data.IsInGame = true;
    data.AdditionalCardDropRates = AdditionalCardDropRates;
    data.ActiveAbilities = IdsOf(ActiveAbilities);
    data.SkippedBlinds = SkippedBlinds;
    data.RunValues = SavedRunValues::From(*this);
    data.UnpaidMoney = unpaidRewards.Money();
    if (unpaidRewards.DungeonPoints > 0)
        data.DungeonPointsDue =
            SaturatingAdd(PlayerDataManager::Profile().DungeonPoints(), unpaidRewards.DungeonPoints);
    return data;
}

GameSaveData GameManager::ReadSavedRun() const {
    // Whichever part of the scene reads first, the run manager takes up what the file says before anyone else.
    if (!savedRunTakenUp) return const_cast<GameManager&>(*this).TakeUpSavedRun();
    SaveLoadManager::Recovery outcome = SaveLoadManager::Recovery::None;
    return ReadSavedRun(outcome);
}

GameSaveData GameManager::ReadSavedRun(SaveLoadManager::Recovery& outcome) const {
    GameSaveData data;
    Guarded(this, [&] {
        data = SaveLoadManager::Instance()->LoadOrRecover<GameSaveData>(saveName, outcome, &GameSaveData::FindFault);
    });
    return data;
}

// Done once as the scene starts, before the points can be spent, and whether or not the run is ever resumed. Later
// readings of the save tell nothing, so that a notice that was dismissed does not come back.
GameSaveData GameManager::TakeUpSavedRun() {
    using enum SaveLoadManager::Recovery;
    savedRunTakenUp = true;
    SaveLoadManager::Recovery outcome = None;
    GameSaveData data = ReadSavedRun(outcome);
    // A damaged record of no run, after a game over, took nothing from the player.
    const bool toldOfRun = data.IsInGame || outcome == Lost || outcome == Unopened;
    NotificationUI::QueueSaveNotice(toldOfRun ? NotificationUI::SaveNoticeFor(outcome, "run") : "");
    const Ref<SaveLoadManager> store = SaveLoadManager::Instance();
    // What this launch failed to save it knows to be the latest; of what the disk holds, that is not sure.
    const bool fromDisk = !store->IsUnsaved(saveName);
    // Nothing can say, on a disk that takes no writes, that the run it holds has since been lost.
    if (data.IsInGame && fromDisk && FileSystem::Current().IsReadOnly(store->GetSaveFolderPath()))
        NotificationUI::QueueSaveNotice("notice.readOnly");
    // A game over whose save was finished only at this launch has not yet dropped the backups of the lost run. An
    // older record on the disk than the launch meant to save must not become a backup.
    if (!data.IsInGame && (outcome == None || outcome == Restored) && fromDisk) store->ResetBackups(saveName);
    if (data.DungeonPointsDue <= 0) return data;
    PlayerStats& profile = PlayerDataManager::Profile();
    profile.SetDungeonPoints(std::max(profile.DungeonPoints(), std::exchange(data.DungeonPointsDue, 0)));
    if (profile.init) PlayerDataManager::Instance()->SaveWithRun(saveName, data);
    return data;
}
