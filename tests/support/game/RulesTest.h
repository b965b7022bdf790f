#pragma once

#include "cards/Card.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "cards/modifiers/CardModifier.h"
#include "run/GameManager.h"
#include "run/match/MatchManager.h"
#include "support/game/GameTest.h"

/// The real scene with a deck, poker hands and blinds of its own, so that tuning the shipped ones breaks no test.
///
/// `RulesDeck` has the 52 playing cards, 100 health, five joker slots and two for consumables. Its hands, in order, are
/// `RulesFlush` 40 × 4, `RulesThreeOfAKind` 30 × 3, `RulesPair` 20 × 2 and `RulesHighCard` 10 × 1, and each level adds
/// 10 and 1. Every blind is `RulesBlind` (the boss `RulesBoss`): it has a million health, hits for 20 and pays $3.
/// A turn has three plays, three discards and eight cards. Its ids are 9000 and up; give a test's own 9100 and up.
///
/// Cards are written as rank and suit: "AS KH 10D 2C".
class RulesTest : public GameTest {
protected:
    static constexpr double EnemyHealth = 1'000'000;

    /// Launches the game, with `yaml` beside the fixture's content, and stops at the main menu.
    void LaunchRules(const std::string& yaml = {});
    /// Quits, and launches again on the same data folder, as far as the main menu.
    void RelaunchRules();
    /// Starts a run, and stops at blind selection. Launches the game unless `LaunchRules` has.
    void StartRun(const std::string& yaml = {}, std::string_view deck = "RulesDeck");
    /// Starts the run's next match and waits for the first hand. Starts a run unless there is one.
    void StartMatch(std::string_view blind = "RulesBlind", std::string_view gambit = {});
    /// `StartRun` and `StartMatch` in one.
    void StartMatchWith(const std::string& yaml, std::string_view blind = "RulesBlind", std::string_view gambit = {});

    /// Exchanges the hand for these cards, making a new one for any that the run has not got (any more).
    CardList SetHand(std::string_view cards);
    /// The first card of the hand with that rank and suit.
    Ref<Card> InHand(std::string_view card) const;
    /// Selects exactly these cards of the hand.
    void Select(std::string_view cards);
    /// Acquires a joker, a consumable (unused) or a playing card by its definition's name.
    Ref<Card> Give(std::string_view definition);
    static void Modify(const Ref<Card>& card, std::string_view modifier);

    /// Plays these cards of the hand, in the hand's order, until the match has settled. Returns the damage dealt.
    double Play(std::string_view cards);
    /// `SetHand` and `Play` in one.
    double PlayHand(std::string_view cards);
    void Discard(std::string_view cards);
    /// Wins the running match, and stops when the rewards screen has opened.
    void WinMatch();
    /// Steps until the player has the next move or the match is over; throws if that never comes.
    void Settle();

    /// Throws when there is no such asset.
    template <class T>
    static Ref<T> Named(std::string_view name) {
        const Ref<T> asset = Resources::Load<T>(name);
        return asset ? asset : throw std::invalid_argument("No asset is called " + std::string(name));
    }

    Ref<GameManager> game;
    Ref<MatchManager> match;

private:
    void TakeOverScene();
};
