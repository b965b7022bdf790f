#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cards/blinds/AnteDefinition.h"
#include "engine/scene/Component.h"
#include "engine/serialization/DesignerEvent.h"
#include "engine/serialization/SerializableDictionary.h"
#include "run/HandCriteriaLevel.h"
#include "run/MatchRewards.h"
#include "run/MatchSettings.h"
#include "run/progression/RunStats.h"
#include "run/storage/SaveLoadManager.h"
#include "utilities/WeightedList.h"

class AddCardModifier;
class Animator;
class BlessingDefinition;
class BlindsSetupDefinition;
class BoosterPack;
class BoosterPackDefinition;
class Button;
class Card;
class CardDefinition;
class CardDefinitionList;
class ConsumableCardDefinition;
class DeckDefinition;
class DeckDisplayScreen;
class DeckSelectMenu;
class DifficultyDefinition;
class DungeonModePerk;
class HorizontalCardHolder;
class Image;
class Joker;
class JokerDefinition;
class MatchManager;
class MatchSelectMenu;
class ModifyMatchValues;
class ModifyScoringEffect;
class ShopCardListDefinition;
class ShopUI;
class SpellDefinition;
struct CardSaveData;
struct GameSaveData;

/// Owns the state of the current run and drives it from the choice of a deck to a win or a loss. The code is split by
/// concern over the files GameManager*.cpp: the flow, the antes, the cards, the rules, saving and resuming.
class GameManager final : public Component {
public:
    using CardList = std::vector<Ref<Card>>;
    using WeightedCards = std::vector<WeightedListElement<Ref<CardDefinition>>>;
    /// A scoring rule and the asset that brought it.
    using SourcedRule = std::pair<Ref<Object>, const ModifyScoringEffect*>;

    static constexpr int BlindsPerAnte = 3;

    Ref<class DeckSelectMenu> DeckSelectMenu;
    Ref<class MatchManager> MatchManager;
    Ref<class MatchSelectMenu> MatchSelectMenu;
    Ref<class ShopUI> ShopUI;
    Ref<class DeckDisplayScreen> DeckDisplayScreen;

    Ref<HorizontalCardHolder> DeckHolder;
    Ref<HorizontalCardHolder> JokerHolder;
    Ref<HorizontalCardHolder> PlayerHandHolder;
    Ref<HorizontalCardHolder> DiscardHolder;
    Ref<HorizontalCardHolder> ScoringHolder;
    Ref<HorizontalCardHolder> ConsumableCardHolder;

    Ref<ShopCardListDefinition> AllCards;
    Ref<BlindsSetupDefinition> StandardBlindsSetup;
    Ref<BlindsSetupDefinition> DungeonModeBlindSetup;
    Ref<DeckDefinition> DungeonModeDeck;
    int GameOverAnte = 8;
    bool RequireInShopToSell = false;
    bool DebugForceShowTags = false;

    // The values that rules change in the course of a run.
    int InterestCap = 5;
    int AllowedDebt = 0;
    int CardsPerHand = 8;
    int MaxSelectLimit = 5;
    int MaxPlays = 3;
    int MaxDiscards = 3;
    float BaseScore = 0;
    float BaseMultiplier = 0;
    float BonusMultiplier = 0;
    float BaseScorePerRound = 0;
    float BaseMultiplierPerRound = 0;
    float BonusMultiplierPerRound = 0;
    float HealPercentEachAnte = 0;
    bool CanRerollBossBlinds = false;
    int BossBlindRerollCost = 10;
    int BossBlindRerollCostPerReroll = 1;
    int AllowedDuplicateJokersCount = 0;
    int AllowedDuplicateConsumablesCount = 0;
    SerializableDictionary<Ref<CardDefinitionList>, WeightedCards> AdditionalCardDropRates;

    Ref<DeckDefinition> ChosenDeck;
    int DifficultyIndex = 0;
    // These three count from 0 and are shown from 1.
    int Round = 0;
    int Ante = 0;
    int BlindSelectIndex = 0;
    int Health = 100;
    int StartingHealth = 0;
    /// Every playing card of the run, in whichever row it is.
    CardList OwnedDeck;
    /// Shared with blind selection, so that a rerolled boss is the one that is fought.
    std::vector<std::shared_ptr<MatchSettings>> GeneratedMatches;
    std::vector<int> SkippedBlinds;
    std::vector<Ref<Ability>> ActiveAbilities;
    std::vector<Ref<BlessingDefinition>> ActiveBlessings;
    std::vector<Ref<DungeonModePerk>> ActiveDungeonModePerks;
    /// In the order in which hands are recognised.
    std::vector<HandCriteriaLevel> handCriteria;
    Ref<SpellDefinition> LastUsedSpell;

    DesignerEvent<> OnGameLoadStarted;
    DesignerEvent<> OnGameLoaded;
    // Also raised on resuming, at the moment when the run is exactly as it was saved.
    DesignerEvent<> RegularModeGameStarted;
    DesignerEvent<> DungeonModeGameStarted;

