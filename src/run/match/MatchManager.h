#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cards/ITriggeredVisual.h"
#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/serialization/DesignerEvent.h"
#include "run/match/CurrentHandData.h"
#include "run/match/ScoringSpeedup.h"
#include "run/match/SoundPool.h"
#include "run/match/SuitMultiplier.h"

class AddCardModifier;
class BasicTooltip;
class Blind;
class Button;
class CameraImpulseTrigger;
class CardModifier;
class FighterVisual;
class GambitDefinition;
class GambitDisplay;
class GameManager;
class HorizontalCardHolder;
class Joker;
class Label;
class MatchRewardsScreen;
class MobileCardsBehavior;
class ModifyMatchValues;
class ModifyScoringEffect;
class SpawnDamage;

/// Runs one match, the fight against a blind's enemy, from its creation to a win or a loss. The cards belong to the
/// run; the match only moves them between the run's rows.
class MatchManager final : public Component, public ITriggeredVisual {
public:
    using CurrentHandData = ::CurrentHandData;
    /// A scoring rule and the asset that brought it.
    using SourcedRule = std::pair<Ref<Object>, const ModifyScoringEffect*>;

    Ref<Button> playButton;
    Ref<Button> discardButton;
    Ref<Label> criteriaNameText;
    Ref<Label> scoreTallyDisplay;

    bool ReshuffleDiscardOnEmptyDeck = false;
    bool HurtOnReshuffle = true;
    bool PreventNegativeScore = true;

    int HandSize = 8;
    int maxSelectedCards = 5;
    double enemyCurrentHealth = 0;
    double enemyMaxHealth = 0;
    int TotalPlays = 0;
    int TotalDiscards = 0;
    std::vector<SuitMultiplier> suitMultipliers;
    Ref<HandCriteria> currentSelectedMatchingCriteria;

    // Earned outside scoring, and spent by the next hand that is played.
    float AdditionalBaseScoreForNextRound = 0;
    float AdditionalBaseMultiplierForNextRound = 0;
    float AdditionalBonusMultiplierForNextRound = 0;

    Ref<FighterVisual> PlayerVisual;
    Ref<FighterVisual> EnemyVisual;

    DesignerEvent<> OnMatchCreated;
    DesignerEvent<> OnDeckReshuffle;
    DesignerEvent<> OnTurnStarted;
    DesignerEvent<> OnHandPlayed;
    /// When the score and the multiplier begin to count into the damage.
    DesignerEvent<> OnTallyStarted;
    DesignerEvent<> OnHandDiscarded;
    DesignerEvent<> OnEnemyAttack;
    /// After a win. A lost match is never taken down.
    DesignerEvent<> OnMatchEnded;
    /// With the damage, as the blow lands.
    Event<double> OnHandScored;

    static void Describe(Schema<MatchManager>& type);

    /// The scene's run manager, also before the first match.
    Ref<class GameManager> GameManager() const { return gameManager; }
    Ref<class Blind> Blind() const { return blind; }
    Ref<GambitDefinition> Gambit() const { return gambit; }
    /// Empty while a hand is being drawn. After a match it still holds the last hand.
    Ref<CurrentHandData> HandData() const { return handData; }

    Ref<HorizontalCardHolder> Hand() const;
    Ref<HorizontalCardHolder> Deck() const;
    Ref<HorizontalCardHolder> Discard() const;
    Ref<HorizontalCardHolder> Jokers() const;
    Ref<HorizontalCardHolder> Scoring() const;

    bool IsInMatch() const { return isInMatch; }
    bool CurrentlyScoring() const { return currentlyScoring; }
    bool CurrentlyDiscarding() const { return currentlyDiscarding; }
    bool InAnimation() const { return currentlyScoring || currentlyDiscarding; }
    /// A hand has been dealt, and the next move is the player's.
    bool IsWaitingForPlayer() const { return isInMatch && handData && !InAnimation(); }
    bool PlayerIsAlive() const;
    bool EnemyIsAlive() const { return enemyCurrentHealth > 0; }
    bool PlayerLost() const { return maxSelectedCards <= 0 || HandSize <= 0 || !PlayerIsAlive(); }
    bool HasSelectedCardInHand() const;

