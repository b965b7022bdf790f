// A played hand, from the play button to the damage.

#include "run/match/MatchManager.h"

#include "cards/Card.h"
#include "cards/definitions/GambitDefinition.h"
#include "cards/hands/HandCriteria.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "cards/jokers/Joker.h"
#include "cards/jokers/OnCardTriggeredJokerEffect.h"
#include "cards/modifiers/CardModifier.h"
#include "cards/modifiers/ScoringModifiers.h"
#include "cards/rules/ModifyScoringEffect.h"
#include "engine/text/Label.h"
#include "presentation/cards/CardMovement.h"
#include "presentation/fighters/FighterVisual.h"
#include "presentation/mobile/MobileCardsBehavior.h"
#include "run/GameManager.h"
#include "run/match/LabelAnimations.h"
#include "run/progression/PlayerDataManager.h"
#include "screens/blinds/GambitDisplay.h"
#include "screens/hud/SpawnDamage.h"
#include "utilities/Utils.h"

namespace {

bool Contains(const CardList& cards, const Ref<Card>& card) { return std::ranges::find(cards, card) != cards.end(); }

/// Not-a-number would count as a dead enemy, and infinity cannot be saved.
template <std::floating_point T>
T Finite(double value) {
    // The test for not-a-number comes first because such a value compares false with both bounds,
    // so clamping cannot be relied on to catch it. Infinity becomes the largest finite T of the
    // same sign, and clamping before the cast keeps a double that is too big for a float within
    // range.
    constexpr double largest = std::numeric_limits<T>::max();
    return std::isnan(value) ? 0 : static_cast<T>(Clamp(value, -largest, largest));
}

// Rounds down in float, so 12.5 x 3 gives 37. When the float product overflows, as 1e30 x 1e10
// does, the product is taken again in double. That branch needs no floor, since doubles of that
// size have no fractional part.
double TotalOf(const CurrentHandData& hand) {
    const float total = std::floor(hand.Score() * hand.Multiplier());
    return std::isfinite(total) ? total : Finite<double>(static_cast<double>(hand.Score()) * hand.Multiplier());
}

} // namespace

// The first criteria that is met wins, so the order of handCriteria decides which hand is named
// when the cards satisfy several.
MatchManager::Recognition MatchManager::Recognize(const CardList& cards) const {
    CardList matched;
    for (const HandCriteriaLevel& hand : gameManager->handCriteria)
        if (hand.Criteria->IsCriteriaMet(cards, matched)) return {hand.Criteria, hand.Level, std::move(matched)};
    // No criteria met: the result has a null criteria and no matched cards, and the callers have
    // to cope with both.
    return {};
}

// Without a criteria the hand itself adds 0, but the base score still counts.
float MatchManager::StartingScore(const Ref<HandCriteria>& criteria, int level) const {
    return (criteria ? criteria->GetScoreForLevel(level) : 0) + TotalBaseScore();
}

// Without a criteria the hand counts as 1, so the bonuses still have something to multiply. The
// base is added before the bonus is applied: a hand worth 4 with base 2 and bonus 1.5 starts at (4
// + 2) x 1.5 = 9.
float MatchManager::StartingMultiplier(const Ref<HandCriteria>& criteria, int level) const {
    return ((criteria ? criteria->GetMultiplierForLevel(level) : 1) + TotalBaseMultiplier()) * TotalBonusMultiplier();
}

// The play is paid for before the routine starts, so EndRoundChecks at the end of the hand already
// sees the lowered count. The selection is taken here too, before any card leaves the hand.
void MatchManager::PlaySelectedCards() {
    if (playsLeft <= 0 || !IsWaitingForPlayer()) return;
    SetPlaysLeft(playsLeft - 1);
    ++TotalPlays;
    StartRoutine(PlayCardsAnimation(Hand()->GetSelectedCards()));
}

