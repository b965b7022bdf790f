// What the player sees and hears of the match's state: the preview, the labels, the buttons and the sounds.

#include "run/match/MatchManager.h"

#include "cards/Card.h"
#include "cards/definitions/IName.h"
#include "cards/hands/HandCriteria.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "engine/audio/AudioClip.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "presentation/cards/CardMovement.h"
#include "run/GameManager.h"
#include "run/match/LabelAnimations.h"
#include "utilities/Extensions.h"
#include "utilities/Utils.h"

namespace {

/// 0 for a text that is no number.
float NumberIn(const Label& label) { return std::strtof(label.Text().c_str(), nullptr); }

// Zero or less always reads 0, so a health of -25 never shows as negative. Below a billion the
// digits are grouped, as in 12,500; from there on the number is short, as in 2.5E+9.
std::string HealthFormat(double health) { return health <= 0 ? "'0';'0';'0'" : health < 1e9 ? "#,0.##" : "0.###E+0"; }

} // namespace

// Levels count from zero inside the run, so level 0 is shown as "Lvl. 1". The saturating addition
// keeps the highest int from wrapping to a negative level. Cards that form no hand get an empty
// title.
std::string MatchManager::TitleOf(const Ref<HandCriteria>& criteria, int level) {
    return criteria ? Format("{0} Lvl. {1}", criteria->Name(), SaturatingAdd(level, 1)) : "";
}

void MatchManager::OnCardSelected(Ref<Card> card, bool /*isSelected*/) {
    CardList selected = Hand()->GetSelectedCards();
    // A negative limit counts as zero. Otherwise an empty selection would still exceed it, and the
    // loop would ask for the last card of an empty list.
    while (std::ssize(selected) > std::max(maxSelectedCards, 0)) {
        // The card just picked gives way first: with a limit of 5, a sixth pick is undone and the
        // five before it stay. If that card is empty or no longer selected, the last of the
        // selection goes instead.
        const bool isNewest = std::ranges::find(selected, card) != selected.end();
        (isNewest ? card : selected.back())->Movement->Deselect();
        selected = Hand()->GetSelectedCards();
    }

    // While a hand is played or discarded, the labels show that hand, so the preview must not
    // overwrite them. The buttons are refreshed either way.
    if (!InAnimation()) {
        const Recognition hand = Recognize(selected);
        currentSelectedMatchingCriteria = hand.criteria;
        UpdatePendingTextForCriteria(hand.criteria, hand.level);
    }
    UpdateUI();
}

void MatchManager::UpdatePendingTextForCriteria(Ref<HandCriteria> matchingCriteria, int criteriaLevel) {
    // Counts from the number on the label, not from a stored value, so a preview that interrupts
    // another carries on from where it stopped.
    UpdateScoreText(StartingScore(matchingCriteria, criteriaLevel), NumberIn(*scoreText), false);
    UpdateMultiplierText(StartingMultiplier(matchingCriteria, criteriaLevel), NumberIn(*multiplierText), false);
    HandChange.Stop();
    HandChange = StartRoutine(AnimateTextChange(criteriaNameText, TitleOf(matchingCriteria, criteriaLevel)));
}

// Takes the new value first, as OnScoreChanged passes it, while Count wants the start first. The
// running count is stopped so that two routines never write to the same label.
void MatchManager::UpdateScoreText(float newScore, float oldScore, bool playSound) {
    ScoreChange.Stop();
    ScoreChange = StartRoutine(Count(scoreText, oldScore, newScore, playSound ? updateScoreSound : nullptr));
}

void MatchManager::UpdateMultiplierText(float newMultiplier, float oldMultiplier, bool playSound) {
    MultiplierChange.Stop();
    MultiplierChange =
        StartRoutine(Count(multiplierText, oldMultiplier, newMultiplier, playSound ? updateMultSound : nullptr));
}

// Keeps only the difference, so a change from 10 to 15 adds 5 to what TotalBaseScore returns. The
// preview is then redrawn without a poker hand.
void MatchManager::UpdateScoreBeforePlay(float newScore, float oldScore, bool /*playSound*/) {
    Log::Info("Updating base score before play. Delta: {0}", newScore - oldScore);
    AdditionalBaseScoreForNextRound += newScore - oldScore;
    UpdatePendingTextForCriteria({}, 0);
}

