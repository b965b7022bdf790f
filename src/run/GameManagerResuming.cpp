/*
 * Puts a saved run back into a fresh scene: deck, cards, perks, blessings, counters and matches,
 * then the screen the player left. LoadGame drives the Restore methods in a fixed order, because
 * each later step writes over side effects of the earlier ones. Saved ids that no longer resolve
 * are dropped, and hand levels and matches have fallbacks for when too little is left.
 */
#include "run/GameManager.h"

#include <algorithm>

#include "cards/blinds/Ability.h"
#include "cards/blinds/Blind.h"
#include "cards/definitions/BlessingDefinition.h"
#include "cards/definitions/DeckDefinition.h"
#include "cards/definitions/DungeonModePerk.h"
#include "cards/hands/HandCriteria.h"
#include "cards/holders/ShopCardHolder.h"
#include "cards/jokers/Joker.h"
#include "cards/jokers/MetaJokerEffect.h"
#include "cards/spells/SpellDefinition.h"
#include "run/storage/GameSaveData.h"
#include "run/storage/SavedIds.h"
#include "screens/shop/ShopUI.h"

namespace {

/// Leaves the list as it is when the file names no hand that exists, since a run cannot be played without any.
void RestoreHandLevels(const std::vector<SavedHandCriteriaLevel>& saved, std::vector<HandCriteriaLevel>& levels) {
    std::vector<HandCriteriaLevel> restored;
    for (const auto& [id, level] : saved)
        if (const Ref<HandCriteria> hand = FindSaved<HandCriteria>(id)) restored.push_back({hand, level});
    if (!restored.empty()) levels = std::move(restored);
}

} // namespace

void GameManager::Load() { LoadGame(ReadSavedRun()); }

void GameManager::LoadGame(const GameSaveData& gameData) {
    // A deck that is already chosen means a run is in place, so the call does nothing and not even
    // OnGameLoadStarted is fired.
    if (ChosenDeck || leaving) return;
    OnGameLoadStarted.Invoke();
    // Checked before any of the run's state is touched. On this path OnGameLoadStarted has fired
    // but OnGameLoaded never follows.
    if (!gameData.IsInGame || !gameData.FindFault().empty()) {
        Log::Error("No Game Data");
        ReloadScene();
        return;
    }
    AddPlayingCardsToDiscovery();
    Log::Info("Loading Game");

    restoring = true;
    // Whatever gets counted while the run is put together goes into a record that is then thrown away.
    stats.DeferStats = true;
    isDungeonMode = gameData.DungeonMode;
    if (isDungeonMode) ActiveDungeonModePerks = FindAllSaved<DungeonModePerk>(gameData.DungeonModePerks);
    TakeUpDeck(ObjectLookupTable::GetObject<DeckDefinition>(gameData.DeckId), gameData.DifficultyIndex);
    Log::Info("Loading Game With Deck: {0}, Difficulty: {1}", ChosenDeck->Name(), DifficultyIndex);
    RestoreCards(gameData);
    // Perks before blessings, as they first came, and the saved numbers last, over whatever those have given again.
    ApplyPerks();
    RestoreBlessings(gameData);
    RestoreProgress(gameData);
    RestoreMatches(gameData);
    restoring = false;
    initialized = true;
    isInGame = true;
    AnnounceRun();

    // Filled by RestoreProgress when the save still owed money. Paying has to wait until then,
    // since SetMoney there puts back the balance from before the payment.
    if (!unpaidRewards.Lines.empty()) PayRewards();
    // BattleStarted is also saved as true while a match is only starting, so such a run goes
    // straight to its match and not to the select menu.
    if (gameData.BattleStarted) PlayNextMatch(gameData.GambitEnabled);
    else ShowMatchSelectMenu();
    OnGameLoaded.Invoke();
}