    int PlaysLeft() const { return playsLeft; }
    int DiscardsLeft() const { return discardsLeft; }
    void SetPlaysLeft(int value);
    void SetDiscardsLeft(int value);
    /// What plays and discards refill to after the enemy's attack.
    int StartingPlays() const { return startingPlays; }
    int StartingDiscards() const { return startingDiscards; }

    float TotalBaseScore() const;
    float TotalBaseMultiplier() const;
    float TotalBonusMultiplier() const;

    // The blind's rules, then the gambit's.
    std::vector<const AddCardModifier*> GetMatchCardModifiers() const;
    std::vector<const ModifyMatchValues*> GetMatchValueModifications() const;
    /// The run's rules, then the blind's, then the gambit's.
    std::vector<SourcedRule> GetAllScoringModifiers() const;

    /// Throws when the run has no cards yet. `matchGambit` may be empty.
    void CreateMatch(Ref<class GameManager> run, Ref<class Blind> matchBlind, Ref<GambitDefinition> matchGambit);
    Routine StartMatch();
    /// Where every turn ends: in the loss, the win, the enemy's attack or the next hand.
    Routine EndRoundChecks();
    Routine DoGameLost(float showDelay);
    Routine ShowMatchComplete();
    void EndMatch();
    void ResetDeck();

    void PlaySelectedCards();
    void DiscardSelectedCards();
    void OnCardSelected(Ref<Card> card, bool isSelected);
    void UpdatePendingTextForCriteria(Ref<HandCriteria> matchingCriteria, int criteriaLevel);
    void UpdateUI();

    // A negative amount heals.
    Routine HurtEnemy(double amount);
    Routine HurtPlayer(int amount);
    Routine EnemyHitPlayer(int amount);

    Routine TriggerCard(Ref<Card> card, Ref<CurrentHandData> currentHandData, bool isRetrigger);
    /// Visits each joker once, unless it has left the row by its turn.
    Routine IterateJokers(std::function<Routine(Ref<Joker>)> action);
    /// While a hand is played or discarded, the card stays until the running trigger, or its retriggers, have ended.
    Routine DestroyCard(Ref<Card> card, bool AfterRetrigger);

    /// Stands in for scoring rules that have no display of their own: it shows nothing.
    Routine OnTrigger(std::string text, Color color, Ref<AudioClip> audio) override;

    void PlaySound(const Ref<AudioClip>& clip, float pitch = 1, float volume = 1);
    void PlaySound(const std::vector<Ref<AudioClip>>& clips, float pitch = 1, float volume = 1);
    void StartScoringTimeSpeedup() { speedup.Start(); }
    void StopScoringTimeSpeedup() { speedup.Stop(); }
    static Routine Wait(float seconds);

private:
    /// A poker hand that some cards form, at the level that the run has it.
    struct Recognition {
        Ref<HandCriteria> criteria;
        int level = 0;
        CardList matchedCards;
    };

    void OnCreated() override;
    void OnStarted() override;
    void OnRemoved() override;
    void Tick() override;

    void ListenToRowsAndButtons();
    void SpawnFighters();
    void SpawnBackground();
    void ShowFreshMatch();

    Routine DoNextHand();
    Routine DrawCardsRoutine(int count);
    Routine ReshuffleDiscardPile();
    Routine TriggerWhileHeld(Ref<Card> card, Ref<CardModifier> modifier);
    Routine DiscardCardsAnimation(CardList cards);
    Routine EnemyTurn();
    Routine WinMatch();
    Routine ForEachHeldModifier(std::function<Routine(Ref<Card>, Ref<CardModifier>)> action);
    void AllowDragging(bool allowed);
    void Restart();

