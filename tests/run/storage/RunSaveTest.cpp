/*
 * Tests that a run survives being written to disk and read back, and that damaged or outdated
 * saves are handled. Small rule definitions and a handwritten save give the tests known ids and
 * numbers. The typical path is to start a run, change it, save, relaunch with Resume and compare
 * the new game with the expected values. The tests lean on timing: Save(false) is followed by a
 * step before the file is read, and a relaunch without that step stands for a game that was
 * stopped early. Player profile and run are checked together, since a win or a payment touches
 * both.
 */
#include "run/storage/GameSaveData.h"

#include "cards/blinds/Ability.h"
#include "cards/blinds/Blind.h"
#include "cards/definitions/BlessingDefinition.h"
#include "cards/definitions/CardDefinitionList.h"
#include "cards/definitions/DeckDefinition.h"
#include "cards/definitions/DungeonModePerk.h"
#include "cards/definitions/Suit.h"
#include "cards/hands/HandCriteria.h"
#include "cards/holders/ShopCardHolder.h"
#include "engine/serialization/Json.h"
#include "engine/text/Label.h"
#include "presentation/cards/CardMovement.h"
#include "run/progression/PlayerDataManager.h"
#include "screens/packs/BoosterPackUI.h"
#include "screens/shop/ShopUI.h"
#include "support/game/RulesTest.h"
#include "support/game/SaveFiles.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Ids need to be distinct within one kind of definition, not across kinds: 9100 is at once a
// joker, a modifier, a perk, an ability and a gambit. The cards share one range, 9100 to 9107,
// whether they are jokers, potions, blessings or packs. The saves in these tests refer to these
// numbers, so changing an id here means changing it there too.
constexpr const char* Things = R"(
Counter: !JokerDefinition
  Id: 9100
  ScoringModification: !PerCardThatMeetsCriteria {ScoreIncrease: {baseValue: 2}}
Dye: !WildSuit {Id: 9100, DuplicatesAllowed: true}
Dyer: !JokerDefinition
  Id: 9101
  MetaEffect: !ModifyDeck {CardModifiers: [{AffectedRanks: [2], Modifier: Dye}]}
Lender: !JokerDefinition {Id: 9102, MetaEffect: !AllowDebt {AllowDebtAmount: 7}}
Mimic: !JokerDefinition {Id: 9103, MetaEffect: !CopyMetaJokerEffect {}}
Apprentice: !JokerDefinition {Id: 9107, ScoringModification: !CopyJokerScoringModification {}}
Potion: !HealthPotionDefinition {Id: 9104, HealAmount: 5, useOnBuy: true}
Favour: !BlessingDefinition
  Id: 9105
  GameValueModifications:
    - !ModifyMaxPlaysPermenant {Modification: !AddInt {Amount: 1}}
    - !ModifyJokerSlotCount {}
    - !ModifyMoney {Modification: !AddInt {Amount: 10}}
    - !AddCardDropRates {ListToAmmend: Jokers, CardDropsToAdd: {Lender: 3}}
  ShopModifications: [!ShopDiscount {SetCostMultiplier: 0.5}]
Parcel: !BoosterPackDefinition {Id: 9106, Data: {BaseCost: 4}, possibleCards: [Lender]}
Roomy: !CardHolderLimitModifier {Id: 9101}
Windfall: !DungeonModePerk
  Id: 9100
  GameValueModifications:
    - !ModifyMoney {Modification: !AddInt {Amount: 5}}
    - !ModifyPlayerHealth {Modification: !AddInt {Amount: 20}}
    - !ModifyConsumableSlotCount {}
  ShopModifications: [!ShopDiscount {SetCostMultiplier: 0.9}]
Breather: !ModifyNextMatchAbility {Id: 9100, PlaysLeftModifier: {baseValue: 2}}
Wager: !GambitDefinition {Id: 9100, cost: 4}
)";

