/*
 * Builds a fixed set of rules in YAML, launches the real game with it and plays matches through
 * the game's own managers. `StartMatch` starts a run when there is none, and `StartRun` launches
 * when there is no game. `TakeOverScene` has to follow each launch, since `game` and `match`
 * belong to the scene of the running application. Playing and discarding select cards first and
 * then step frames until `Settle` sees the player's turn or the end of the match.
 */
#include "support/game/RulesTest.h"

#include <sstream>

#include "cards/blinds/Blind.h"
#include "cards/blinds/BlindsSetupDefinition.h"
#include "cards/definitions/CardDefinition.h"
#include "cards/definitions/DeckDefinition.h"
#include "cards/definitions/GambitDefinition.h"
#include "engine/core/Random.h"
#include "presentation/cards/CardMovement.h"

namespace {

// Runs parallel to `RankNames`. Only the first character of a code is looked up, so `1` stands for
// ten: "10D" and "1D" both become "TenOfDiamonds".
constexpr std::string_view RankCodes = "234567891JQKA";
constexpr std::array RankNames{"Two",  "Three", "Four", "Five",  "Six",  "Seven", "Eight",
                               "Nine", "Ten",   "Jack", "Queen", "King", "Ace"};
constexpr std::string_view SuitCodes = "CDHS";
constexpr std::array SuitNames{"Clubs", "Diamonds", "Hearts", "Spades"};

// Ends in an open `Cards: ` entry, so the card list has to be appended first. The line break that
// closes the list lets the test's own assets start at the left margin.
constexpr const char* FixtureContent = R"(
RulesFlush: !FlushCriteria {Id: 9000, oldName: Flush, baseScore: 40, multiplier: 4, scorePerLevel: 10, multiplierPerLevel: 1}
RulesThreeOfAKind: !RankMatchingCriteria
  {Id: 9001, oldName: Three of a Kind, requiredMatchCounts: [3], baseScore: 30, multiplier: 3, scorePerLevel: 10, multiplierPerLevel: 1}
RulesPair: !RankMatchingCriteria
  {Id: 9002, oldName: Pair, requiredMatchCounts: [2], baseScore: 20, multiplier: 2, scorePerLevel: 10, multiplierPerLevel: 1}
RulesHighCard: !RankMatchingCriteria
  {Id: 9003, oldName: High Card, requiredMatchCounts: [1], baseScore: 10, multiplier: 1, scorePerLevel: 10, multiplierPerLevel: 1}
RulesHands: !HandScoringDefinition {handCriteriaList: [RulesFlush, RulesThreeOfAKind, RulesPair, RulesHighCard]}

RulesPortrait: !Template {Rect: {}}
RulesBlind: !Blind
  Id: 9000
  oldName: Dummy
  Unskippable: false
  EnemyVisualTemplate: CairnWarden
  UIDisplayTemplate: CellarRatPortrait
  Interest: {InterestAmount: 0}
  BlindRewards: [!FlatMoneyBlindReward {MoneyReward: 3}]
RulesBoss: !Blind
  Id: 9001
  oldName: Big Dummy
  EnemyVisualTemplate: CairnWarden
  UIDisplayTemplate: CellarRatPortrait
  Interest: {InterestAmount: 0}
  BlindRewards: [!FlatMoneyBlindReward {MoneyReward: 3}]
RulesSetup: !BlindsSetupDefinition
  AnteDefinitions: [{RequiredScore: 1000000}]
  SmallBlinds: [RulesBlind]
  BigBlinds: [RulesBlind]
  BossBlinds: [RulesBoss]
  FinalBossAntes: []

RulesDifficulty: !DifficultyDefinition {oldName: Plain}
RulesDeck: !DeckDefinition
  Id: 9000
  oldName: Tester
  initialHandScorings: RulesHands
  PlayerVisualTemplate: Lamplighter
  Difficulties: [RulesDifficulty]
  Cards: )";

std::string DefinitionName(std::string_view code) {
    // For an unknown rank or suit `find` returns `npos`, and `at` throws on it.
    return Format("{0}Of{1}", RankNames.at(RankCodes.find(code.front())), SuitNames.at(SuitCodes.find(code.back())));
}

std::string AllPlayingCards() {
    std::vector<std::string> names;
    // Thirteen ranks in each of four suits give 52 names, from "TwoOfClubs" to "AceOfSpades".
    for (const char suit : SuitCodes)
        for (const char rank : RankCodes) names.push_back(DefinitionName(std::string{rank, suit}));
    return "[" + Join(", ", names) + "]\n";
}

std::vector<std::string> CodesIn(std::string_view cards) {
    std::istringstream words{std::string(cards)};
    // The empty braces are the end-of-stream iterator. Several spaces separate like one, and blank
    // text gives no codes.
    return {std::istream_iterator<std::string>(words), {}};
}

/// The first such card that is not among `taken`.
Ref<Card> Find(const CardList& cards, std::string_view code, const CardList& taken = {}) {
    // A card that is being destroyed can still be in the list, so it is passed over. Without a
    // match the result is an empty reference.
    for (const Ref<Card>& card : cards)
        if (card->CardDefinition()->ObjectName() == DefinitionName(code) && !card->IsDestroying() &&
            std::ranges::find(taken, card) == taken.end())
            return card;
    return {};
}

} // namespace