// Runs one hand from start to finish, each stage awaited before the next. The stages share
// handData: RecognizeHand fills it, cards and jokers change it, the scoring rules get the last
// word, and DealDamage reads the result. Moving a stage therefore changes the score, not just the
// look.
Routine MatchManager::PlayCardsAnimation(CardList cardsToPlay) {
    OnHandPlayed.Invoke();
    // Stays set through the whole hand, until DoNextHand clears it.
    currentlyScoring = true;
    UpdateUI();

    StartScoringTimeSpeedup();
    co_await MoveToScoringRow(cardsToPlay);
    co_await RecognizeHand(cardsToPlay);
    co_await PlayerVisual->ChargeAttack();
    co_await TriggerHeldCards();
    co_await TriggerScoringCards();
    co_await TriggerJokers();
    co_await ClearScoringRow();
    co_await ApplyScoringRules();
    // The speed-up ends before the tally, so the attack runs at the speed the player chose.
    StopScoringTimeSpeedup();

    co_await DealDamage();
    if (mobileHS) mobileHS->Show();
    co_await EndRoundChecks();
}

Routine MatchManager::MoveToScoringRow(CardList cardsToPlay) {
    for (const Ref<Card>& card : cardsToPlay) Hand()->SendCardTo(Scoring(), card, true);
    // The comparison covers order as well as content, and it also fails if the row was not empty
    // beforehand. Scoring carries on either way, in the order of cardsToPlay.
    if (Scoring()->Cards() != cardsToPlay) Log::Error("Cards in scoring area in wrong order");
    AllowDragging(false);
    co_await WaitSeconds(0.5);
}

Routine MatchManager::RecognizeHand(CardList cardsToPlay) {
    // DoNextHand attached the two preview listeners. They have to be exchanged for the scoring
    // ones before the starting values are set further down, or those values would still go to the
    // preview.
    handData->OnScoreChanged.Remove(this, &MatchManager::UpdateScoreBeforePlay);
    handData->OnMultiplierChanged.Remove(this, &MatchManager::UpdateMultiplierBeforePlay);
    handData->OnScoreChanged.Add(this, &MatchManager::UpdateScoreText);
    handData->OnMultiplierChanged.Add(this, &MatchManager::UpdateMultiplierText);
    handData->SetPlayedCards(cardsToPlay);
    gameManager->Stats().IncrementStat(RunIntStats::CardsPlayed, static_cast<int>(cardsToPlay.size()));

    auto [criteria, level, matched] = Recognize(cardsToPlay);
    // Cards that always score join the matched ones even when no criteria was met. The Contains
    // check keeps a card from being listed twice.
    for (const Ref<Card>& card : cardsToPlay)
        if (card->AlwaysScores && !Contains(matched, card)) matched.push_back(card);
    for (const Ref<Card>& card : matched)
        if (card) card->Movement->Select();
    // Stored after the cards are selected, because moving the list out leaves the local one
    // unusable for that loop.
    handData->matchingCriteria = criteria;
    handData->matchedCards = std::move(matched);
    if (criteria)
        Log::Info("Played {0} Lvl.{1} <color=blue>{2}</color>x<color=red>{3}</color>", criteria->Name(), level,
                  criteria->GetScoreForLevel(level), criteria->GetMultiplierForLevel(level));
    // Called for an unrecognized hand too, with a null criteria.
    gameManager->Stats().PlayHand(criteria);

    handData->UpdateScore(StartingScore(criteria, level), true);
    handData->UpdateMultiplier(StartingMultiplier(criteria, level), true);
    // These bonuses last for one hand. They are cleared only after both starting values have been
    // worked out, so the reset cannot affect this hand.
    AdditionalBaseScoreForNextRound = AdditionalBaseMultiplierForNextRound = AdditionalBonusMultiplierForNextRound = 0;

    co_await AnimateTextChange(criteriaNameText, TitleOf(criteria, level));
    // Comes last so that unlock conditions see the criteria, the matched cards and the starting
    // values in handData.
    PlayerDataManager::Instance()->OnHandPlayed(handData);
}

// The played cards have already moved to the scoring row, so this reaches only those left in the
// hand.
Routine MatchManager::TriggerHeldCards() {
    return ForEachHeldModifier(std::bind_front(&MatchManager::TriggerWhileHeld, this));
}

