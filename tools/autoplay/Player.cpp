/*
 * Plays the game through its screen, one decision for each call of Act. Act waits until Where
 * recognises a place and no card is being destroyed, then hands over to the method for that place,
 * which taps the controls and often returns early so that the next call looks at everything
 * afresh. Apart from that, Watch runs after each frame and writes wins, losses and scored hands
 * into the result. Select and Press do the handling of cards and check or adapt their taps, and a
 * tap without its expected effect is thrown as a Fault.
 */
#include "autoplay/Player.h"

#include "autoplay/strategy/Spellcraft.h"
#include "autoplay/strategy/Tactics.h"
#include "cards/Card.h"
#include "cards/blinds/Blind.h"
#include "cards/definitions/ConsumableCardDefinition.h"
#include "cards/definitions/DeckDefinition.h"
#include "cards/definitions/GambitDefinition.h"
#include "cards/definitions/JokerDefinition.h"
#include "cards/hands/HandCriteria.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/Toggle.h"
#include "presentation/cards/CardMovement.h"
#include "run/GameManager.h"
#include "run/match/MatchManager.h"
#include "run/storage/GameSaveData.h"
#include "screens/blinds/MatchOptionEntry.h"
#include "screens/blinds/MatchSelectMenu.h"
#include "screens/notifications/NotificationUI.h"
#include "screens/packs/BoosterPackUI.h"
#include "screens/rewards/MatchRewardsScreen.h"
#include "screens/setup/DeckSelectMenu.h"
#include "screens/shop/ShopUI.h"

namespace {

/// Longer than the popup after which a joker takes on its new numbers.
constexpr double EffectSeconds = 1.5;
/// Well past a tap, as a player holds a button that asks for it, however long the frames: the game counts a slow frame
/// as a short one, so that a tap never turns into a hold.
constexpr double HoldSeconds = 2;
constexpr float SkipChance = 0.08f;
/// A gambit or a skip is risked with this many times the damage that the blind takes.
constexpr double ComfortableLead = 2.2;

// The field is named in text, so the compiler will not notice when it is renamed in the owner.
bool IsShown(const Ref<Object>& owner, std::string_view field) {
    return Device::Wired(owner, field)->ActiveInHierarchy();
}

Ref<MatchRewardsScreen> RewardsScreenOf(const Ref<MatchManager>& match) {
    return Device::Wired(match, "MatchRewardsScreen")->GetComponent<MatchRewardsScreen>();
}

// A missing control counts as unusable. One that exists must have a Control component, which is
// used without a check.
bool IsUsable(const Ref<Entity>& control) { return control && control->GetComponent<Control>()->IsUsable(); }

} // namespace

bool Player::Act() {
    device.Await([this] { return Where() != Place::Nowhere && IsAtRest(); }, "the player's turn");
    // Fetched after the wait, because frames have passed and the game is to be read as it is now.
    const Ref<MatchManager> match = Game().MatchManager;
    switch (Where()) {
    case Place::Title: return AtTitle();
    case Place::Blinds:
        // Play can stop here with the run still in progress; the only other stop is at the title.
        if (HasGoneFarEnough()) return false;
        AtBlinds();
        break;
    case Place::Match: InMatch(); break;
    case Place::Rewards: {
        // The screen has finished counting once it offers the way on.
        const Ref<Entity> onwards = Device::Wired(RewardsScreenOf(match), "MatchCompleteButton");
        device.Await([&] { return PointerDriver::CanTouch(onwards); }, "the rewards to be counted");
        Show("rewards");
        device.Tap(onwards);
        break;
    }
    case Place::Shop: InShop(); break;
    case Place::Pack: InPack(); break;
    case Place::Victory: AtVictory(); break;
    case Place::Defeat:
        Show("defeat");
        device.Tap(Device::Wired(match, "RestartButton"));
        break;
    case Place::Nowhere: break;
    }
    return true;
}