void RulesTest::LaunchRules(const std::string& yaml) {
    Launch(FixtureContent + AllPlayingCards() + yaml);
    // Seeds again after the launch, so that a run starts from the same random state however many
    // draws the launch made.
    Random::SeedAll(1);
    TakeOverScene();
}

void RulesTest::RelaunchRules() {
    Relaunch();
    TakeOverScene();
}

void RulesTest::TakeOverScene() {
    game = Scene::Find<GameManager>();
    match = game->MatchManager;
    // Both modes get the fixture's setup, so neither meets the shipped blinds.
    game->StandardBlindsSetup = game->DungeonModeBlindSetup = Named<BlindsSetupDefinition>("RulesSetup");
    game->MaxPlays = game->MaxDiscards = 3;
    game->CardsPerHand = 8;
    game->MaxSelectLimit = 5;
    for (const Ref<Blind>& blind : Resources::All<Blind>())
        if (!blind->UIDisplayTemplate) blind->UIDisplayTemplate = Named<Entity>("RulesPortrait");

    // The game starts with a sorted hand, but a test plays its cards in the order in which it wrote them.
    for (DesignerEvent<>* started : {&game->RegularModeGameStarted, &game->DungeonModeGameStarted})
        std::erase_if(started->Calls, [&](const BoundCalls::Call& call) { return call.target == match->Hand(); });
}

void RulesTest::StartRun(const std::string& yaml, std::string_view deck) {
    // `yaml` takes effect only when this call launches the game. With a game already there, the
    // assets must have come through `LaunchRules`.
    if (!game) LaunchRules(yaml);
    game->StartGameWithDeck(Named<DeckDefinition>(deck), 0);
    Step(2);
}

void RulesTest::StartMatch(std::string_view blind, std::string_view gambit) {
    if (!game || !game->IsInGame()) StartRun();
    // A reference into the generated matches, so the blind and the gambit have to be set before
    // `PlayNextMatch`.
    MatchSettings& next = *game->GeneratedMatches.at(game->BlindSelectIndex);
    next.blind = Named<Blind>(blind);
    if (!gambit.empty()) {
        next.gambit = Named<GambitDefinition>(gambit);
        // Adds the price to what the player has, so a test needs no money of its own for the
        // gambit: 2 in hand and a cost of 5 make 7.
        game->SetMoney(game->Money() + next.gambit->cost);
    }
    game->PlayNextMatch(!gambit.empty());
    Settle();
}

void RulesTest::StartMatchWith(const std::string& yaml, std::string_view blind, std::string_view gambit) {
    StartRun(yaml);
    StartMatch(blind, gambit);
}

CardList RulesTest::SetHand(std::string_view cards) {
    match->Hand()->SendAllCardsTo(match->Deck(), true);
    CardList hand;
    for (const std::string& code : CodesIn(cards)) {
        // Passing `hand` keeps one card from serving twice. With one ace of spades owned, "AS AS"
        // takes that one and makes a second.
        Ref<Card> card = Find(game->OwnedDeck, code, hand);
        if (card) card->SendTo(match->Hand(), true);
        else card = Give(DefinitionName(code));
        hand.push_back(card);
    }
    Step(2);
    return hand;
}

Ref<Card> RulesTest::InHand(std::string_view card) const { return Find(match->Hand()->Cards(), card); }

// Cards selected so far count as taken, so "2C 2C" selects two different cards. Each code needs a
// card of its own in the hand.
void RulesTest::Select(std::string_view cards) {
    match->Hand()->DeselectAll();
    for (const std::string& code : CodesIn(cards))
        Find(match->Hand()->Cards(), code, match->Hand()->GetSelectedCards())->Movement->Select();
}

Ref<Card> RulesTest::Give(std::string_view definition) {
    return game->CreateAndAddJokerOrCard(Named<CardDefinition>(definition), true);
}

void RulesTest::Modify(const Ref<Card>& card, std::string_view modifier) {
    card->AddModifier(Named<CardModifier>(modifier));
}

double RulesTest::Play(std::string_view cards) {
    // Damage is measured as health lost once the match has settled: from 1,000,000 down to 999,840
    // is 160. Health that the enemy regains meanwhile would lower the result.
    const double before = match->enemyCurrentHealth;
    Select(cards);
    match->PlaySelectedCards();
    Settle();
    return before - match->enemyCurrentHealth;
}

double RulesTest::PlayHand(std::string_view cards) {
    SetHand(cards);
    return Play(cards);
}

void RulesTest::Discard(std::string_view cards) {
    Select(cards);
    match->DiscardSelectedCards();
    Settle();
}

void RulesTest::WinMatch() {
    // With one point of health left, a lone ace is enough: it is a high card with a base of 10 ×
    // 1.
    match->enemyCurrentHealth = 1;
    PlayHand("AS");
}

void RulesTest::Settle() {
    // The limit of 180 simulated seconds is at most 10,800 frames. Being out of the match also
    // ends the wait, or a winning play would run into the limit and throw. The check comes before
    // the first frame, so the action before it must already have ended the player's turn.
    if (!StepUntil([&] { return match->IsWaitingForPlayer() || !match->IsInMatch(); }, 180))
        throw std::runtime_error("The match never came back to the player");
}
