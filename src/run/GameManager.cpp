/*
 * Runs a game from the choice of a deck to its win or loss, and saves it along the way. Starting
 * takes up a deck, fills the holders, applies perks and generates matches. From then on the run
 * goes round from match select to match, rewards, shop and back. BlindSelectIndex and Ante say
 * where it stands, and OnMatchWin moves them on before the rewards are paid. ChosenDeck marks a
 * run as begun and blocks a second start, while isInGame must be true before a blind can be
 * chosen.
 */
#include "run/GameManager.h"

#include "cards/BoosterPack.h"
#include "cards/blinds/Ability.h"
#include "cards/blinds/Blind.h"
#include "cards/blinds/BlindsSetupDefinition.h"
#include "cards/definitions/CardDefinitionList.h"
#include "cards/definitions/DeckDefinition.h"
#include "cards/definitions/DifficultyDefinition.h"
#include "cards/definitions/DungeonModePerk.h"
#include "cards/definitions/GambitDefinition.h"
#include "cards/definitions/HandScoringDefinition.h"
#include "cards/definitions/JokerDefinition.h"
#include "cards/definitions/ShopCardListDefinition.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "cards/jokers/Joker.h"
#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelTransition.h"
#include "run/match/MatchManager.h"
#include "run/progression/PlayerDataManager.h"
#include "run/progression/UnlockTriggers.h"
#include "run/storage/GameSaveData.h"
#include "screens/blinds/MatchSelectMenu.h"
#include "screens/decks/DeckDisplayScreen.h"
#include "screens/setup/DeckSelectMenu.h"
#include "screens/shop/ShopUI.h"
#include "screens/tooltips/MobileTooltipHandler.h"
#include "screens/tooltips/Tooltip.h"
#include "utilities/Utils.h"

namespace {

void DescribeTuning(Schema<GameManager>& type) {
    type.Field("GameOverAnte", &GameManager::GameOverAnte);
    type.Field("RequireInShopToSell", &GameManager::RequireInShopToSell);
    type.Field("DebugForceShowTags", &GameManager::DebugForceShowTags);
    type.Field("InterestCap", &GameManager::InterestCap);
    type.Field("AllowedDebt", &GameManager::AllowedDebt);
    type.Field("CardsPerHand", &GameManager::CardsPerHand);
    type.Field("MaxSelectLimit", &GameManager::MaxSelectLimit);
    type.Field("MaxPlays", &GameManager::MaxPlays);
    type.Field("MaxDiscards", &GameManager::MaxDiscards);
    type.Field("BaseScore", &GameManager::BaseScore);
    type.Field("BaseMultiplier", &GameManager::BaseMultiplier);
    type.Field("BonusMultiplier", &GameManager::BonusMultiplier);
    type.Field("BaseScorePerRound", &GameManager::BaseScorePerRound);
    type.Field("BaseMultiplierPerRound", &GameManager::BaseMultiplierPerRound);
    type.Field("BonusMultiplierPerRound", &GameManager::BonusMultiplierPerRound);
    type.Field("HealPercentEachAnte", &GameManager::HealPercentEachAnte);
    type.Field("CanRerollBossBlinds", &GameManager::CanRerollBossBlinds);
    type.Field("BossBlindRerollCost", &GameManager::BossBlindRerollCost);
    type.Field("BossBlindRerollCostPerReroll", &GameManager::BossBlindRerollCostPerReroll);
    type.Field("AllowedDuplicateJokersCount", &GameManager::AllowedDuplicateJokersCount);
    type.Field("AllowedDuplicateConsumablesCount", &GameManager::AllowedDuplicateConsumablesCount);
}

void DescribeEventsAndOperations(Schema<GameManager>& type) {
    type.Field("OnGameLoadStarted", &GameManager::OnGameLoadStarted);
    type.Field("OnGameLoaded", &GameManager::OnGameLoaded);
    type.Field("RegularModeGameStarted", &GameManager::RegularModeGameStarted);
    type.Field("DungeonModeGameStarted", &GameManager::DungeonModeGameStarted);
    type.Operation("Load", &GameManager::Load);
    type.Operation("ContinueInEndlessMode", &GameManager::ContinueInEndlessMode);
    type.Operation("NextAnte", &GameManager::NextAnte);
    type.Operation("ReloadScene", &GameManager::ReloadScene);
    type.Operation("QuitApplication", &GameManager::QuitApplication);
    type.Operation("OpenLogFolder", &GameManager::OpenLogFolder);
    type.Operation("ViewDeck", &GameManager::ViewDeck);
}

} // namespace