    static void Describe(Schema<GameManager>& type);

    bool Initialized() const { return initialized; }
    bool IsRestoring() const { return restoring; }
    bool IsInGame() const { return isInGame; }
    bool IsInShop() const { return isInShop; }
    bool IsDungeonMode() const { return isDungeonMode; }
    bool IsEndlessMode() const { return Ante >= GameOverAnte; }
    bool MatchStarting() const { return matchStarting; }
    bool GambitEnabled() const { return gambitEnabled; }
    bool OnMainMenu() const;
    Ref<DifficultyDefinition> Difficulty() const;
    RunStats& Stats() { return stats; }
    const RunStats& Stats() const { return stats; }

    int Money() const { return money; }
    void SetMoney(int value);
    /// What may be spent, counting the debt that is allowed.
    int EffectiveMoney() const { return SaturatingAdd(money, AllowedDebt); }
    int MaxHealth() const { return StartingHealth; }
    void SetHealth(int health) { Health = Clamp(health, 0, StartingHealth); }

    float CombinedBaseScore() const { return BaseScore + BaseScorePerRound * RoundNumber(); }
    float CombinedBaseMultiplier() const { return BaseMultiplier + BaseMultiplierPerRound * RoundNumber(); }
    float CombinedBonusMultiplier() const { return BonusMultiplier + BonusMultiplierPerRound * RoundNumber(); }
    bool AllowDuplicateJokers() const { return AllowedDuplicateJokersCount > 0; }
    bool AllowDuplicateConsumable() const { return AllowedDuplicateConsumablesCount > 0; }

    /// Does nothing when a deck is already chosen.
    void StartGameWithDeck(const Ref<DeckDefinition>& deckDefinition, int difficulty);
    void StartDungeonMode(std::vector<Ref<DungeonModePerk>> perks, const Ref<DeckDefinition>& deckDefinition,
                          int difficulty);
    void ClearGameDeck();
    void InitializeDeck();
    void AddPlayingCardsToDiscovery() const;

    void ShowMatchSelectMenu();
    void SkipBlind();
    void PlayNextMatch(bool enableGambit);
    void OnMatchWin();
    /// What the match that was just won pays. It is fixed by `OnMatchWin` and saved with the win until it is paid.
    const MatchRewards& UnpaidRewards() const { return unpaidRewards; }
    /// Pays the money and the dungeon points of `UnpaidRewards`, which it empties, and asks for a save.
    void PayRewards();
    void OnRewardsContinue();
    void ShowShop();
    void ShowGameWinScreen();
    void ContinueInEndlessMode();
    void NextAnte() { ++Ante; }
    void DoGameWinUnlocks();
    void OnGameOver();
    /// Back to the main menu. A run that is in progress stays in its save.
    void ReloadScene();
    void QuitApplication();
    void OpenLogFolder();
    void ShowExplorer(const std::string& itemPath);
    void ViewDeck();

    /// The tables of antes, blinds, gambits and skip abilities for this kind of run.
    const BlindsSetupDefinition& BlindsSetup() const;
    AnteDefinition CurrentAnte() const { return GetAnteDefinition(Ante); }
    /// A copy whose required score is the one that holds in this run.
    AnteDefinition GetAnteDefinition(int anteIndex) const;
    double EndlessAnteScoreFormula(int ante) const;
    void GenerateMatches();
    std::vector<Ref<Blind>> GetBossBlinds() const;

    /// Offers each waiting ability that has the hook to `use`, last first, and drops those for which it returns true.
    template <class Hook>
    void UseAbilities(auto use) {
        for (std::size_t i = ActiveAbilities.size(); i-- > 0;)
            if (const Ref<Hook> hook = ActiveAbilities[i].template As<Hook>(); hook && use(*hook))
                ActiveAbilities.erase(ActiveAbilities.begin() + static_cast<std::ptrdiff_t>(i));
    }

    // A new card belongs to no row until it is acquired.
    Ref<Card> CreateCardForDefinition(const Ref<CardDefinition>& definition, bool initialized = true);
    Ref<BoosterPack> CreateBoosterPack(const Ref<BoosterPackDefinition>& definition, bool initialized = true);
    Ref<Joker> CreateJoker(const Ref<JokerDefinition>& definition, bool initialized = true);
    Ref<Card> CreateConsumable(const Ref<ConsumableCardDefinition>& definition, bool initialized = true);
    Ref<Card> CreateBlessing(const Ref<BlessingDefinition>& definition, bool initialized = true);
    Ref<Card> CreateCard(const Ref<CardDefinition>& definition, bool initialized = true);
    Ref<Card> CopyCard(const Ref<Card>& card);
    /// Empty when the definition no longer exists.
    Ref<Card> CreateCardFromSaveData(const CardSaveData& cardSaveData);
    Ref<Card> CreateAndAddJokerOrCard(const Ref<CardDefinition>& cardDefinition, bool ignoerUseOnBuy);
    Ref<HorizontalCardHolder> GetHolderForCardDefinition(const Ref<CardDefinition>& definition) const;
    void DestroyCard(Ref<Card> card);
    void AquireBlessing(const Ref<BlessingDefinition>& blessing);

