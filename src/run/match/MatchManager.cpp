/*
 * Sets a match up, answers questions about its rules and totals, and takes it down again.
 * CreateMatch stores the run, the blind and the gambit first, because the row accessors and the
 * rule getters read them; it then resets the counters, attaches the listeners and fills the scene.
 * While the match waits for the player, Tick looks for a hand without a move left and passes
 * control to EndRoundChecks. EndMatch clears isInMatch, returns the cards to the deck and only
 * then tells its listeners. The rows belong to gameManager, so nearly everything here needs it to
 * be set.
 */
#include "run/match/MatchManager.h"

#include "cards/Card.h"
#include "cards/blinds/Blind.h"
#include "cards/definitions/DeckDefinition.h"
#include "cards/definitions/GambitDefinition.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "cards/rules/AddCardModifier.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "presentation/fighters/CameraImpulseTrigger.h"
#include "presentation/fighters/FighterVisual.h"
#include "presentation/fighters/UIShake.h"
#include "presentation/mobile/MobileCardsBehavior.h"
#include "run/GameManager.h"
#include "run/match/LabelAnimations.h"
#include "screens/blinds/GambitDisplay.h"
#include "screens/hud/SpawnDamage.h"
#include "screens/rewards/MatchRewardsScreen.h"
#include "screens/tooltips/BasicTooltip.h"
#include "utilities/Extensions.h"

namespace {

// Collects pointers into `more` instead of copies. They stay valid only as long as the blind or
// gambit that owns the vector lives and its vector is not changed.
template <class Rule>
void AppendRules(std::vector<const Rule*>& rules, const std::vector<Rule>& more) {
    for (const Rule& rule : more) rules.push_back(&rule);
}

// Accepts an empty reference, so callers need not check whether anything was spawned before.
void Remove(const Ref<Entity>& instance) {
    if (!instance) return;
    instance->SetActive(false);
    Destroy(instance);
}

// `fighter` is a reference to the manager's own member, so the member holds the new instance
// afterwards. In the first match there is no old one to remove.
void Replace(Ref<FighterVisual>& fighter, const Ref<FighterVisual>& original, const Ref<Transform>& place) {
    if (fighter) Remove(fighter->GetEntity());
    fighter = Instantiate(original, place);
}

} // namespace