/// Only the keys that every run save has had.
constexpr std::string_view HandWritten = R"({
 "RunStats":{"DeferStats":false,"PlayedHands":{"_serializedList":[{"Key":9002,"Value":4}]},
  "UnlockCriteriaCounts":{"_serializedList":[]},"Stats":{"_serializedList":[{"Key":11,"Value":30}]},
  "FloatStats":{"_serializedList":[{"Key":1,"Value":512}]}},
 "OwnedDeck":[{"CardDefinitionId":0,"CardData":{"Rank":9,"Suit":{"instanceID":4711},"BonusValue":1.5e1,
  "BonusValueMult":0,"AdditionalFlatMultiplier":0,"BonusMultiplier":0,"BaseCost":1,"ignoreRankScore":false},
  "SuitId":2,"Modifiers":[9100]}],
 "Jokers":[{"CardDefinitionId":9102,"CardData":{"Rank":0},"SuitId":-1,"Modifiers":[]}],
 "Consumables":[{"CardDefinitionId":9104,"CardData":{"Rank":0},"SuitId":-1,"Modifiers":[]}],
 "Blessings":[9105],"AvailableBossBlinds":[9001],"LastUsedSpellId":-1,"ShopBlessings":[],
 "LastGeneratedBlessingAnte":2,"Health":61,"DifficultyIndex":0,"Ante":2,"Round":7,"Money":13,"BlindSelectIndex":1,
 "DungeonMode":false,"DungeonModePerks":[],"RandomState":{"s0":1,"s1":-2,"s2":3,"s3":4},
 "GeneratedMatches":[{"BlindId":9000,"AbilityId":-1,"GambitId":-1},{"BlindId":9000,"AbilityId":9100,"GambitId":9100},
  {"BlindId":9001,"AbilityId":-1,"GambitId":-1}],
 "DeckId":9000,"handCriteria":[{"CriteriaId":9002,"Level":3},{"CriteriaId":9003,"Level":0}],
 "BattleStarted":false,"GambitEnabled":false,"IsInShop":true,"IsInGame":true,
 "AdditionalCardDropRates":{"_serializedList":[]}})";

// Replaces the first occurrence of `from`. If `from` is absent, find returns npos and replace
// throws std::out_of_range, so a misspelt key fails the test instead of silently leaving the text
// as it was.
std::string HandWrittenWith(std::string_view from, std::string_view to) {
    std::string text(HandWritten);
    return text.replace(text.find(from), from.size(), to);
}

/// The contents of the save folder, by file name.
using Snapshot = std::map<std::string, std::string>;

/// Remembers the save folder after each step that can change what a launch reads: every state that a kill could leave.
class Witness final : public DiskFileSystem {
public:
    // In the order in which the renames happened, so the first entry is the earliest point at
    // which the game could have stopped.
    std::vector<Snapshot> States;
    // Counts renames whose target is the run file; a write that ended without such a rename would
    // go uncounted.
    int RunWrites = 0;

    void Rename(const Path& from, const Path& to) override {
        // The real rename has to come first, since the snapshot taken below must show the folder
        // with this step completed.
        DiskFileSystem::Rename(from, to);
        RunWrites += to.filename() == SaveFiles::Run;
        if (to.extension() == ".dat" || to.filename() == "journal" || to.extension() == ".next") Remember();
    }

private:
    void Remember() {
        // Reads the whole folder rather than the renamed file alone, because a launch depends on
        // how run, profile and journal fit together at that moment.
        Snapshot& state = States.emplace_back();
        for (const auto& file : std::filesystem::directory_iterator(SaveFiles::PathOf("")))
            state[file.path().filename()] = Read(file.path());
    }
};

// Fixture whose helpers differ in how far they go: Resume relaunches and loads the run, while
// LaunchWith stops before loading, so a test can look at what the launch alone has done.
class RunSaveTest : public RulesTest {
protected:
    RunSaveTest() { LaunchRules(Things); }

    // Whatever was not yet written when this is called is lost, which several tests use to imitate
    // a stopped game. Two steps follow the load before a test looks at the result.
    void Resume() {
        RelaunchRules();
        game->Load();
        Step(2);
    }

    // Windfall gives this run 5 money, 20 more health and a consumable slot, so expected values
    // here differ from those of a plain StartRun.
    void StartDungeonRun() {
        game->StartDungeonMode({Named<DungeonModePerk>("Windfall")}, Named<DeckDefinition>("RulesDeck"), 0);
        Step(2);
    }

