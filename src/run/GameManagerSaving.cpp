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
    const GameSaveData data = CreateGameSaveData();
    // Backups behind the record of no run hold only runs that have ended, and a lost run must never come back.
    if (PlayerDataManager::Instance()->SaveWithRun(saveName, data) && !data.IsInGame)
        SaveLoadManager::Instance()->RemoveBackups(saveName);
}

void GameManager::LeaveScene() {
    WriteQueuedSave();
    leaving = true;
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
    SaveLoadManager::Recovery outcome = SaveLoadManager::Recovery::None;
    GameSaveData data;
    Guarded(this, [&] {
        const Ref<SaveLoadManager> store = SaveLoadManager::Instance();
        data = store->LoadOrRecover<GameSaveData>(saveName, outcome, &GameSaveData::FindFault);
        // A game over whose save was finished only at this launch has not yet dropped the backups of the lost run.
        if (!data.IsInGame && outcome != SaveLoadManager::Recovery::Lost) store->RemoveBackups(saveName);
    });
    NotificationUI::QueueSaveNotice(outcome == SaveLoadManager::Recovery::Restored ? "notice.runRestored"
                                    : outcome == SaveLoadManager::Recovery::Lost   ? "notice.runLost"
                                                                                   : "");
    return data;
}

// Done as the scene starts, before the points can be spent, and whether or not the run is ever resumed.
void GameManager::SettleSavedDungeonPoints() {
    GameSaveData data = ReadSavedRun();
    if (data.DungeonPointsDue <= 0) return;
    PlayerStats& profile = PlayerDataManager::Profile();
    profile.SetDungeonPoints(std::max(profile.DungeonPoints(), std::exchange(data.DungeonPointsDue, 0)));
    if (profile.init) PlayerDataManager::Instance()->SaveWithRun(saveName, data);
}