void GameManager::RestoreCards(const GameSaveData& gameData) {
    const auto acquire = [this](const std::vector<CardSaveData>& records) {
        // A record from which no card can be built is skipped, and the rest still load.
        for (const CardSaveData& record : records)
            if (const Ref<Card> card = CreateCardFromSaveData(record)) card->AquireToCorrectHolder(true, true);
    };
    // The jokers take up their standing rules while there is no deck yet that those could change a second time.
    acquire(gameData.Jokers);
    // A second pass, so that OnJokerMoved finds the complete row and not just the jokers loaded so
    // far. It walks a copy of the row.
    for (const Ref<Card>& card : CardList(JokerHolder->Cards()))
        if (const Ref<Joker> joker = card.As<Joker>())
            if (const auto* copy = dynamic_cast<const CopyMetaJokerEffect*>(joker->MetaEffect()))
                copy->OnJokerMoved(joker, this);
    acquire(gameData.OwnedDeck);
    acquire(gameData.Consumables);
}

void GameManager::RestoreBlessings(const GameSaveData& gameData) {
    for (const auto& blessing : FindAllSaved<BlessingDefinition>(gameData.Blessings)) AquireBlessing(blessing);
    ShopUI->LastGeneratedBlessingAnte = gameData.LastGeneratedBlessingAnte;
    // Empties the row first, so that the saved offers replace what the shop holds instead of
    // joining it.
    ShopUI->blessingHolder->ClearCards(true);
    for (const auto& blessing : FindAllSaved<BlessingDefinition>(gameData.ShopBlessings))
        ShopUI->blessingHolder->AddCard(CreateBlessing(blessing, true));
}

void GameManager::RestoreProgress(const GameSaveData& gameData) {
    BlindSelectIndex = gameData.BlindSelectIndex;
    Ante = std::max(gameData.Ante, 0);
    Round = gameData.Round;
    SetMoney(gameData.Money);
    Health = gameData.Health;
    gambitEnabled = gameData.GambitEnabled;
    RestoreHandLevels(gameData.handCriteria, handCriteria);
    LastUsedSpell = FindSaved<SpellDefinition>(gameData.LastUsedSpellId);
    ActiveAbilities = FindAllSaved<Ability>(gameData.ActiveAbilities);
    AdditionalCardDropRates = gameData.AdditionalCardDropRates;
    gameData.RunValues.ApplyTo(*this);
    // Only the sum was saved, so lines of 4 and 3 come back as one unnamed line of 7. Dungeon
    // points are not put here, as TakeUpSavedRun has already credited them to the profile.
    if (gameData.UnpaidMoney != 0) unpaidRewards.Lines.push_back({"", gameData.UnpaidMoney});
    stats = gameData.RunStats;
    // Must follow the assignment above, which replaces the whole record and this flag with it.
    stats.DeferStats = gameData.BattleStarted;
}

void GameManager::RestoreMatches(const GameSaveData& gameData) {
    // Set after cards and blessings are back, so that random numbers drawn while restoring them do
    // not shift the saved sequence.
    Random::Global().SetState(gameData.RandomState.Words());
    availableBossBlinds = FindAllSaved<Blind>(gameData.AvailableBossBlinds);
    GeneratedMatches.clear();
    for (const MatchSettings::Serialized& saved : gameData.GeneratedMatches)
        GeneratedMatches.push_back(std::make_shared<MatchSettings>(MatchSettings::From(saved)));
    // Trimmed before counting, so that a surplus fourth match cannot make up for one of the first
    // three that has lost its blind.
    if (GeneratedMatches.size() > BlindsPerAnte) GeneratedMatches.resize(BlindsPerAnte);
    // A match whose blind id no longer resolves does not count. With three per ante, two good
    // matches and one without a blind give 2 < 3, and GenerateMatches runs.
    if (std::ranges::count_if(GeneratedMatches, [](const auto& match) { return bool(match->blind); }) < BlindsPerAnte) {
        Log::Error("Generated Matches not saved. Generating new ones");
        GenerateMatches();
    }
    // Comes last, so that the saved value stands even when GenerateMatches has run.
    SkippedBlinds = gameData.SkippedBlinds;
}