    // Replaces the save folder with a snapshot. Emptying it first matters: a file that the
    // snapshot lacks must be missing at the launch too, or a later state would leak into an
    // earlier one.
    void LaunchWith(const Snapshot& files) {
        Restart();
        std::filesystem::remove_all(SaveFiles::PathOf(""));
        for (const auto& [name, text] : files) SaveFiles::Write(name, text);
        RelaunchRules();
    }

    // Call it after the setup whose writes should not be counted. The services own the witness and
    // the caller gets a plain reference, so copy what is needed before relaunching.
    Witness& WatchFiles() {
        const auto witness = std::make_shared<Witness>();
        app->GetServices().Provide<FileSystem>(witness);
        return *witness;
    }

    // Serializes the live game without touching the disk, in the same form as the file, so the two
    // can be compared as text.
    std::string Record() const { return Json::ToText(game->CreateGameSaveData()); }
};

TEST_F(RunSaveTest, WritesItsKeysInTheirFixedOrder) {
    // No run has started, so this shows the default of each key. The expected text ends in a
    // comma: newer keys may follow, but not come between these.
    EXPECT_THAT(Record(),
                testing::StartsWith(
                    R"({"RunStats":{"DeferStats":false,"PlayedHands":{"_serializedList":[]},)"
                    R"("UnlockCriteriaCounts":{"_serializedList":[]},"Stats":{"_serializedList":[]},)"
                    R"("FloatStats":{"_serializedList":[]}},"OwnedDeck":[],"Jokers":[],"Consumables":[],)"
                    R"("Blessings":[],"AvailableBossBlinds":[],"LastUsedSpellId":0,"ShopBlessings":[],)"
                    R"("LastGeneratedBlessingAnte":0,"Health":0,"DifficultyIndex":0,"Ante":0,"Round":0,"Money":0,)"
                    R"("BlindSelectIndex":0,"DungeonMode":false,"DungeonModePerks":[],)"
                    R"("RandomState":{"s0":0,"s1":0,"s2":0,"s3":0},"GeneratedMatches":[],"DeckId":0,)"
                    R"("handCriteria":[],"BattleStarted":false,"GambitEnabled":false,"IsInShop":false,)"
                    R"("IsInGame":false,"AdditionalCardDropRates":{"_serializedList":[]},)"));

    StartRun();
    Modify(Give("Lender"), "Roomy");
    Step();
    // The suit object is matched loosely because its content is not what identifies the suit;
    // SuitId is. The comma after the modifiers again leaves room for newer keys.
    EXPECT_THAT(SaveFiles::Read(SaveFiles::Run),
                testing::ContainsRegex(R"("Jokers":\[\{"CardDefinitionId":9102,"CardData":\{"Rank":0,"Suit":\{[^}]*\},)"
                                       R"("BonusValue":0.0,"BonusValueMult":0.0,"AdditionalFlatMultiplier":0.0,)"
                                       R"("BonusMultiplier":0.0,"BaseCost":0,"ignoreRankScore":false\},)"
                                       R"("SuitId":-1,"Modifiers":\[9101\],)"));
    // The closing bracket pins the boss blind, 9001, as the last of the generated matches.
    EXPECT_THAT(SaveFiles::Read(SaveFiles::Run), HasSubstr(R"({"BlindId":9001,"AbilityId":-1,"GambitId":-1}])"));
}

