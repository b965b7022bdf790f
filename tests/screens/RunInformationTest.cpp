/*
 * Checks that the screens a player opens during a run report its state correctly and do not alter
 * it. The info screen shows hand levels, the blinds of the ante, blessings and waiting abilities;
 * the two deck viewers show which cards are still in the draw pile. Tests change the game object
 * first, then open or refresh a screen and read its labels and active flags by scene path.
 */
#include "cards/blinds/Ability.h"
#include "cards/definitions/BlessingDefinition.h"
#include "cards/hands/HandCriteria.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "presentation/cards/CardVisual.h"
#include "screens/decks/DeckDisplayScreen.h"
#include "screens/decks/PopUpDeckScreen.h"
#include "screens/info/AbilityDisplay.h"
#include "screens/info/ActiveBlessingsInfo.h"
#include "screens/info/CriteriaUIUpdater.h"
#include "support/game/RulesTest.h"

class RunInformationTest : public RulesTest {
protected:
    // Closes the screen before tapping the button, so a test can call this again after changing
    // the run and see the screen opened afresh. The waits leave time for closing and opening.
    void OpenInfo() {
        Scene::FindByPath("InfoScreen")->SetActive(false);
        StepSeconds(0.5);
        Tap("RunHud/InfoButton");
        StepSeconds(0.5);
    }
    // Counts an entity as hidden when a parent is inactive too. The path must exist even for
    // something expected to be hidden, because the result is dereferenced unchecked.
    static bool IsShown(std::string_view path) { return Scene::FindByPath(path)->ActiveInHierarchy(); }
    static std::string TextAt(std::string_view path) { return At<Label>(path)->Text(); }
};

TEST_F(RunInformationTest, TheHandTableShowsLevelsAndRevealsAHandOnceItIsPlayed) {
    StartRun();
    const Ref<HandCriteria> pair = Named<HandCriteria>("RulesPair");
    At<CriteriaUIEntry>("HandTable/Pair")->HandCriteria = pair;
    // A minimum of 1 keeps the row hidden while the hand has been played 0 times.
    At<CriteriaUIEntry>("HandTable/Pair")->MinHandCount = 1;
    OpenInfo();
    EXPECT_FALSE(IsShown("HandTable/Pair"));

    game->LevelUpHand(pair, 2);
    game->Stats().PlayHand(pair);
    OpenInfo();
    EXPECT_TRUE(IsShown("HandTable/Pair"));
    // Two levels on top of the first make 3, and the single PlayHand call makes the played count
    // 1.
    for (const auto& [label, text] : {std::pair{"Level", "3"}, {"Score", "40"}, {"Multiplier", "4"}, {"Played", "1"}})
        EXPECT_EQ(TextAt(std::string("HandTable/Pair/") + label), text);
}

TEST_F(RunInformationTest, ASkippedBlindIsNotShownAsDefeated) {
    StartRun();
    game->SkipBlind();
    // The index starts at 0, so 2 makes the third blind current. The second then counts as beaten,
    // while the first lies behind too but was skipped.
    game->BlindSelectIndex = 2;
    OpenInfo();
    EXPECT_FALSE(IsShown("AnteBlinds/First/Beaten"));
    EXPECT_TRUE(IsShown("AnteBlinds/Second/Beaten"));
    EXPECT_FALSE(IsShown("AnteBlinds/Second/Rim"));
    EXPECT_TRUE(IsShown("AnteBlinds/Third/Rim"));
    EXPECT_EQ(TextAt("AnteBlinds/Third/Health/Value"), "1000000");
}

TEST_F(RunInformationTest, ListsUpgradedBlessingsOnceAndOnlyTheAbilitiesThatStillWait) {
    StartRun(R"(
Boon: !BlessingDefinition {Id: 9100}
BetterBoon: !BlessingDefinition {Id: 9101, Prerequisite: Boon}
Spent: !Ability {Id: 9100}
Waiting: !Ability {Id: 9101}
)");
    Give("Boon");
    Give("BetterBoon");
    game->ActiveAbilities = {Named<Ability>("Spent"), Named<Ability>("Waiting")};
    OpenInfo();
    // BetterBoon names Boon as its prerequisite, so owning both gives one entry, the upgraded one.
    const auto blessings = At<ActiveBlessingsInfo>("InfoScreen/Blessings")->ListPanel.SpawnedEntries;
    ASSERT_EQ(blessings.size(), 1u);
    EXPECT_EQ(blessings[0]->Blessing()->ObjectName(), "BetterBoon");

    // The ability is removed while the screen is open, so the icons must follow the run without a
    // reopening.
    game->ActiveAbilities.erase(game->ActiveAbilities.begin());
    Step();
    const auto icons = Scene::FindByPath("InfoScreen/Abilities")->GetComponentsInChildren<AbilityDisplay>();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->Ability()->ObjectName(), "Waiting");
}

TEST_F(RunInformationTest, TheDeckViewersCountOnlyTheDrawPileAndLeaveTheRunAlone) {
    StartMatch();
    const CardList hand = SetHand("AS AH AD AC 2S");
    game->ViewDeck();
    // A second call must neither double the rows nor add the displayed cards to the owned deck.
    game->ViewDeck();
    Step(2);
    EXPECT_EQ(game->OwnedDeck.size(), 52u);
    const CardList& spades = At<HorizontalCardHolder>("DeckViewer/Spades/Row")->Cards();
    ASSERT_EQ(spades.size(), 13u);
    // The row keeps all 13 spades. A card that has left the draw pile is drawn at half brightness,
    // one still in it at full.
    EXPECT_EQ(spades[0]->Visual->FrontImage->GetColor().r, 0.5f);
    EXPECT_EQ(spades[1]->Visual->FrontImage->GetColor().r, 1.0f);

    At<PopUpDeckScreen>("DeckPeek")->RefreshFromCurrentDeck();
    // The hand holds the four aces and the two of spades: spades 13 - 2 = 11, hearts 13 - 1 = 12,
    // aces 4 - 4 = 0, twos 4 - 1 = 3.
    for (const std::string viewer : {"DeckViewer/", "DeckPeek/"})
        for (const auto& [label, count] : {std::pair{"Spades", "11"}, {"Hearts", "12"}, {"Aces", "0"}, {"Twos", "3"}})
            EXPECT_EQ(TextAt(viewer + label + "/Count"), count) << viewer << label;
    EXPECT_EQ(At<Image>("DeckPeek/Spades/Two")->GetSprite()->ObjectName(), "shop/card-gone");
    EXPECT_EQ(At<Image>("DeckPeek/Hearts/Two")->GetSprite()->ObjectName(), "shop/card-present");

    hand[1]->SendTo(match->Deck(), true);
    hand[4]->SendTo(match->Deck(), true);
    // Three cards are passed, but the ace of spades is still in hand and is not counted. The two
    // of spades and the ace of hearts remain, with the ace listed as rank 14.
    game->DeckDisplayScreen->Show({hand[4], hand[0], hand[1]});
    EXPECT_EQ(TextAt("DeckViewer/Summary"), "Suits:\nSpades: 1\nHearts: 1\n\nRanks:\n2: 1\n14: 1");
}
