// The turn loop: drawing, discarding, the enemy's attack, the win and the loss.

#include "run/match/MatchManager.h"

#include "cards/Card.h"
#include "cards/blinds/Blind.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "cards/jokers/BeforeHandDiscardedEffect.h"
#include "cards/jokers/Joker.h"
#include "cards/jokers/MetaJokerEffect.h"
#include "cards/modifiers/CardModifier.h"
#include "engine/ui/Button.h"
#include "presentation/fighters/FighterVisual.h"
#include "run/GameManager.h"
#include "run/progression/PlayerDataManager.h"
#include "run/progression/UnlockTriggers.h"
#include "screens/hud/SpawnDamage.h"
#include "screens/rewards/MatchRewardsScreen.h"
#include "utilities/Utils.h"

namespace {

constexpr float SecondsPerCardMoved = 0.08f;

/// The enemy is absent when its blind names no fighter.
Routine Perform(Ref<FighterVisual> fighter, Routine (FighterVisual::*move)()) {
    if (fighter) co_await (fighter.Get()->*move)();
}

// A free function with the match as its first parameter, so that WinMatch can bind it and pass the
// rest to ForEachHeldModifier.
Routine RunAfterMatchHook(Ref<MatchManager> match, Ref<Card> card, Ref<CardModifier> modifier) {
    if (const auto hook = modifier.As<ICardInHandAfterMatch>()) co_await hook->OnAfterMatchInHand(match, card);
}

} // namespace

Routine MatchManager::StartMatch() {
    for (const Ref<Card>& card : CardList(Jokers()->Cards())) {
        const Ref<Joker> joker = card.As<Joker>();
        if (const auto* effect =
                joker ? dynamic_cast<const ModifyMatchValuesJokerEffect*>(joker->MetaEffect()) : nullptr)
            for (const auto& modifier : effect->valueModifiers) modifier->DoModification(this);
    }
    // Cards alike in suit and rank are shuffled from their order in the row, which a finished match leaves as it
    // happens to; the deck's own order is the one that a resumed run has too.
    Deck()->ArrangeAs(gameManager->OwnedDeck);
    Deck()->Shuffle();
    // Abilities and rules may have changed the enemy since the match was created.
    ShowEnemyHealth();
    UpdateUI();
    // Recorded after the jokers have changed the match values, because EnemyTurn restores these
    // numbers. If a joker raises the plays from 4 to 5, each later round has 5 as well.
    startingPlays = playsLeft;
    startingDiscards = discardsLeft;
    // Starts the first hand by way of the usual checks, so a match that is already decided ends
    // here.
    co_await EndRoundChecks();
}

// The order settles the ties. A loss goes before a win, so a player who falls along with the enemy
// has lost. A win goes before the enemy's turn, so killing the enemy with the last play brings no
// attack.
Routine MatchManager::EndRoundChecks() {
    if (PlayerLost()) co_await DoGameLost(2);
    else if (!EnemyIsAlive()) co_await WinMatch();
    else if (playsLeft <= 0) co_await EnemyTurn();
    else co_await DoNextHand();
}

Routine MatchManager::EnemyTurn() {
    OnEnemyAttack.Invoke();
    Log::Info("Out of Plays. Taking {0} damage.", blind->damageOnFail);
    co_await EnemyHitPlayer(blind->damageOnFail);
    if (PlayerLost()) co_return co_await DoGameLost(1);

    // Plays have to be restored before EndRoundChecks, which would otherwise find none left and
    // start another enemy turn.
    SetPlaysLeft(startingPlays);
    SetDiscardsLeft(startingDiscards);
    UpdateUI();
    co_await EndRoundChecks();
}