TEST_F(RunSaveTest, ResumesAHandWrittenFileWithoutTheNewerKeys) {
    SaveFiles::Write(SaveFiles::Run, HandWritten);
    Resume();

    ASSERT_TRUE(game->IsInGame());
    EXPECT_EQ(std::tuple(game->Ante, game->Round, game->BlindSelectIndex), std::tuple(2, 7, 1));
    // Favour grants 10 money when it is acquired, yet the 13 in the file must stay 13: resuming
    // restores a blessing without paying it out again. Likewise 61 health shows that the potion
    // did not heal its 5.
    EXPECT_EQ(std::tuple(game->Money(), game->Health, game->MaxHealth()), std::tuple(13, 61, 100));
    ASSERT_EQ(game->OwnedDeck.size(), 1u);
    // Rank 9 plus the BonusValue of 1.5e1, which is 15, makes 24.
    EXPECT_EQ(game->OwnedDeck[0]->TotalScore(), 24);
    // Comes from SuitId; the instanceID 4711 in the card data means nothing to a new launch.
    EXPECT_EQ(game->OwnedDeck[0]->Data().Suit->Id(), 2);
    EXPECT_TRUE(game->OwnedDeck[0]->IsWildSuit);
    // The file has no key for debt, so the 7 must come from the Lender taking effect again on
    // resume. The play and joker slot limits below are in the same position and rely on Favour.
    EXPECT_EQ(game->AllowedDebt, 7);
    EXPECT_EQ(game->ConsumableCardHolder->Count(), 1) << "a potion that is used on buying must not be drunk";
    EXPECT_EQ(std::tuple(game->MaxPlays, game->JokerHolder->CardLimit()), std::tuple(4, 6));
    EXPECT_EQ(game->GetHandLevel(Named<HandCriteria>("RulesPair")), 3);
    EXPECT_EQ(game->GeneratedMatches[1]->SkipTag, Named<Ability>("Breather"));
    EXPECT_EQ(game->Stats().GetStat(RunIntStats::MoneyAccumulated), 30);
    EXPECT_EQ(game->Stats().GetStat(RunIntStats::NewDiscoveries), 0);
    // The file holds the state as signed numbers: -2 read into an unsigned 32-bit word is
    // 0xfffffffe.
    EXPECT_EQ(Random::Global().GetState(), (Random::State{1, 0xfffffffe, 3, 4}));
    // Holds although the file says IsInShop is true.
    EXPECT_FALSE(game->IsInShop());
}

TEST_F(RunSaveTest, ARunComesBackAsItWasSavedHoweverOftenItIsResumed) {
    StartDungeonRun();
    // The order counts: Counter must sit at index 1 for the last check, and Mimic directly left of
    // the Lender that is given next.
    for (const char* name : {"Apprentice", "Counter", "Dyer", "Mimic"}) Give(name);
    Modify(Give("Lender"), "Roomy");
    Give("Favour");
    Give("Potion");
    Give("AceOfSpades");
    // Sets the tag by hand so that the skip below is known to yield Breather, whatever the match
    // was generated with.
    game->GeneratedMatches[0]->SkipTag = Named<Ability>("Breather");
    game->SkipBlind();
    // As spells would.
    game->InterestCap = 9;
    game->BaseScorePerRound = 1.5f;
    game->JokerHolder->ModifyCardLimit(2);
    game->SetMoney(-3);
    game->SetHealth(40);
    // Save(false) leaves the writing to a later frame, hence the steps before the file is read.
    game->Save(false);
    StepSeconds(2);
    const std::string saved = SaveFiles::Read(SaveFiles::Run);
    const std::string profile = Json::ToText(PlayerDataManager::Profile());

    // The second round resumes from a file written by a resumed game, so an effect applied once
    // too often on loading would add up and show.
    for (int launch = 0; launch < 2; ++launch) {
        Resume();
        EXPECT_EQ(Record(), saved);
        EXPECT_EQ(Json::ToText(PlayerDataManager::Profile()), profile);
        game->Save(true);
    }
    EXPECT_EQ(std::tuple(game->Money(), game->Health, game->InterestCap), std::tuple(-3, 40, 9));
    EXPECT_EQ(std::tuple(game->MaxPlays, game->BaseScorePerRound), std::tuple(4, 1.5f));
    // Base limit 5, one slot from Favour, one from Roomy on the Lender and two from the direct
    // change.
    EXPECT_EQ(game->JokerHolder->CardLimit(), 5 + 1 + 1 + 2);
    EXPECT_EQ(game->ConsumableCardHolder->CardLimit(), 3);
    EXPECT_EQ(game->ShopUI->CostMultiplier(), 0.5f) << "the blessing came after the perk";
    EXPECT_EQ(game->AllowedDebt, 14) << "the mimic copies the lender to its right";
    EXPECT_THAT(game->SkippedBlinds, ElementsAre(0));
    EXPECT_THAT(game->ActiveAbilities, ElementsAre(Named<Ability>("Breather")));
    // Lender is the one joker that Favour adds to the drops, and it is already owned, so it is
    // filtered out. Once a duplicate is allowed it appears, which proves that the added drop
    // survived.
    ASSERT_EQ(game->FilterAllowedCards(GameManager::WeightedCards{}, Named<CardDefinitionList>("Jokers")).size(), 0u);
    ++game->AllowedDuplicateJokersCount;
    EXPECT_EQ(game->FilterAllowedCards(GameManager::WeightedCards{}, Named<CardDefinitionList>("Jokers")).size(), 1u);

    Give("AceOfSpades");
    Step(2);
    // Counter adds 2 per card: 52 from the deck plus the ace given before the save and the one
    // given now make 54, so 108.
    EXPECT_EQ(game->JokerHolder->Cards()[1]->TotalScore(), 2 * 54) << "the counter's share is not counted again";
}