// Pairs names with the members they stand for. The state of a running match, such as HandSize,
// playsLeft and handData, is not listed, because CreateMatch sets it.
void MatchManager::Describe(Schema<MatchManager>& type) {
    type.Field("mobileHS", &MatchManager::mobileHS);
    type.Field("ActiveObject", &MatchManager::ActiveObject);
    type.Field("matchUI", &MatchManager::matchUI);
    type.Field("cameraImpulseTrigger", &MatchManager::cameraImpulseTrigger);
    type.Field("discardButton", &MatchManager::discardButton);
    type.Field("playButton", &MatchManager::playButton);
    type.Field("discardText", &MatchManager::discardText);
    type.Field("playText", &MatchManager::playText);
    type.Field("scoreText", &MatchManager::scoreText);
    type.Field("multiplierText", &MatchManager::multiplierText);
    type.Field("finalScoreText", &MatchManager::finalScoreText);
    type.Field("criteriaNameText", &MatchManager::criteriaNameText);
    type.Field("requiredScoreText", &MatchManager::requiredScoreText);
    type.Field("deckCountText", &MatchManager::deckCountText);
    type.Field("scoreTallyDisplay", &MatchManager::scoreTallyDisplay);
    type.Field("CriticalHitActiveObject", &MatchManager::CriticalHitActiveObject);
    type.Field("NotEffectiveActiveObject", &MatchManager::NotEffectiveActiveObject);
    type.Field("spawnDamage", &MatchManager::spawnDamage);
    type.Field("MatchRewardsScreen", &MatchManager::MatchRewardsScreen);
    type.Field("GameOverActiveObject", &MatchManager::GameOverActiveObject);
    type.Field("RestartButton", &MatchManager::RestartButton);
    type.Field("playerVisualParent", &MatchManager::playerVisualParent);
    type.Field("enemyVisualParent", &MatchManager::enemyVisualParent);
    type.Field("CurrentGambitDisplay", &MatchManager::CurrentGambitDisplay);
    type.Field("BlindDisplayTooltip", &MatchManager::BlindDisplayTooltip);
    type.Field("AnteBackgroundParent", &MatchManager::AnteBackgroundParent);
    type.Field("ScoreModifierNameDisplay", &MatchManager::ScoreModifierNameDisplay);

    type.Field("ReshuffleDiscardOnEmptyDeck", &MatchManager::ReshuffleDiscardOnEmptyDeck);
    type.Field("HurtOnReshuffle", &MatchManager::HurtOnReshuffle);
    type.Field("PreventNegativeScore", &MatchManager::PreventNegativeScore);
    type.Field("DeckReshuffleDelay", &MatchManager::DeckReshuffleDelay);
    type.Field("ScoreModifierDisplayDuration", &MatchManager::ScoreModifierDisplayDuration);
    type.Field("minTimeBetweenCardsScoring", &MatchManager::minTimeBetweenCardsScoring);
    type.Field("delayBeforeAttack", &MatchManager::delayBeforeAttack);
    type.Field("scoringSpeedCurve", &MatchManager::scoringSpeedCurve);

    type.Field("AudioSources", &MatchManager::AudioSources);
    type.Field("cardMoveSounds", &MatchManager::cardMoveSounds);
    type.Field("shuffleSound", &MatchManager::shuffleSound);
    type.Field("scoreTallySound", &MatchManager::scoreTallySound);
    type.Field("updateScoreSound", &MatchManager::updateScoreSound);
    type.Field("updateMultSound", &MatchManager::updateMultSound);
    type.Field("attackSound", &MatchManager::attackSound);
    type.Field("getHitSound", &MatchManager::getHitSound);
    type.Field("healSound", &MatchManager::healSound);

    type.Field("OnMatchCreated", &MatchManager::OnMatchCreated);
    type.Field("OnDeckReshuffle", &MatchManager::OnDeckReshuffle);
    type.Field("OnTurnStarted", &MatchManager::OnTurnStarted);
    type.Field("OnHandPlayed", &MatchManager::OnHandPlayed);
    type.Field("OnTallyStarted", &MatchManager::OnTallyStarted);
    type.Field("OnHandDiscarded", &MatchManager::OnHandDiscarded);
    type.Field("OnEnemyAttack", &MatchManager::OnEnemyAttack);
    type.Field("OnMatchEnded", &MatchManager::OnMatchEnded);
}

// A consumable can be used before the first match, and reaches the run's rows through this manager.
void MatchManager::OnCreated() { gameManager = Scene::Find<class GameManager>(); }

void MatchManager::OnStarted() {
    // Sources that were assigned by hand win; the children are searched only when there are none.
    // This has to happen before the pool is built from the list.
    if (AudioSources.empty()) AudioSources = GetComponentsInChildren<AudioSource>();
    sounds = SoundPool(AudioSources);
    // There is no gambit yet. CreateMatch initializes the display again with the real one.
    if (CurrentGambitDisplay) CurrentGambitDisplay->Initialize({});
    GameOverActiveObject->SetActive(false);
    MatchRewardsScreen->Hide();
    ActiveObject->SetActive(false);
}

// The time scale outlives the scene, which may be reloaded in the middle of a hand.
void MatchManager::OnRemoved() { speedup.Stop(); }

void MatchManager::Tick() {
    speedup.Update(scoringSpeedCurve);

    // A spell may take the last card or the last play, and leave the player without a move.
    if (IsWaitingForPlayer() && (Hand()->Cards().empty() || playsLeft <= 0)) {
        // IsWaitingForPlayer needs handData, so clearing it keeps the next tick from starting
        // EndRoundChecks a second time. UpdateUI relies on the same test and therefore disables
        // both buttons.
        handData = {};
        UpdateUI();
        StartRoutine(EndRoundChecks());
    }
}

// The rows are looked up in the run on every call and not cached, so they follow gameManager when
// CreateMatch replaces it.
Ref<HorizontalCardHolder> MatchManager::Hand() const { return gameManager->PlayerHandHolder; }
Ref<HorizontalCardHolder> MatchManager::Deck() const { return gameManager->DeckHolder; }
Ref<HorizontalCardHolder> MatchManager::Discard() const { return gameManager->DiscardHolder; }
Ref<HorizontalCardHolder> MatchManager::Jokers() const { return gameManager->JokerHolder; }
Ref<HorizontalCardHolder> MatchManager::Scoring() const { return gameManager->ScoringHolder; }

bool MatchManager::PlayerIsAlive() const { return gameManager->Health > 0; }
// Checks gameManager first, so it can be asked before a run is known and then answers false.
bool MatchManager::HasSelectedCardInHand() const { return gameManager && !Hand()->GetSelectedCards().empty(); }