// JokerHolder, ShopUI and others marked Required are used without a check. DeckSelectMenu,
// CharacterToken and MainScreenTransitions may be empty, and the code tests them before use.
void GameManager::Describe(Schema<GameManager>& type) {
    type.Field("cardTemplate", &GameManager::cardTemplate).Required();
    type.Field("jokerTemplate", &GameManager::jokerTemplate).Required();
    type.Field("boosterPackTemplate", &GameManager::boosterPackTemplate).Required();
    type.Field("cardSpawnParent", &GameManager::cardSpawnParent);
    type.Field("DeckSelectMenu", &GameManager::DeckSelectMenu);
    type.Field("MatchManager", &GameManager::MatchManager).Required();
    type.Field("MatchSelectMenu", &GameManager::MatchSelectMenu).Required();
    type.Field("ShopUI", &GameManager::ShopUI).Required();
    type.Field("DeckDisplayScreen", &GameManager::DeckDisplayScreen);
    type.Field("DeckHolder", &GameManager::DeckHolder).Required();
    type.Field("JokerHolder", &GameManager::JokerHolder).Required();
    type.Field("PlayerHandHolder", &GameManager::PlayerHandHolder).Required();
    type.Field("DiscardHolder", &GameManager::DiscardHolder).Required();
    type.Field("ScoringHolder", &GameManager::ScoringHolder).Required();
    type.Field("ConsumableCardHolder", &GameManager::ConsumableCardHolder).Required();
    type.Field("AllCards", &GameManager::AllCards).Required();
    type.Field("StandardBlindsSetup", &GameManager::StandardBlindsSetup).Required();
    type.Field("DungeonModeBlindSetup", &GameManager::DungeonModeBlindSetup);
    type.Field("DungeonModeDeck", &GameManager::DungeonModeDeck);
    type.Field("CharacterToken", &GameManager::CharacterToken);
    type.Field("GameWinActiveObject", &GameManager::GameWinActiveObject).Required();
    type.Field("RestartButton", &GameManager::RestartButton).Required();
    type.Field("MainScreenTransitions", &GameManager::MainScreenTransitions);
    type.Field("showMenuState", &GameManager::showMenuState);
    type.Field("saveName", &GameManager::saveName);
    type.Field("money", &GameManager::money);
    DescribeTuning(type);
    DescribeEventsAndOperations(type);
}

// Quitting the application goes through LeaveScene, just as ReloadScene does.
void GameManager::OnCreated() { Application::Current().OnQuitting.Add(this, &GameManager::LeaveScene); }

void GameManager::OnStarted() {
    GameWinActiveObject->SetActive(false);
    ShopUI->Hide();
    // Hooked up before ReadSavedRun, so that a joker added from there on is reported.
    JokerHolder->OnCardAddedEvent.Add(this, &GameManager::OnJokerAdded);
    JokerHolder->OnCardRemovedEvent.Add(this, &GameManager::OnJokerRemoved);
    PlayerDataManager::Instance()->BeforeQueuedWrite.Add(this, &GameManager::WriteQueuedSave);
    // What the run save says is taken up before anything of the scene shows it.
    ReadSavedRun();
    if (DeckSelectMenu) DeckSelectMenu->Show();
}

bool GameManager::OnMainMenu() const {
    if (isInGame || leaving) return false;
    // Without a transition animator there is no state to compare, so being out of a game is
    // enough.
    return !MainScreenTransitions || MainScreenTransitions->CurrentStateName() == showMenuState;
}

bool GameManager::IsInMatch() const { return MatchManager && MatchManager->IsInMatch(); }

// Empty without a deck or when the deck lists no difficulties. TakeUpDeck then uses the deck's own
// HP unchanged.
Ref<DifficultyDefinition> GameManager::Difficulty() const {
    if (!ChosenDeck || ChosenDeck->Difficulties.empty()) return {};
    return Utils::GetValueAtClampedIndex(ChosenDeck->Difficulties, DifficultyIndex);
}