// A modifier may implement both interfaces. Both then run, the scoring one first.
Routine MatchManager::TriggerWhileHeld(Ref<Card> card, Ref<CardModifier> modifier) {
    if (const auto scorer = modifier.As<ModifyScoreWhileInHand>()) co_await scorer->OnBeforeScoring(handData, card);
    if (const auto hook = modifier.As<ICardInHandDuringPlay>()) co_await hook->OnCardInHandDuringPlay(this, card);
}

Routine MatchManager::TriggerScoringCards() {
    Log::Info("Scoring Cards:");
    co_await WaitSeconds(1);
    // Walks the cards in the order they were played, not the order in which the criteria matched
    // them. Membership is tested as each card's turn comes, so a change to matchedCards during
    // scoring counts for the cards still to come. Waiting for both routines gives even a quick
    // card its minimum time.
    for (const Ref<Card>& card : CardList(handData->playedCards))
        if (Contains(handData->matchedCards, card))
            co_await Utils::WaitAll(this, TriggerCard(card, handData, false), Wait(minTimeBetweenCardsScoring));
}

Routine MatchManager::TriggerJokers() {
    Log::Info("Scoring Jokers:");
    co_await WaitSeconds(0.05);
    // Jokers go through the same TriggerCard as playing cards, so their own retriggers and
    // destruction work alike.
    co_await IterateJokers([this](Ref<Joker> joker) { return TriggerCard(joker, handData, false); });
}

Routine MatchManager::ClearScoringRow() {
    // Loops over a copy, since each move takes a card out of the row.
    for (const Ref<Card>& card : CardList(Scoring()->Cards())) {
        Scoring()->SendCardTo(Discard(), card, true);
        co_await WaitSeconds(0.05);
    }
    co_await WaitSeconds(0.4);
}

Routine MatchManager::ApplyScoringRules() {
    for (const auto& [source, rule] : GetAllScoringModifiers()) {
        // WillModify is asked just before the rule's turn, so it judges the hand as earlier rules
        // have left it.
        if (!rule || !rule->WillModify(handData)) continue;
        Log::Info("Applying {0} Scoring Modifier: ({1})", source, rule);
        if (rule->ShowSource) ShowScoringSource(source);

        // The match manager itself plays the visual unless the rule comes from a gambit that is on
        // display.
        Ref<ITriggeredVisual> visual = this;
        if (source.Is<GambitDefinition>() && CurrentGambitDisplay) visual = CurrentGambitDisplay;
        co_await rule->ModifyPlayedHand(handData, visual);
        co_await WaitSeconds(ScoreModifierDisplayDuration);
        HideScoringSource();
    }
}

Routine MatchManager::DealDamage() {
    double total = TotalOf(*handData);
    co_await TallyScore(total);

    std::string suitText;
    if (const SuitMultiplier* suit = FindSuitMultiplier()) {
        suitText = Format("x{0}", suit->multiplier);
        // The exchange stores the new total and hands back the old one for the animation: 101 with
        // a multiplier of 1.5 leaves 101 in before and 151 in total. The multiplied value can
        // overflow, hence Finite.
        const double before = std::exchange(total, Finite<double>(std::floor(total * suit->multiplier)));
        co_await ShowSuitMultiplier(suit->multiplier, before, total);
    }
    // Applied after the suit multiplier, so it limits the amount that is really dealt.
    if (PreventNegativeScore) total = std::max(total, 0.0);

    // The damage number is read off the tally, so that has to hold what the enemy is about to lose.
    scoreTallyDisplay->SetText(NumberAnimation().TextOf(total));
    if (spawnDamage) StartRoutine(spawnDamage->DisplayAttack("Enemy"));
    co_await WaitSeconds(delayBeforeAttack);
    co_await PlayerVisual->Attack();
    PlaySound(attackSound);
    Log::Info("Score: <color=blue>{0}</color> <color=red>x{1}</color><color=orange>{2}</color>= {3}. HP Left: {4}",
              handData->Score(), handData->Multiplier(), suitText, total, enemyCurrentHealth);
    // The full total is recorded, even beyond what the enemy has left: 500 against 200 health
    // counts as 500.
    RecordDamage(total);
    // Listeners run before HurtEnemy, so they still see the enemy's health from before this hit.
    OnHandScored.Invoke(total);
    co_await Utils::WaitAll(this, HurtEnemy(total), Count(scoreTallyDisplay, total, 0));
}