TEST_F(RunSaveTest, AnInterruptedMatchStartsAgainWithTheSameDealAndPaysItsGambitOnce) {
    StartRun();
    game->ActiveAbilities.push_back(Named<Ability>("Breather"));
    game->SetMoney(6);
    game->Save(false);
    StartMatch("RulesBlind", "Wager");
    const auto deal = [&] { return Join(" ", match->Hand()->Cards()); };
    const std::string firstDeal = deal();
    PlayHand("AS AH");

    Resume();
    Settle();
    EXPECT_EQ(deal(), firstDeal);
    // Breather's 2 extra plays on top of the usual 3 give 5: the ability is still applied to the
    // restarted match, and the hand played before the stop has not used up a play.
    EXPECT_EQ(std::tuple(game->Money(), match->PlaysLeft()), std::tuple(6, 5));
    EXPECT_TRUE(match->Gambit());
    EXPECT_EQ(match->enemyCurrentHealth, EnemyHealth);
    // The two aces were played in a match that never finished, so they must not reach the profile.
    EXPECT_EQ(PlayerDataManager::Profile().GetStat(PlayerIntStats::TotalCardsPlayed), 0);
}

TEST_F(RunSaveTest, AResumedMatchDealsTheSameOfTwoCardsThatLookAlike) {
    StartRun();
    // Aces of spades alike but for a mark, and the marked ones last in the row, as a finished match may leave them.
    for (int ace = 0; ace < 12; ++ace) {
        const Ref<Card> card = Give("AceOfSpades");
        if (ace % 2 == 1) Modify(card, "Heraldic");
    }
    // Iterates over a copy, since sending a card away changes the holder's own list.
    for (const Ref<Card>& card : CardList(game->DeckHolder->Cards()))
        if (card->ToString() == "AceOfSpades (Heraldic)") game->DeckHolder->SendCardTo(game->DiscardHolder, card, true);
    while (game->DiscardHolder->Count() > 0) game->DiscardHolder->SendCardTo(game->DeckHolder, 0, true);
    game->Save(false);
    StartMatch();
    const auto deal = [&] { return Join(" ", match->Hand()->Cards()); };
    const std::string firstDeal = deal();
    // Without an ace in the hand, equal deals would say nothing about telling the marked and plain
    // ones apart.
    ASSERT_THAT(firstDeal, HasSubstr("AceOfSpades"));

    Resume();
    Settle();
    EXPECT_EQ(deal(), firstDeal);
}

TEST_F(RunSaveTest, WritesOnceAFrameAndNeverDuringAMatch) {
    game->Save(false);
    Step();
    EXPECT_EQ(SaveFiles::Read(SaveFiles::Run), "");

    StartRun();
    Witness& files = WatchFiles();
    game->Save(false);
    game->Save(false);
    Step();
    EXPECT_EQ(files.RunWrites, 1);
    // Discards warnings from the saves so far, so that the count below covers just the next save.
    TakeLog(LogLevel::Warning, "Frequent Saving");
    game->Save(false);
    Step();
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Frequent Saving"), 1);

    StartMatch();
    const std::string atStart = SaveFiles::Read(SaveFiles::Run);
    Give("Lender");
    Step(2);
    EXPECT_EQ(SaveFiles::Read(SaveFiles::Run), atStart);
}