// Going from 4 to 10 adds 6 to the accumulated money. Going from 10 to 7 only updates the current
// gold, so spending never lowers the accumulated figure.
void GameManager::SetMoney(int value) {
    if (value == money) return;
    const int gain = SaturatingSubtract(value, money);
    money = value;
    // Until InitializeDeck has finished, a change of money is kept but leaves the stats alone.
    if (!initialized) return;
    if (gain > 0) stats.IncrementStat(RunIntStats::MoneyAccumulated, gain);
    stats.SetStat(RunIntStats::CurrentGold, money);
}

void GameManager::StartDungeonMode(std::vector<Ref<DungeonModePerk>> perks, const Ref<DeckDefinition>& deckDefinition,
                                   int difficulty) {
    // Tested here as well as in StartGameWithDeck, since the lines below would otherwise replace
    // the perks of a run under way.
    if (ChosenDeck) return;
    ActiveDungeonModePerks = std::move(perks);
    isDungeonMode = true;
    StartGameWithDeck(deckDefinition, difficulty);
}

// The order matters. TakeUpDeck empties the holders and sets the deck that InitializeDeck reads,
// perks apply to the filled deck, and matches must exist before the menu shows them. The save
// comes last, when the new run is complete.
void GameManager::StartGameWithDeck(const Ref<DeckDefinition>& deckDefinition, int difficulty) {
    if (ChosenDeck || leaving) return;
    AddPlayingCardsToDiscovery();
    // Cleared before the deck is built, so nothing is carried over from an earlier run.
    stats = {};
    Log::Info("Starting Game With Deck: {0}, Difficulty: {1}{2}", deckDefinition->Name(), difficulty,
              isDungeonMode ? " Dungeon Mode Perks: " + Join(", ", ActiveDungeonModePerks) : "");
    TakeUpDeck(deckDefinition, difficulty);
    InitializeDeck();
    ApplyPerks();
    AnnounceRun();
    GenerateMatches();
    ShowMatchSelectMenu();
    isInGame = true;
    TestDeckUnlocks();
    Save(false);
}

void GameManager::AddPlayingCardsToDiscovery() const {
    for (const auto& entry : AllCards->PlayingCards->Cards.Elements)
        if (entry.element) PlayerDataManager::Profile().DiscoveredCards.Add(entry.element->Id());
}

void GameManager::TakeUpDeck(const Ref<DeckDefinition>& deck, int difficulty) {
    DifficultyIndex = difficulty;
    ClearGameDeck();
    ChosenDeck = deck;
    // Difficulty() reads both DifficultyIndex and ChosenDeck, so those are set above.
    // StartingHealth keeps the full amount as the base for healing between antes.
    Health = StartingHealth = Difficulty() ? Difficulty()->ModifyHealth(deck->HP) : deck->HP;
    JokerHolder->SetMaxCardsBase(deck->JokerCount);
    ConsumableCardHolder->SetMaxCardsBase(deck->ConsumableCount);
    // The list is rebuilt from the deck, with each hand starting at 0.
    handCriteria.clear();
    for (const Ref<HandCriteria>& hand : deck->initialHandScorings->handCriteriaList) handCriteria.push_back({hand, 0});
    if (deck->TokenImage && CharacterToken) CharacterToken->SetSprite(deck->TokenImage);
}

void GameManager::ClearGameDeck() {
    DeckHolder->ClearCards(true);
    JokerHolder->ClearCards(true);
}

void GameManager::InitializeDeck() {
    for (const Ref<CardDefinition>& definition : ChosenDeck->Cards) {
        // A joker in this list is reported as an error in the deck's data, but it is still added
        // below.
        if (definition.Is<JokerDefinition>())
            Log::Error("{0} is in the Cards list of deck {1}", definition, ChosenDeck);
        CreateAndAddJokerOrCard(definition, false);
    }
    for (const Ref<JokerDefinition>& joker : ChosenDeck->StartingJokers) CreateAndAddJokerOrCard(joker, false);
    for (const Ref<DungeonModePerk>& perk : ActiveDungeonModePerks)
        for (const Ref<CardDefinition>& card : perk->AdditionalStartingCards) CreateAndAddJokerOrCard(card, false);
    // From here on SetMoney records stats, including for money that perks change in ApplyPerks.
    initialized = true;
    availableBossBlinds = BlindsSetup().BossBlinds;
}