// The order of the questions decides. A match comes before all else, an open pack outranks the
// shop, and Blinds is what remains when nothing else applies. Nowhere stands for the moments in
// between, such as a match that is not waiting for the player, and Act waits until they pass.
Player::Place Player::Where() const {
    GameManager& run = Game();
    const Ref<MatchManager> match = run.MatchManager;
    if (match->IsInMatch()) return match->IsWaitingForPlayer() ? Place::Match : Place::Nowhere;
    if (!run.ChosenDeck) return Place::Title;
    if (!run.IsInGame()) return IsShown(match, "GameOverActiveObject") ? Place::Defeat : Place::Nowhere;
    if (run.ShopUI->BoosterPackUI->IsShown()) return Place::Pack;
    if (run.IsInShop()) return IsUsable(Device::Wired(run.ShopUI, "closeButton")) ? Place::Shop : Place::Nowhere;
    if (IsShown(&run, "GameWinActiveObject")) return Place::Victory;
    return IsShown(RewardsScreenOf(match), "ActiveObject") ? Place::Rewards : Place::Blinds;
}

// Destroyed cards stay in their lists for a while. Deciding before they are gone would count cards
// that are about to vanish.
bool Player::IsAtRest() const {
    const GameManager& run = Game();
    for (const CardList* cards : {&run.OwnedDeck, &run.JokerHolder->Cards(), &run.ConsumableCardHolder->Cards()})
        if (std::ranges::any_of(*cards, &Card::IsDestroying)) return false;
    return true;
}

// Ante counts from 0. With GameOverAnte at 8 and two endless antes, play stops when Ante reaches
// 10, which the trace prints as 11.
bool Player::HasGoneFarEnough() const { return Game().Ante >= Game().GameOverAnte + settings.EndlessAntes; }

void Player::Watch() {
    const GameManager& run = Game();
    // A different GameManager has not been listened to yet, so its hands would go unrecorded.
    if (watched != &run) ListenToMatch();
    if (over || !run.ChosenDeck) return;
    started = true;
    // In a running game only the first frame of endless mode gets past this, and that is noted as
    // the win. Once the run is no longer in progress, the ending is noted as a loss, also after an
    // earlier win.
    if (run.IsInGame() && (result.Won || !run.IsEndlessMode())) return;
    NoteEnding();
}

void Player::ListenToMatch() {
    watched = &Game();
    watched->MatchManager->OnHandScored.Add(watched, [this](double damage) {
        const CurrentHandData& hand = *watched->MatchManager->HandData();
        Note("scored {0}: {1} x {2} deals {3}", hand.matchingCriteria, hand.Score(), hand.Multiplier(), damage);
        result.Hands.push_back({watched->Ante, damage});
    });
}

// May run twice for one result: at the win, and again when the run is lost in endless mode. The
// second call moves the ante, blind and enemy on to where the run ended.
void Player::NoteEnding() {
    const GameManager& run = Game();
    over = !run.IsInGame();
    Note(over ? "lost" : "won");
    result.Ante = run.Ante;
    result.Blind = run.BlindSelectIndex;
    result.Enemy = FormatValue(run.MatchManager->Blind());
    // The exchange stores the new value and gives back the old one. On a win it stores true,
    // returns false and lets the jokers be listed. On a later loss it returns true, so the win
    // stands and the jokers are not listed a second time. A loss without a win stores false and
    // lists them.
    if (std::exchange(result.Won, result.Won || !over)) return;
    for (const Ref<JokerDefinition>& joker : run.CurrentJokers()) result.Jokers.push_back(joker->ObjectName());
}

void Player::AddToTrace(const std::string& event) {
    // Both numbers count from 0 in the game and from 1 in the trace: ante 0 and blind 2 give
    // "1.3".
    result.Trace.push_back(Format("{0}.{1} {2}", Game().Ante + 1, Game().BlindSelectIndex + 1, event));
}

void Player::Press(std::string_view controlName) {
    Ref<Entity> control;
    // The single equals sign is an assignment: the control that ends the wait is the one tapped
    // below.
    device.Await([&] { return static_cast<bool>(control = Device::FindControl(controlName)); }, controlName);
    device.Tap(control);
}

void Player::Select(const HorizontalCardHolder& row, const CardList& cards) {
    const auto toggle = [&](const Ref<Card>& card, bool selected) {
        if (card->Movement->selected == selected) return;
        // A chosen card in a crowded row may float its buttons over the whole of itself, and a tap there puts it down.
        if (!selected && card->Movement->ActionsOverCard()) device.TapMiddleOf(card->GetEntity());
        else device.Tap(card->GetEntity());
        // The tap goes through the real input, so something in the way could swallow it. Checking
        // here names the card at once instead of letting a wrong hand be played.
        if (card->Movement->selected != selected) throw Fault(Format("a tap on {0} in {1} did nothing", card, row));
    };
    // Unwanted cards are put down before others are picked up, or the row could pass its limit on
    // the way. With A and B selected and B and C wanted, A is tapped, then C, and B is left alone.
    // An empty list clears the row.
    for (const Ref<Card>& card : row.GetSelectedCards())
        if (std::ranges::count(cards, card) == 0) toggle(card, false);
    for (const Ref<Card>& card : cards) toggle(card, true);
}