// Clears away the last hand, deals up to HandSize and gives control back to the player. The
// controls open only after the deal, and the new handData gets the preview listeners that
// RecognizeHand later takes off.
Routine MatchManager::DoNextHand() {
    co_await DoDestroyLists();
    handData = {};
    Scoring()->SendAllCardsTo(Discard(), true);
    currentSelectedMatchingCriteria = {};
    co_await WaitSeconds(1);
    // With a hand size of 8 and 5 cards held, 3 are drawn. A hand over its size gives a negative
    // count, and nothing is drawn.
    co_await DrawCardsRoutine(HandSize - Hand()->Count());
    // The deal can end in a loss, through reshuffle damage or an empty hand. No new turn may open
    // after that.
    if (!isInMatch) co_return;
    // A joker sold during the deal would otherwise stay, paid for and at work, into the next hand.
    if (!DestroyAfterTrigger.empty()) co_await DoDestroyLists();

    currentlyDiscarding = currentlyScoring = false;
    OnTurnStarted.Invoke();
    AllowDragging(true);
    handData = Make<CurrentHandData>(this);
    handData->OnScoreChanged.Add(this, &MatchManager::UpdateScoreBeforePlay);
    handData->OnMultiplierChanged.Add(this, &MatchManager::UpdateMultiplierBeforePlay);

    const CardList selected = Hand()->GetSelectedCards();
    // Cards may still be selected from before the deal. Reporting the first one, or none, brings
    // the preview up to date with the new handData.
    OnCardSelected(selected.empty() ? Ref<Card>() : selected.front(), true);
}

Routine MatchManager::DrawCardsRoutine(int count) {
    for (int drawn = 0; drawn < count; ++drawn) {
        if (Deck()->Cards().empty()) {
            // Without reshuffling the deal stops short, and the player goes on with fewer cards.
            if (!ReshuffleDiscardOnEmptyDeck) break;
            co_await ReshuffleDiscardPile();
            // The reshuffle may have cost the player the match.
            if (!isInMatch) co_return;
            if (Deck()->Cards().empty()) continue;
        }
        Deck()->SendCardTo(Hand(), 0, true);
        co_await WaitSeconds(SecondsPerCardMoved);
    }
    // Tested after each deal that gets this far, even one that was to draw nothing: a player with
    // no cards cannot go on.
    if (Hand()->Cards().empty()) co_await DoGameLost(1);
}

Routine MatchManager::ReshuffleDiscardPile() {
    OnDeckReshuffle.Invoke();
    co_await WaitSeconds(DeckReshuffleDelay);
    if (HurtOnReshuffle) {
        Log::Info("Out of Cards. Reshuffling and taking {0} damage.", blind->damageOnFail);
        co_await EnemyHitPlayer(blind->damageOnFail);
    }
    // A player killed by the reshuffle loses here, before any card has left the discard pile.
    if (PlayerLost()) co_return co_await DoGameLost(1);

    while (!Discard()->Cards().empty()) {
        Discard()->SendCardTo(Deck(), 0, true);
        co_await WaitSeconds(0.04);
    }
    // Shuffled once all the cards are back, so the order in which they returned does not matter.
    Deck()->Shuffle();
    PlaySound(shuffleSound);
    co_await WaitSeconds(0.1);
}

// Like playing a hand, this pays first and fixes the selection before the animation starts.
void MatchManager::DiscardSelectedCards() {
    if (discardsLeft <= 0 || !IsWaitingForPlayer()) return;
    SetDiscardsLeft(discardsLeft - 1);
    ++TotalDiscards;
    CardList cards = Hand()->GetSelectedCards();
    gameManager->Stats().IncrementStat(RunIntStats::CardsDiscarded, static_cast<int>(cards.size()));
    StartRoutine(DiscardCardsAnimation(std::move(cards)));
}

Routine MatchManager::DiscardCardsAnimation(CardList cards) {
    OnHandDiscarded.Invoke();
    currentlyDiscarding = true;
    UpdateUI();
    AllowDragging(false);
    // Unlock conditions are tested while the cards are still in the hand and before the jokers
    // act.
    PlayerDataManager::Instance()->OnHandDiscarded(this, cards);

    co_await IterateJokers([&](Ref<Joker> joker) {
        const auto* effect = joker->BeforeHandDiscardedEffect();
        return effect ? effect->BeforeHandDiscarded(joker, this, cards) : Routine();
    });
    for (const Ref<Card>& card : cards) {
        // The card's own reaction finishes before it leaves the hand.
        if (card) co_await card->OnDiscard(this);
        Hand()->SendCardTo(Discard(), card, true);
        co_await WaitSeconds(SecondsPerCardMoved);
    }
    // A discard costs no play, so the usual outcome is DoNextHand, which refills the hand.
    co_await EndRoundChecks();
}