// The run's base plus what was earned outside scoring: 10 from the run and 5 earned give 15.
float MatchManager::TotalBaseScore() const {
    return gameManager->CombinedBaseScore() + AdditionalBaseScoreForNextRound;
}

float MatchManager::TotalBaseMultiplier() const {
    return gameManager->CombinedBaseMultiplier() + AdditionalBaseMultiplierForNextRound;
}

// Bonuses are kept as the part above one. Without any the result is 1, and 0.5 from the run with
// 0.25 earned gives 1.75.
float MatchManager::TotalBonusMultiplier() const {
    return gameManager->CombinedBonusMultiplier() + AdditionalBonusMultiplierForNextRound + 1;
}

std::vector<const AddCardModifier*> MatchManager::GetMatchCardModifiers() const {
    std::vector<const AddCardModifier*> rules;
    if (blind) AppendRules(rules, blind->CardModifiers);
    if (gambit) AppendRules(rules, gambit->CardModifiers);
    return rules;
}

std::vector<const ModifyMatchValues*> MatchManager::GetMatchValueModifications() const {
    std::vector<const ModifyMatchValues*> rules;
    if (blind) AppendRules(rules, blind->MatchValueModifications);
    if (gambit) AppendRules(rules, gambit->MatchValueModifications);
    return rules;
}

// Pairs each rule with the asset it came from, so that the scoring can name its source. The raw
// pointers remain owned by the blind, the gambit or the run's sources.
std::vector<MatchManager::SourcedRule> MatchManager::GetAllScoringModifiers() const {
    std::vector<SourcedRule> rules = gameManager->GetAllGameManagerScoringModifiers();
    // Generic because the blind and the gambit are of different types. An empty one adds nothing.
    const auto addRulesOf = [&](const auto& source) {
        if (!source) return;
        for (const auto& rule : source->ScoringModifiers) rules.emplace_back(source, rule.get());
    };
    addRulesOf(blind);
    addRulesOf(gambit);
    return rules;
}

// `matchBlind` must be set, since its health rule and its name are read without a check. The
// additional bonuses for the next round are not reset here, so those earned before the match count
// towards its first hand.
void MatchManager::CreateMatch(Ref<class GameManager> run, Ref<class Blind> matchBlind,
                               Ref<GambitDefinition> matchGambit) {
    // Thrown before any member changes, so a failed call leaves the manager as it was.
    if (!run->Initialized()) throw std::logic_error("GameManager not initialized");
    gameManager = std::move(run);
    blind = std::move(matchBlind);
    gambit = std::move(matchGambit);
    if (CurrentGambitDisplay) CurrentGambitDisplay->Initialize(gambit);

    // Reads the blind and gambit members, so it must come after they are stored above.
    const auto cardRules = GetMatchCardModifiers();
    // Walks over a copy of the deck, so a rule that adds or removes owned cards cannot upset the
    // loop.
    for (const Ref<Card>& card : CardList(gameManager->OwnedDeck))
        for (const AddCardModifier* rule : cardRules) rule->ModifyCard(gameManager, card);

    currentlyDiscarding = currentlyScoring = false;
    isInMatch = true;
    handData = {};
    SetPlaysLeft(gameManager->MaxPlays);
    SetDiscardsLeft(gameManager->MaxDiscards);
    HandSize = gameManager->CardsPerHand;
    maxSelectedCards = gameManager->MaxSelectLimit;
    // The score that the ante requires, as adjusted by the blind, becomes the enemy's health. The
    // enemy starts with all of it.
    enemyMaxHealth = enemyCurrentHealth = blind->CalculateRequiredScore(gameManager->CurrentAnte().RequiredScore);
    suitMultipliers.clear();
    TotalPlays = TotalDiscards = 0;

    ListenToRowsAndButtons();
    ShowFreshMatch();
    SpawnFighters();
    SpawnBackground();

    Log::Info("Created Match - Blind: {0}, Gambit: {1}", blind->ObjectName(), gambit ? gambit->ObjectName() : "None");
    // Invoked last, so that listeners find the counters, labels and fighters of the new match in
    // place.
    OnMatchCreated.Invoke();
}