void Player::Press(const Ref<Card>& card, const Ref<Button>& action) {
    if (card->Movement->ActionsOverCard()) device.Hold(action->GetEntity(), HoldSeconds);
    else device.Tap(action->GetEntity());
}

void Player::LetEffectsPlay() {
    device.Wait(EffectSeconds);
    device.Await([this] { return IsAtRest(); }, "a card to crumble");
}

bool Player::AtTitle() {
    // Gives a notice time to appear before the title screen is judged.
    device.Wait(EffectSeconds);
    if (const Ref<NotificationUI> notice = NotificationUI::Instance(); notice->IsShown()) {
        Show("unlock-notice");
        device.Tap(Device::Wired(notice, "skipButton"));
        return true;
    }
    // Frames passed during the wait, so a deck may have been chosen meanwhile. Otherwise an open
    // screen is closed first, one for each call.
    if (Game().ChosenDeck || device.CloseScreen()) return true;
    // A loss ends the play, and so does a win when no endless antes were asked for. Any other
    // return to the title leads back into a run.
    if (over || (result.Won && settings.EndlessAntes == 0)) return false;

    TourMenus();
    // A saved run comes first. Watch sets started once a deck has been chosen, so from then on a
    // missing save means that progress was lost, and beginning anew would hide it.
    if (Game().ReadSavedRun().IsInGame) {
        Press("Resume");
    } else if (started) {
        throw Fault("the run that was in progress is not offered");
    } else if (settings.Dungeon) {
        Press("Dungeon");
        Press("Descend");
    } else {
        Press("NewRun");
        ChooseDeck();
    }
    device.Await([this] { return Game().IsInGame(); }, "the run to begin");
    return true;
}

void Player::ChooseDeck() {
    const Ref<DeckSelectMenu> menu = Game().DeckSelectMenu;
    device.Await([&] { return menu->IsActiveAndEnabled(); }, "the decks");
    for (const Ref<DeckSelectEntry>& entry : menu->DeckSelectPanel) {
        // A negative deck setting matches the first entry.
        if (settings.Deck >= 0 && entry->Deck()->Id() != settings.Deck) continue;
        // Valid difficulties run from 0 to one less than the size. Leaving the loop leads to the
        // fault below, which names the deck and the difficulty.
        if (settings.Difficulty >= std::ssize(entry->Deck()->Difficulties)) break;
        device.Tap(entry->DifficultyToggles.at(settings.Difficulty)->GetEntity());
        Show("deck-select");
        device.Tap(Device::Wired(menu, "playButton"));
        if (Game().ChosenDeck != entry->Deck() || Game().DifficultyIndex != settings.Difficulty)
            throw Fault("the run did not begin with the deck and the difficulty that were chosen");
        return Note("begin {0} on {1}", Game().ChosenDeck, settings.Difficulty);
    }
    throw Fault(Format("deck {0} is not on offer at difficulty {1}", settings.Deck, settings.Difficulty));
}