Routine MatchManager::TallyScore(double total) {
    // At a high game speed the last change may still be counting, and would fight over the labels.
    ScoreChange.Stop();
    MultiplierChange.Stop();
    OnTallyStarted.Invoke();
    // Only the labels run down to zero. The score and multiplier in handData keep their values,
    // which DealDamage still logs afterwards.
    co_await Utils::WaitAll(this, Count(scoreTallyDisplay, 0, total, scoreTallySound),
                            Count(scoreText, handData->Score(), 0), Count(multiplierText, handData->Multiplier(), 0));
}

// Picks the largest multiplier whose suit fits every matched card. With wild cards alone, entries
// of 0.5 and 2 both fit and 2 wins; on a tie the earlier entry stays. Entries of 1 are skipped
// because they change nothing. The result points into suitMultipliers, so it must not be kept
// across a change to that list.
const SuitMultiplier* MatchManager::FindSuitMultiplier() const {
    const SuitMultiplier* best = nullptr;
    for (const SuitMultiplier& entry : suitMultipliers) {
        // A suitless card, such as stone, keeps its printed suit underneath, but that earns nothing here.
        const auto fits = [&](const Ref<Card>& card) {
            return card->IsWildSuit || (!card->NoSuit && card->Data().Suit == entry.suit);
        };
        if (entry.multiplier != 1 && (!best || entry.multiplier > best->multiplier) &&
            std::ranges::all_of(handData->matchedCards, fits))
            best = &entry;
    }
    return best;
}

Routine MatchManager::ShowSuitMultiplier(float multiplier, double before, double after) {
    co_await WaitSeconds(1);
    // A multiplier of exactly 1 does not get here, as FindSuitMultiplier leaves it out, so below 1
    // is the only other case.
    const Ref<Entity> notice = multiplier > 1 ? CriticalHitActiveObject : NotEffectiveActiveObject;
    notice->SetActive(true);
    co_await Count(scoreTallyDisplay, before, after);
    notice->SetActive(false);
}

void MatchManager::RecordDamage(double total) {
    const float damage = Finite<float>(total);
    gameManager->Stats().IncrementStat(RunFloatStats::DamageDealt, damage);
    // Passing a function instead of a value lets the same comparison be made against any stored
    // highest, such as one kept over several runs.
    gameManager->Stats().CustomModifyStatThenPropogate(RunFloatStats::HighestDamageDealt,
                                                       [damage](float highest) { return std::max(highest, damage); });
}

// Triggers one card, lets the jokers react to it, destroys what that marked, and then works off
// the card's retriggers. Retrigger calls back into this method with isRetrigger set, which skips
// the flag setup and the last step, so only the outermost call runs the retrigger loop.
Routine MatchManager::TriggerCard(Ref<Card> card, Ref<CurrentHandData> currentHandData, bool isRetrigger) {
    if (!card || card->IsDestroying()) co_return;
    if (!isRetrigger) {
        card->Triggering = true;
        card->ReTriggering = false;
    }

    co_await card->Trigger(currentHandData);
    // Jokers do not react to other jokers; otherwise TriggerJokers would run the whole row again
    // for each of them.
    if (!card->ScoringDisabled() && !card.Is<Joker>())
        co_await IterateJokers([&](Ref<Joker> joker) {
            const auto* effect = joker->OnCardScoredEffect();
            // A joker without such an effect gives an empty routine, so there is nothing to wait
            // for.
            return effect ? effect->OnCardTriggered(joker, card, currentHandData) : Routine();
        });
    // Has to come before the retriggers, so that a card destroyed by its own trigger does not go
    // again.
    co_await DoDestroyAfterTriggerDestroy();

    if (!isRetrigger && card && !card->IsDestroying()) co_await Retrigger(card, currentHandData);
}