TEST_F(RunSaveTest, LeavingForTheMenuKeepsTheRunAndLosingEmptiesIt) {
    StartRun();
    Give("Lender");
    game->ReloadScene();
    Step(3);
    Resume();
    EXPECT_EQ(game->OwnedDeck.size(), 52u);
    EXPECT_EQ(game->JokerHolder->Count(), 1);

    game->OnGameOver();
    Resume();
    // Loading after a lost run finds no data and logs one error, which is how the test sees that
    // the run was emptied.
    EXPECT_EQ(TakeLog(LogLevel::Error, "No Game Data"), 1);
}

TEST_F(RunSaveTest, CrumblingCardsAndWhatTheyImposeAreLeftOut) {
    StartRun();
    game->ShopUI->SellCard(Give("Dyer"));
    game->DestroyCard(Give("Potion"));
    game->DestroyCard(game->OwnedDeck.back());
    game->ShopUI->blessingHolder->AddCard(game->CreateCardForDefinition(Named<CardDefinition>("Favour")));
    game->ShopUI->blessingHolder->Cards()[0]->AquireToCorrectHolder(false, true);
    Step();
    // Precondition of the test: the sold joker is still in its holder one frame later, so the save
    // was made while it was on its way out.
    ASSERT_EQ(game->JokerHolder->Count(), 1);

    Resume();
    // 1 from selling the Dyer and 10 from Favour: the proceeds are kept even though the card that
    // was sold is not.
    EXPECT_EQ(game->Money(), 1 + 10);
    EXPECT_EQ(game->JokerHolder->Count() + game->ConsumableCardHolder->Count(), 0);
    EXPECT_EQ(game->ShopUI->blessingHolder->Count(), 0);
    EXPECT_EQ(game->OwnedDeck.size(), 51u);
    // Dyer turns the twos wild while it is held; with the joker gone, its mark must not have been
    // saved as part of the cards.
    EXPECT_TRUE(std::ranges::none_of(game->OwnedDeck, [](const Ref<Card>& card) { return card->IsWildSuit; }));
}

TEST_F(RunSaveTest, AnOpenPackCostsNothingUntilItIsClosed) {
    // Buys a pack for 4 out of 10 and leaves it open. An ASSERT inside a lambda leaves the lambda
    // alone, so the test itself would run on after a failure here.
    const auto buyPack = [&] {
        game->ShowShop();
        const Ref<Card> pack = game->CreateCardForDefinition(Named<CardDefinition>("Parcel"));
        game->ShopUI->boosterPacksHolder->AddCard(pack);
        game->ShopUI->BuyCard(pack);
        StepSeconds(3);
        ASSERT_TRUE(game->ShopUI->BoosterPackUI->IsShown());
        ASSERT_EQ(game->Money(), 6);
    };
    StartRun();
    game->SetMoney(10);
    game->Save(true);
    buyPack();
    Resume();
    EXPECT_EQ(game->Money(), 10);

    buyPack();
    // Skipping closes the pack, and from then on the purchase counts: the 6 survives the relaunch.
    game->ShopUI->BoosterPackUI->OnSkip();
    StepSeconds(1);
    Resume();
    EXPECT_EQ(game->Money(), 6);
}

TEST_F(RunSaveTest, AWinIsPaidAndCountedExactlyOnceWhereverTheGameStops) {
    StartDungeonRun();
    StartMatch();
    const Witness& files = WatchFiles();
    WinMatch();
    // 5 from Windfall plus 3 for the win.
    ASSERT_TRUE(StepUntil([&] { return game->Money() == 5 + 3; }));
    Step(2);

    int wins = 0;
    // The states are copied because LaunchWith restarts the game, and the witness belongs to the
    // services of the game being replaced.
    for (const Snapshot& state : std::vector(files.States)) {
        LaunchWith(state);
        // Round 1 in the saved run marks a state in which the win has taken hold; each state must
        // be wholly before or wholly after it, with profile and run agreeing.
        const bool won = game->ReadSavedRun().Round == 1;
        wins += won;
        EXPECT_EQ(PlayerDataManager::Profile().GetStat(PlayerIntStats::TotalCardsPlayed), won ? 1 : 0);
        EXPECT_EQ(PlayerDataManager::Profile().DungeonPoints(), won ? 1 : 0) << "even if the run is never resumed";
        // Spends the point, so that a launch which awarded the same win again would be noticed
        // below.
        PlayerDataManager::Profile().SetDungeonPoints(0);
        for (int launch = 0; launch < 2; ++launch) {
            Resume();
            EXPECT_EQ(game->Money(), won ? 5 + 3 : 5);
            EXPECT_EQ(PlayerDataManager::Profile().GetStat(PlayerIntStats::TotalMoneyAccumulated), game->Money());
            EXPECT_EQ(PlayerDataManager::Profile().DungeonPoints(), 0) << "spent points do not come back";
        }
    }
    EXPECT_GE(wins, 3) << "unpaid, half paid and paid";
}