// The listeners for the selection and the two buttons have their counterparts in EndMatch; one
// added here for them needs its removal there, or it would still be called between matches.
void MatchManager::ListenToRowsAndButtons() {
    Deck()->OnCardAddedEvent.Add(this, &MatchManager::UpdateDeckCount);
    Deck()->OnCardRemovedEvent.Add(this, &MatchManager::UpdateDeckCount);
    for (const auto& row : {Hand(), Scoring(), Discard()})
        row->OnCardAddedEvent.Add(this, &MatchManager::PlaySoundOnCardMoved);
    Hand()->OnCardSelected.Add(this, &MatchManager::OnCardSelected);
    discardButton->OnClick.Add(this, &MatchManager::DiscardSelectedCards);
    playButton->OnClick.Add(this, &MatchManager::PlaySelectedCards);
}

void MatchManager::ShowFreshMatch() {
    CriticalHitActiveObject->SetActive(false);
    NotEffectiveActiveObject->SetActive(false);
    MatchRewardsScreen->Hide();
    ActiveObject->SetActive(true);
    if (BlindDisplayTooltip) {
        BlindDisplayTooltip->SetText(blind->Name(), blind->Description());
        BlindDisplayTooltip->GetEntity()->SetActive(true);
    }

    UpdateDeckCount({});
    // Both labels must hold numbers before OnCardSelected runs below, because its preview starts
    // counting from the number that each label shows.
    scoreText->SetText(FormatValue(TotalBaseScore()));
    multiplierText->SetText(FormatValue(TotalBaseMultiplier()));
    ShowEnemyHealth();
    // Called without a card to refresh the preview and the buttons. handData is still empty at
    // this point, so both buttons stay disabled until a hand has been dealt.
    OnCardSelected({}, false);
}

void MatchManager::SpawnFighters() {
    Replace(PlayerVisual, gameManager->ChosenDeck->PlayerVisualTemplate, playerVisualParent);
    // Each new instance has to be given the scene's shake and camera trigger again, since the
    // previous instance took its references with it.
    PlayerVisual->shake = matchUI->GetComponent<UIShake>();
    PlayerVisual->cameraImpulseTrigger = cameraImpulseTrigger;

    // A blind without an enemy visual is logged as an error, but the match goes on.
    if (blind->EnemyVisualTemplate) Replace(EnemyVisual, blind->EnemyVisualTemplate, enemyVisualParent);
    else Log::Error("Blind: {0} is missing EnemyVisualTemplate", blind->ObjectName());
}

void MatchManager::SpawnBackground() {
    // The member is emptied before the old background goes, so it holds no stale reference when
    // one of the paths below spawns nothing.
    Remove(std::exchange(spawnedAnteBackground, {}));
    if (!AnteBackgroundParent) return;
    const Ref<Entity> background = Extensions::ChooseRandom(gameManager->CurrentAnte().PossibleMatchBackgrounds);
    if (background) spawnedAnteBackground = Instantiate(background, AnteBackgroundParent);
}

void MatchManager::EndMatch() {
    Log::Info("Ending game");
    Jokers()->CanDragCardsWithin = true;
    currentlyDiscarding = currentlyScoring = false;
    // Before the reset: while the match runs, its rules put their modifiers back on every card that changes.
    isInMatch = false;
    ResetDeck();

    Hand()->OnCardSelected.Remove(this, &MatchManager::OnCardSelected);
    discardButton->OnClick.Remove(this, &MatchManager::DiscardSelectedCards);
    playButton->OnClick.Remove(this, &MatchManager::PlaySelectedCards);
    ActiveObject->SetActive(true);
    if (BlindDisplayTooltip) BlindDisplayTooltip->GetEntity()->SetActive(false);
    // Comes last, so listeners see the cards back in the deck and IsInMatch already false.
    OnMatchEnded.Invoke();
}

void MatchManager::ResetDeck() {
    // Takes the first card until the row is empty. The loop ends only because each SendCardTo
    // shortens the row by one.
    for (const auto& row : {Discard(), Scoring(), Hand()})
        while (!row->Cards().empty()) row->SendCardTo(Deck(), 0, true);

    const Ref<HorizontalCardHolder> consumables = gameManager->ConsumableCardHolder;
    // Runs after the rows are emptied, so the deck now includes the cards that were in the hand,
    // the scoring row and the discard pile. Each row is copied first, in case removing a modifier
    // changes it.
    for (const auto& row : {Deck(), Jokers(), consumables})
        for (const Ref<Card>& card : CardList(row->Cards())) card->RemoveEndOfMatchModifiers();
}