void MatchManager::UpdateMultiplierBeforePlay(float newMultiplier, float oldMultiplier, bool /*playSound*/) {
    Log::Info("Updating base mult before play. Delta {0}", newMultiplier - oldMultiplier);
    AdditionalBaseMultiplierForNextRound += newMultiplier - oldMultiplier;
    UpdatePendingTextForCriteria({}, 0);
}

// Both buttons need a dealt hand, no running animation and a selected card, and each also needs a
// move of its own kind left.
void MatchManager::UpdateUI() {
    const bool canAct = IsWaitingForPlayer() && HasSelectedCardInHand();
    discardButton->SetInteractable(canAct && discardsLeft > 0);
    playButton->SetInteractable(canAct && playsLeft > 0);
    requiredScoreText->SetText(FormatValue(enemyMaxHealth, HealthFormat(enemyMaxHealth)));
}

// The label is rewritten only when the value changes. The buttons are not touched, so they follow
// at the next UpdateUI.
void MatchManager::SetPlaysLeft(int value) {
    if (std::exchange(playsLeft, value) != value) playText->SetText(Format("Plays: {0}", value));
}

void MatchManager::SetDiscardsLeft(int value) {
    if (std::exchange(discardsLeft, value) != value) discardText->SetText(Format("Discards: {0}", value));
}

void MatchManager::UpdateDeckCount(Ref<Card> /*movedCard*/) {
    deckCountText->SetText(Format("{0}/{1}", Deck()->Count(), gameManager->OwnedDeck.size()));
}

void MatchManager::ShowEnemyHealth() {
    finalScoreText->SetText(FormatValue(enemyCurrentHealth, HealthFormat(enemyCurrentHealth)));
}

// enemyCurrentHealth must already hold the new value. It also decides the format of the whole
// count: from 2 billion down to 500 million, every step is written with grouped digits.
RoutineHandle MatchManager::CountEnemyHealthFrom(double start) {
    return StartRoutine(AnimateTextNumberChange(
        finalScoreText, {.start = start, .end = enemyCurrentHealth, .format = HealthFormat(enemyCurrentHealth)}));
}

// A source without a name still shows the display, with an empty text.
void MatchManager::ShowScoringSource(const Ref<Object>& source) {
    if (!ScoreModifierNameDisplay) return;
    const Ref<IName> named = source.As<IName>();
    ScoreModifierNameDisplay->SetText(named ? named->Name() : "");
    ScoreModifierNameDisplay->GetEntity()->SetActive(true);
}

void MatchManager::HideScoringSource() {
    if (!ScoreModifierNameDisplay) return;
    ScoreModifierNameDisplay->SetText("");
    ScoreModifierNameDisplay->GetEntity()->SetActive(false);
}

// Not a coroutine itself: it passes on the one it creates, so its reference parameters are used
// before it returns. The tick outlives the call and therefore holds its own copy of `sound`.
Routine MatchManager::Count(const Ref<Label>& label, double start, double end, const Ref<AudioClip>& sound) {
    return AnimateTextNumberChange(
        label, {.start = start, .end = end, .tick = [this, sound](float pitch) { PlaySound(sound, pitch); }});
}

void MatchManager::PlaySound(const Ref<AudioClip>& clip, float pitch, float volume) {
    sounds.Play(clip, pitch, volume);
}

void MatchManager::PlaySound(const std::vector<Ref<AudioClip>>& clips, float pitch, float volume) {
    PlaySound(Extensions::RandomElement(clips), pitch, volume);
}

void MatchManager::PlaySoundOnCardMoved(Ref<Card> /*card*/) { PlaySound(cardMoveSounds); }

// Waits a single frame, so callers can await it like a trigger that has something to show.
Routine MatchManager::OnTrigger(std::string /*text*/, Color /*color*/, Ref<AudioClip> /*audio*/) {
    co_await NextFrame();
}

Routine MatchManager::Wait(float seconds) { co_await WaitSeconds(seconds); }