    Recognition Recognize(const CardList& cards) const;
    // What a hand starts from; `criteria` is empty for cards that form none.
    float StartingScore(const Ref<HandCriteria>& criteria, int level) const;
    float StartingMultiplier(const Ref<HandCriteria>& criteria, int level) const;
    static std::string TitleOf(const Ref<HandCriteria>& criteria, int level);
    Routine PlayCardsAnimation(CardList cardsToPlay);
    Routine MoveToScoringRow(CardList cardsToPlay);
    Routine RecognizeHand(CardList cardsToPlay);
    Routine TriggerHeldCards();
    Routine TriggerScoringCards();
    Routine TriggerJokers();
    Routine ClearScoringRow();
    Routine ApplyScoringRules();
    Routine DealDamage();
    Routine TallyScore(double total);
    const SuitMultiplier* FindSuitMultiplier() const;
    Routine ShowSuitMultiplier(float multiplier, double before, double after);
    void RecordDamage(double total);
    Routine Retrigger(Ref<Card> card, Ref<CurrentHandData> currentHandData);
    Routine DestroyHeldBack(CardList MatchManager::* list);
    Routine DoDestroyAfterTriggerDestroy();
    Routine DoDestroyAfterReTriggerDestroy();
    Routine DoDestroyLists();

    void UpdateDeckCount(Ref<Card> movedCard);
    void PlaySoundOnCardMoved(Ref<Card> card);
    void UpdateScoreText(float newScore, float oldScore, bool playSound);
    void UpdateMultiplierText(float newMultiplier, float oldMultiplier, bool playSound);
    void UpdateScoreBeforePlay(float newScore, float oldScore, bool playSound);
    void UpdateMultiplierBeforePlay(float newMultiplier, float oldMultiplier, bool playSound);
    void ShowEnemyHealth();
    RoutineHandle CountEnemyHealthFrom(double start);
    void ShowScoringSource(const Ref<Object>& source);
    void HideScoringSource();
    /// Counts over half a second, ticking with `sound` when there is one.
    Routine Count(const Ref<Label>& label, double start, double end, const Ref<AudioClip>& sound = {});

    Ref<MobileCardsBehavior> mobileHS;
    Ref<Entity> ActiveObject;
    Ref<Entity> matchUI;
    Ref<CameraImpulseTrigger> cameraImpulseTrigger;
    Ref<Label> discardText;
    Ref<Label> playText;
    Ref<Label> scoreText;
    Ref<Label> multiplierText;
    Ref<Label> finalScoreText;
    Ref<Label> requiredScoreText;
    Ref<Label> deckCountText;
    Ref<Label> ScoreModifierNameDisplay;
    Ref<Entity> CriticalHitActiveObject;
    Ref<Entity> NotEffectiveActiveObject;
    Ref<SpawnDamage> spawnDamage;
    Ref<class MatchRewardsScreen> MatchRewardsScreen;
    Ref<Entity> GameOverActiveObject;
    Ref<Button> RestartButton;
    Ref<Transform> playerVisualParent;
    Ref<Transform> enemyVisualParent;
    Ref<Transform> AnteBackgroundParent;
    Ref<GambitDisplay> CurrentGambitDisplay;
    Ref<BasicTooltip> BlindDisplayTooltip;

    std::vector<Ref<AudioSource>> AudioSources;
    std::vector<Ref<AudioClip>> cardMoveSounds;
    Ref<AudioClip> shuffleSound;
    Ref<AudioClip> scoreTallySound;
    Ref<AudioClip> updateScoreSound;
    Ref<AudioClip> updateMultSound;
    Ref<AudioClip> attackSound;
    Ref<AudioClip> getHitSound;
    Ref<AudioClip> healSound;

    Curve scoringSpeedCurve = Curve::Linear(0, 1, 1, 1);
    float DeckReshuffleDelay = 0;
    float ScoreModifierDisplayDuration = 1;
    float minTimeBetweenCardsScoring = 1;
    float delayBeforeAttack = 1;

    Ref<class GameManager> gameManager;
    Ref<class Blind> blind;
    Ref<GambitDefinition> gambit;
    Pinned<CurrentHandData> handData;
    Ref<Entity> spawnedAnteBackground;
    int playsLeft = 0;
    int discardsLeft = 0;
    int startingPlays = 0;
    int startingDiscards = 0;
    bool isInMatch = false;
    bool currentlyScoring = false;
    bool currentlyDiscarding = false;
    CardList DestroyAfterTrigger;
    CardList DestroyAfterReTrigger;

    RoutineHandle ScoreChange;
    RoutineHandle MultiplierChange;
    RoutineHandle HandChange;
    SoundPool sounds;
    ScoringSpeedup speedup;
};