// Perks apply in list order, so a later one works on the values an earlier one left. Within a
// perk, the changes to the game come before those to the shop.
void GameManager::ApplyPerks() {
    for (const Ref<DungeonModePerk>& perk : ActiveDungeonModePerks) {
        for (const auto& modifier : perk->GameValueModifications) modifier->DoModification(this);
        for (const auto& modifier : perk->ShopModifications) modifier->DoModification(ShopUI);
    }
}

void GameManager::AnnounceRun() { (isDungeonMode ? DungeonModeGameStarted : RegularModeGameStarted).Invoke(); }

void GameManager::ShowMatchSelectMenu() {
    // This is also the callback that ShowShop hands to the shop, so the visit ends here.
    isInShop = false;
    if (const auto handler = MobileTooltipHandler::Find(); handler && handler->bigTooltip)
        handler->bigTooltip->GetEntity()->SetActive(false);
    MatchSelectMenu->ShowUI(GeneratedMatches);
}

// The bounds check is what lets SkipBlind and PlayNextMatch index GeneratedMatches directly.
bool GameManager::CanChooseBlind() const {
    return isInGame && !IsInMatch() && Utils::BoundsCheck(GeneratedMatches, BlindSelectIndex);
}

void GameManager::SkipBlind() {
    // Only beating the boss begins the next ante, so there is nothing to skip it to.
    if (!CanChooseBlind() || BlindSelectIndex == BlindsPerAnte - 1) return;
    if (const Ref<Ability> ability = GeneratedMatches[BlindSelectIndex]->SkipTag) {
        // Added before its hook runs, so the hook finds it among the active abilities. A hook that
        // returns true has used it up, and pop_back relies on it still being the last entry.
        ActiveAbilities.push_back(ability);
        const Ref<IOnAbiltyAdded> hook = ability.As<IOnAbiltyAdded>();
        if (hook && hook->OnAbilityAdded(this, ability)) ActiveAbilities.pop_back();
    }
    // The old index is recorded and then raised: skipping at 0 stores 0 and moves on to 1.
    SkippedBlinds.push_back(BlindSelectIndex++);
    ShowMatchSelectMenu();
}

void GameManager::PlayNextMatch(bool enableGambit) {
    if (!CanChooseBlind()) return;
    MatchSelectMenu->HideUI();
    // Stats are held back from here until CommitMatchStats, which runs on a win and on a game over
    // alike.
    stats.DeferStats = true;
    matchStarting = true;
    gambitEnabled = enableGambit;
    // Before anything is spent or used up, because resuming comes through here again.
    Save(true);

    const MatchSettings& match = *GeneratedMatches[BlindSelectIndex];
    // BuyGambit returns nothing when the gambit is missing or too dear, and the match is then
    // created without one.
    MatchManager->CreateMatch(this, match.blind, enableGambit ? BuyGambit(match.gambit) : nullptr);
    // Abilities act on the created match first and the match rules after them, both before
    // StartMatch begins.
    UseAbilities<IAfterMatchGenerated>([&](const auto& hook) { return hook.AfterMatchGenerated(MatchManager); });
    for (const ModifyMatchValues* rule : GetAllMatchModificationValues()) rule->DoEffectAtStartOfMatch(MatchManager);
    StartRoutine(MatchManager->StartMatch());
    matchStarting = false;
}

// The price is checked against EffectiveMoney but taken from money itself. With enough to spend, a
// cost of 3 turns 5 into 2. On refusal nothing is charged or discovered.
Ref<GambitDefinition> GameManager::BuyGambit(const Ref<GambitDefinition>& gambit) {
    if (!gambit || gambit->cost > EffectiveMoney()) return {};
    SetMoney(SaturatingSubtract(money, gambit->cost));
    gambit->Discover();
    return gambit;
}