void Player::AtBlinds() {
    const GameManager& run = Game();
    const Ref<MatchOptionEntry> entry = run.MatchSelectMenu->MatchOptionEntry.at(run.BlindSelectIndex);
    const MatchSettings& match = *entry->MatchSettings();
    const Ref<Entity> start = Device::Wired(entry, "StartButton");
    device.Await([&] { return PointerDriver::CanTouch(start); }, "the choice of a blind");
    Show("blinds");
    if (match.gambit) Show("blinds-with-gambit");

    // How many times over one turn's damage covers the blind: 900 against a required 300 gives 3,
    // which is comfortable, and 240 gives 0.8, which makes a reroll worth thinking about.
    const double lead =
        Appraise().DamagePerTurn() / match.blind->CalculateRequiredScore(run.CurrentAnte().RequiredScore);
    const Ref<Entity> skip = Device::Wired(entry, "SkipButton");
    // The chance is drawn last, so a random number is used up only when a skip is really open.
    if (match.SkipTag && IsUsable(skip) && lead > ComfortableLead && imagination.Value() < SkipChance) {
        Note("skip {0} for {1}", match.blind, match.SkipTag);
        device.Tap(skip);
        return LetEffectsPlay();
    }
    const Ref<Entity> reroll = Device::Wired(entry, "RerollButton");
    // The exchange also comes last, so the ante is marked only when a reroll goes ahead. In ante 3
    // it first returns an older number and allows it, then returns 3 and refuses. The start value
    // of -1 leaves ante 0 open. A cost of 10 needs more than 20 in hand.
    if (IsUsable(reroll) && lead < 1 && run.Money() > 2 * entry->RerollCost() &&
        std::exchange(anteOfLastBossReroll, run.Ante) != run.Ante) {
        Note("reroll {0}", match.blind);
        return device.Tap(reroll);
    }
    const Ref<Entity> gambit = Device::Wired(entry, "ActivateGambitToggle");
    // The toggle is tapped only when its state differs from the wish, since a tap on one that is
    // already right would turn it over.
    if (IsUsable(gambit) && entry->TakesGambit() != (lead > ComfortableLead)) device.Tap(gambit);
    Note("fight {0}{1}, health {2}, ${3}", match.blind, entry->TakesGambit() ? Format(" with {0}", match.gambit) : "",
         run.Health, run.Money());
    device.Tap(start);
    // The run may also end at this point instead of the match beginning, and the wait must not
    // hang on that.
    device.Await([&] { return run.MatchManager->IsInMatch() || !run.IsInGame(); }, "the match to begin");
}

void Player::InMatch() {
    const MatchManager& match = *Game().MatchManager;
    TourMatch();
    Select(*Game().JokerHolder, {});
    // A consumable can change the hand, so the move is chosen in a later call, from the cards as
    // they are then.
    if (UseConsumable()) return;
    // The match is about to move on by itself.
    if (match.Hand()->Count() == 0 || match.PlaysLeft() <= 0) return device.Step();

    const Move move = ChooseMove(Game(), imagination);
    Note("{0} {1}, expecting {2:0}", move.IsDiscard ? "discard" : "play", Join(" ", move.Cards), move.ExpectedDamage);
    Select(*match.Hand(), move.Cards);
    Show(Game().BlindSelectIndex == GameManager::BlindsPerAnte - 1 ? "boss" : "match");
    device.Tap((move.IsDiscard ? match.discardButton : match.playButton)->GetEntity());
    // A move that was accepted takes the turn away from the player at once. If it is still the
    // player's turn, the button had no effect.
    if (match.IsWaitingForPlayer()) throw Fault("the selected cards were neither played nor discarded");
    if (!move.IsDiscard && Game().JokerHolder->Count() > 2) Show("scoring");
}

bool Player::UseConsumable() {
    const GameManager& run = Game();
    Select(*run.ConsumableCardHolder, {});
    // Walks over a copy, because using a card takes it out of the holder.
    for (const Ref<Card>& card : CardList(run.ConsumableCardHolder->Cards())) {
        Select(*run.PlayerHandHolder, {});
        const std::optional<CardList> targets = TargetsFor(run, card);
        // No value means that the card is not to be used now. An empty list is an answer too: use
        // it without targets.
        if (!targets) continue;
        Select(*run.PlayerHandHolder, *targets);
        // Asked only once the targets are selected, so that the answer is for the hand as it will
        // be. After a refusal the next pass clears the selection.
        if (!card->CardDefinition().As<ConsumableCardDefinition>()->CanUse(card, card->GameManager)) continue;

        Note("use {0} {1}", card, Join(" ", *targets));
        Select(*run.ConsumableCardHolder, {card});
        Show("consumable");
        if (card->Movement->ActionsOverCard()) Show("consumable-over-card");
        Press(card, card->Movement->UseButton);
        // The reference may already be empty here, which counts as used up just as a card in the
        // middle of its destruction does.
        if (card && !card->IsDestroying()) throw Fault(Format("{0} was not used up", card));
        LetEffectsPlay();
        return true;
    }
    return false;
}

void Player::AtVictory() {
    Show("victory");
    // Without endless antes the restart leads to the title, where AtTitle sees the recorded win
    // and stops.
    if (settings.EndlessAntes > 0) Press("Endless");
    else device.Tap(Device::Wired(&Game(), "RestartButton"));
}