TEST_F(RunSaveTest, AFileThatCannotBeResumedIsKeptAsideAndNotOffered) {
    // An unknown deck, an index past the three matches (0 to 2 are valid), a negative index, and
    // JSON cut off after 300 characters.
    for (const std::string& text : {HandWrittenWith(R"("DeckId":9000)", R"("DeckId":777)"),
                                    HandWrittenWith(R"("BlindSelectIndex":1)", R"("BlindSelectIndex":3)"),
                                    HandWrittenWith(R"("BlindSelectIndex":1)", R"("BlindSelectIndex":-1)"),
                                    std::string(HandWritten.substr(0, 300))}) {
        SaveFiles::Write(SaveFiles::Run, text);
        EXPECT_FALSE(game->ReadSavedRun().IsInGame);
        // The second read finds the file already moved aside, so both reads together log a single
        // error.
        EXPECT_FALSE(game->ReadSavedRun().IsInGame);
        EXPECT_EQ(TakeLog(LogLevel::Error, ""), 1);
        EXPECT_EQ(SaveFiles::Read(SaveFiles::Run + ".damaged"), text);
        FileSystem::Current().Remove(SaveFiles::PathOf(SaveFiles::Run + ".damaged"));
    }
}

TEST_F(RunSaveTest, AnAbsurdHandLevelIsShownWithoutWrapping) {
    // The replaced level is that of criterion 9003, the one at 0. 2147483647 is the largest 32-bit
    // int, so adding one to it for display would overflow.
    SaveFiles::Write(SaveFiles::Run, HandWrittenWith(R"("Level":0)", R"("Level":2147483647)"));
    Resume();
    StartMatch();
    match->Hand()->Cards().at(0)->Movement->Select();
    Step();
    EXPECT_TRUE(std::ranges::any_of(
        Scene::FindAll<Label>(), [](const Ref<Label>& label) { return label->Text().ends_with("Lvl. 2147483647"); }));
}

TEST_F(RunSaveTest, WhatNoLongerExistsIsLeftOutAndTheRunGoesOn) {
    auto data = Json::FromText<GameSaveData>(HandWritten);
    data.Jokers[0].CardDefinitionId = 7777;
    // 9102 does exist, but as the Lender, a joker and not a blessing.
    data.Blessings = {7777, 9102};
    data.AvailableBossBlinds = {7777, 9001};
    data.handCriteria[0].CriteriaId = 7777;
    data.GeneratedMatches[2].BlindId = 7777;
    // Passes the data straight to the game, without going through the file and ReadSavedRun.
    game->LoadGame(data);

    EXPECT_EQ(TakeLog(LogLevel::Error, "CardDefinition with ID 7777 not found."), 1);
    EXPECT_EQ(TakeLog(LogLevel::Error, "Generated Matches not saved. Generating new ones"), 1);
    EXPECT_EQ(TakeLog(LogLevel::Warning, "unknown id"), 5);
    // One unknown blind makes the whole list of matches be generated anew, and the boss match
    // again gets RulesBoss.
    EXPECT_EQ(game->GeneratedMatches.at(2)->blind, Named<Blind>("RulesBoss"));
    EXPECT_TRUE(game->IsInGame());
    EXPECT_EQ(std::tuple(game->OwnedDeck.size(), game->handCriteria.size()), std::tuple(1u, 1u));
}

} // namespace