void GameManager::OnMatchWin() {
    Round = SaturatingAdd(Round, 1);
    // With three blinds to an ante, a win at index 2 raises it to 3, which begins the next ante
    // and sets the index back to 0.
    if (++BlindSelectIndex >= BlindsPerAnte) BeginNextAnte();
    ShopUI->GenerateShopItems();
    CommitMatchStats();
    // Only worked out here. The amounts wait in unpaidRewards until PayRewards is called.
    unpaidRewards = MatchRewards::For(MatchManager);
    Save(false);
}

void GameManager::BeginNextAnte() {
    BlindSelectIndex = 0;
    Ante = SaturatingAdd(Ante, 1);
    if (HealPercentEachAnte > 0)
        SetHealth(FloorToInt(HealPercentEachAnte * static_cast<float>(StartingHealth) + static_cast<float>(Health)));
    GenerateMatches();
    // Tests for equality, so a run that goes on past this ante does not count as another win. With
    // GameOverAnte at 9, the win comes from beating the boss of ante 8.
    if (Ante == GameOverAnte) DoGameWinUnlocks();
}

void GameManager::CommitMatchStats() {
    stats.DeferStats = false;
    stats.CommitDeferredStats();
}

void GameManager::PayRewards() {
    // Taken out and emptied in one step, so a second call cannot pay the same rewards again.
    const MatchRewards rewards = std::exchange(unpaidRewards, {});
    PlayerStats& profile = PlayerDataManager::Profile();
    // Dungeon points go to the player's profile, while the money below belongs to this run.
    profile.SetDungeonPoints(SaturatingAdd(profile.DungeonPoints(), rewards.DungeonPoints));
    SetMoney(SaturatingAdd(money, rewards.Money()));
    Save(false);
}

void GameManager::OnRewardsContinue() {
    // OnMatchWin has already moved both values on, so they match only right after the boss that
    // ends the game. Later wins in the same ante leave the index above 0 and lead to the shop.
    if (BlindSelectIndex == 0 && Ante == GameOverAnte) ShowGameWinScreen();
    else ShowShop();
}

void GameManager::ShowShop() {
    isInShop = true;
    ShopUI->Show([self = Ref<GameManager>(this)] { self->ShowMatchSelectMenu(); }, false);
}

// Called from BeginNextAnte, so the win is recorded on the profile before the rewards or the win
// screen appear.
void GameManager::DoGameWinUnlocks() {
    PlayerDataManager::Profile().IncrementStat(PlayerIntStats::TotalWins, 1);
    PlayerDataManager::Profile().SetHighestBeatenDifficulty(ChosenDeck, DifficultyIndex);
    Unlock::TestUnlock<WinGameUnlock>([&](const auto& unlock) { unlock.OnGameWon(this); });
}

void GameManager::ShowGameWinScreen() {
    Log::Info("Game Won");
    TellOfFailingSaves();
    GameWinActiveObject->SetActive(true);
    // Emptied first, so that one press reloads the scene once, whatever was attached before.
    RestartButton->OnClick.Clear();
    RestartButton->OnClick.Add(this, &GameManager::ReloadScene);
}

void GameManager::ContinueInEndlessMode() {
    // Works only from the win screen. The shop test turns away a second press while the panel is
    // still active.
    if (!GameWinActiveObject->ActiveSelf() || isInShop) return;
    PanelTransition::SetEntityShown(GameWinActiveObject, false);
    ShowShop();
}

void GameManager::OnGameOver() {
    CommitMatchStats();
    // Cleared before the save, so the run already counts as over when it is written.
    isInGame = false;
    Save(true);
    TellOfFailingSaves();
}

void GameManager::ReloadScene() {
    Log::Info("Reloading Scene");
    // Runs while ChosenDeck and isInGame still describe the run. They are cleared only afterwards.
    LeaveScene();
    ChosenDeck = {};
    isInGame = false;
    Application::Current().ReloadScene();
}

void GameManager::QuitApplication() {
    Log::Info("Quitting Application");
    Application::Current().Quit();
}

void GameManager::OpenLogFolder() { ShowExplorer((Application::Current().Options().DataFolder / "").string()); }

void GameManager::ShowExplorer(const std::string& itemPath) {
    Platform::Current().OpenURL("file:///" + itemPath.substr(itemPath.starts_with('/') ? 1 : 0));
}

void GameManager::ViewDeck() { DeckDisplayScreen->Show(OwnedDeck); }