    void OnCardCreated(const Ref<Card>& cardInstance);
    void OnCardChanged(const Ref<Card>& cardInstance);
    void OnCardAddedToDeck(const Ref<Card>& cardInstance);
    void OnCardDestroyed(Ref<Card> cardInstance);
    void OnJokerAdded(Ref<Card> card);
    void OnJokerRemoved(Ref<Card> card);

    bool IsAllowedCard(const Ref<CardDefinition>& card) const;
    std::vector<Ref<CardDefinition>> FilterAllowedCards(std::vector<Ref<CardDefinition>> cards) const;
    WeightedCards FilterAllowedCards(WeightedCards cards, const Ref<CardDefinitionList>& addOverridesFor = {}) const;
    WeightedCards GetAvailableJokers();
    WeightedCards GetAvailableBlessings();

    std::vector<const AddCardModifier*> GetAllCardModifiersExcludingJokers() const;
    std::vector<SourcedRule> GetAllGameManagerScoringModifiers() const;
    std::vector<const ModifyMatchValues*> GetAllMatchModificationValues() const;

    std::vector<Ref<JokerDefinition>> CurrentJokers() const;
    /// Those of the hand, then those of the joker row.
    CardList AllSelectedCards() const;
    int JokerSlotsAvailable() const;

    int GetHandLevel(const Ref<HandCriteria>& hand) const;
    /// The new level; 0 for a hand that the run does not have.
    int LevelUpHand(const Ref<HandCriteria>& hand, int levelsToAdd);
    void OnHandLevelsChanged();

    /// Writes at once with `force`. Otherwise the run is written at the end of the frame, unless a match is running.
    /// While a pack is open that write waits, so that the file holds either the pack's price or its cards.
    void Save(bool force);
    bool SaveQueued() const { return saveQueued; }
    GameSaveData CreateGameSaveData() const;
    /// The saved run, if its `IsInGame` is set. A file that cannot be resumed is kept aside, and the newest backup that
    /// can takes its place. What became of a damaged file is told to the player once, as the scene starts.
    GameSaveData ReadSavedRun() const;
    void Load();
    void LoadGame(const GameSaveData& gameData);

private:
    void OnCreated() override;
    void OnStarted() override;
    void LateTick() override;

    float RoundNumber() const { return static_cast<float>(Round) + 1; }
    bool IsInMatch() const;
    bool CanChooseBlind() const;
    void TakeUpDeck(const Ref<DeckDefinition>& deck, int difficulty);
    void ApplyPerks();
    void AnnounceRun();
    Ref<GambitDefinition> BuyGambit(const Ref<GambitDefinition>& gambit);
    void BeginNextAnte();
    void CommitMatchStats();

    std::shared_ptr<MatchSettings> GenerateMatch(const Ref<Blind>& blind) const;
    Ref<Blind> DrawBossBlind() const;

    Ref<Card> SpawnCard(const Ref<CardDefinition>& definition);
    Ref<Card> SpawnCard(const Ref<CardDefinition>& definition, bool initialize);
    template <class Modification>
    void RefreshJokersWith();
    void TestDeckUnlocks();

    void WriteQueuedSave();
    void WriteSave();
    void WriteRecord(const GameSaveData& data);
    /// At the end of a run, tells the player again of saves that still fail.
    void TellOfFailingSaves() const;
    GameSaveData ReadSavedRun(SaveLoadManager::Recovery& outcome) const;
    void LiftRulesOfLeavingJokers();
    void LeaveScene();
    GameSaveData TakeUpSavedRun();
    void RestoreCards(const GameSaveData& gameData);
    void RestoreBlessings(const GameSaveData& gameData);
    void RestoreProgress(const GameSaveData& gameData);
    void RestoreMatches(const GameSaveData& gameData);

    Ref<Card> cardTemplate;
    Ref<Joker> jokerTemplate;
    Ref<BoosterPack> boosterPackTemplate;
    Ref<Transform> cardSpawnParent;
    Ref<Image> CharacterToken;
    Ref<Entity> GameWinActiveObject;
    Ref<Button> RestartButton;
    Ref<Animator> MainScreenTransitions;
    std::string showMenuState = "firstTransition";
    std::string saveName = "devSave";

    int money = 0;
    RunStats stats;
    std::vector<Ref<Blind>> availableBossBlinds;
    MatchRewards unpaidRewards;
    std::int64_t lastSaveFrame = 0;
    bool initialized = false;
    bool isInGame = false;
    bool isInShop = false;
    bool isDungeonMode = false;
    bool matchStarting = false;
    bool gambitEnabled = false;
    bool saveQueued = false;
    /// Saved cards already carry what the rules did to them, so no rule runs on them while they come back.
    bool restoring = false;
    /// The scene is about to be taken down, and its shrinking deck is no longer the run's.
    bool leaving = false;
    /// What the run save says as the scene starts has been told, and acted on.
    bool savedRunTakenUp = false;
};