// Both lists are copied, so a hook may add cards or modifiers without being run on them in turn.
Routine MatchManager::ForEachHeldModifier(std::function<Routine(Ref<Card>, Ref<CardModifier>)> action) {
    for (const Ref<Card>& card : CardList(Hand()->Cards())) {
        if (!card) continue;
        // Checked again for each modifier, because an earlier one may have removed the card. The
        // rest of that card's modifiers are then skipped.
        for (const Ref<CardModifier>& modifier : std::vector(card->CardModifiers()))
            if (card && card->CurrentHolder() == Hand()) co_await action(card, modifier);
    }
}

void MatchManager::AllowDragging(bool allowed) { Jokers()->CanDragCardsWithin = Hand()->CanDragCardsWithin = allowed; }

Routine MatchManager::EnemyHitPlayer(int amount) {
    co_await Perform(EnemyVisual, &FighterVisual::Attack);
    // Started without waiting, so the number shows while the player is being hurt.
    if (spawnDamage) StartRoutine(spawnDamage->DisplayAttack("Player"));
    co_await HurtPlayer(amount);
}

// A negative amount heals: subtracting -5 adds 5, and the fighter plays its healing move.
Routine MatchManager::HurtPlayer(int amount) {
    PlaySound(amount < 1 ? healSound : getHitSound);
    gameManager->SetHealth(SaturatingSubtract(gameManager->Health, amount));
    co_await Perform(PlayerVisual, amount < 0 ? &FighterVisual::GetHealed : &FighterVisual::GetHit);
}

Routine MatchManager::HurtEnemy(double amount) {
    const double start = enemyCurrentHealth;
    // Healing stops at the maximum: from 90, an amount of -30 with a maximum of 100 gives 100.
    // Damage is rounded in its favor, as 90 less 12.5 becomes 77. There is no lower limit, so
    // health can drop below zero.
    enemyCurrentHealth = std::floor(std::min(start - amount, enemyMaxHealth));
    // The new health is already in force. The label counts down from the old value alongside the
    // fighter's move, and the routine waits for both.
    const RoutineHandle counting = CountEnemyHealthFrom(start);
    co_await Perform(EnemyVisual, amount < 0 ? &FighterVisual::GetHealed : &FighterVisual::GetHit);
    co_await counting;
}

// The hooks for held cards run while the match is still on, so cards they destroy may be queued.
// The lists are emptied before the closing animations begin.
Routine MatchManager::WinMatch() {
    co_await ForEachHeldModifier(std::bind_front(RunAfterMatchHook, Ref<MatchManager>(this)));
    co_await DoDestroyLists();
    co_await Utils::WaitAll(this, Perform(EnemyVisual, &FighterVisual::Death),
                            Perform(PlayerVisual, &FighterVisual::Victory), ShowMatchComplete());
}

Routine MatchManager::ShowMatchComplete() {
    Log::Info("Match Complete");
    EndMatch();
    gameManager->OnMatchWin();
    Unlock::TestUnlock<BeatBlindUnlock>([this](BeatBlindUnlock& unlock) { unlock.OnMatchComplete(this); });
    co_await MatchRewardsScreen->Show(this);
}

Routine MatchManager::DoGameLost(float showDelay) {
    // Comes first, because routines that are waiting further up, such as DoNextHand and
    // DrawCardsRoutine, test this flag when they resume and stop there.
    isInMatch = false;
    UpdateUI();
    gameManager->OnGameOver();
    co_await WaitSeconds(showDelay);
    co_await Perform(PlayerVisual, &FighterVisual::Death);

    Log::Info("Game Over");
    GameOverActiveObject->SetActive(true);
    // Cleared before adding, so that one click restarts once, however often this routine has run.
    RestartButton->OnClick.Clear();
    RestartButton->OnClick.Add(this, &MatchManager::Restart);
    co_await NextFrame();
}

void MatchManager::Restart() {
    MatchRewardsScreen->Hide();
    gameManager->ReloadScene();
}