Routine MatchManager::Retrigger(Ref<Card> card, Ref<CurrentHandData> currentHandData) {
    card->ReTriggering = true;
    // The list is read afresh each time round, so retriggers added during a retrigger are worked
    // off too. A card that starts with two entries and gains none triggers three times in all.
    while (!card->ReTriggers.empty() && Utils::IsAliveAndActive(card) && !card->IsDestroying()) {
        // The entry is moved out and erased before anything is awaited, because the awaited code
        // may add to the list and so move its elements.
        Routine announcement = std::move(card->ReTriggers.front());
        card->ReTriggers.erase(card->ReTriggers.begin());
        co_await std::move(announcement);
        co_await TriggerCard(card, currentHandData, true);
    }
    // Cards that were to finish their retriggers first are destroyed now.
    co_await DoDestroyAfterReTriggerDestroy();
    card->Triggering = card->ReTriggering = false;
}

Routine MatchManager::IterateJokers(std::function<Routine(Ref<Joker>)> action) {
    CardList visited;
    // Each joker is visited once by who it is, not by where it stands, so one that slides into the place of a joker
    // that left mid-hand still scores. The second pass is for jokers that joined during the first. With no third, one
    // that copies itself cannot loop.
    for (int pass = 0; pass < 2; ++pass)
        for (const Ref<Card>& card : CardList(Jokers()->Cards())) {
            const Ref<Joker> joker = card.As<Joker>();
            // The row was copied when the pass began, so a joker sold or moved since is still in
            // the copy. The holder check leaves it out.
            if (!joker || joker->CurrentHolder() != Jokers() || Contains(visited, card)) continue;
            visited.push_back(card);
            Log::Info("Triggering: {0}", joker);
            co_await action(joker);
        }
}

// During a match animation the card is only queued, so that it is not removed while routines are
// still working with it. Otherwise it is destroyed at once. AfterRetrigger chooses the queue, and
// with it whether the card may still trigger.
Routine MatchManager::DestroyCard(Ref<Card> card, bool AfterRetrigger) {
    if (!card) co_return;
    if (!isInMatch || !InAnimation()) co_return co_await card->DestroySelf();

    // A marked card no longer triggers, so one that is to finish its retriggers stays unmarked until then.
    if (!AfterRetrigger) card->SetIsDestroying(true);
    (AfterRetrigger ? DestroyAfterReTrigger : DestroyAfterTrigger).push_back(card);
}

Routine MatchManager::DestroyHeldBack(CardList MatchManager::* list) {
    while (!(this->*list).empty()) {
        // The card is copied out and struck from both lists before the wait, so one that was
        // queued twice, or in both lists, is destroyed once. Reading the front anew each time also
        // picks up cards queued during the wait.
        const Ref<Card> card = (this->*list).front();
        std::erase(DestroyAfterTrigger, card);
        std::erase(DestroyAfterReTrigger, card);
        if (card) co_await card->DestroySelf();
    }
}

Routine MatchManager::DoDestroyAfterTriggerDestroy() {
    co_await DestroyHeldBack(&MatchManager::DestroyAfterTrigger);
    // Waits a frame even when nothing was destroyed, so each call costs at least that much time.
    co_await NextFrame();
}

Routine MatchManager::DoDestroyAfterReTriggerDestroy() { return DestroyHeldBack(&MatchManager::DestroyAfterReTrigger); }

Routine MatchManager::DoDestroyLists() {
    // The player can throw a consumable away while another card crumbles.
    do {
        // The second step empties its own list but may take time, during which cards can be queued
        // in the first. That is why the loop tests only the first list.
        co_await DoDestroyAfterTriggerDestroy();
        co_await DoDestroyAfterReTriggerDestroy();
    } while (!DestroyAfterTrigger.empty());
}
