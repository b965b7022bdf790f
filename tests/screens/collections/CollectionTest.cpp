/*
 * Taps through the collection screen of a launched game and checks its paging, its text on each
 * card, its shelves and its reading hint. The fixture launches with a few extra jokers, opens the
 * screen from the title and keeps the card pages in `cards`, which two tests refill through
 * `ShowCards` to work on a known list. The static readers look their objects up by path on each
 * call, so they also serve after a relaunch, whereas `cards` is fetched once, in the constructor.
 */
#include "cards/Card.h"
#include "cards/definitions/CardDefinition.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "engine/text/Label.h"
#include "screens/collections/JokerCollection.h"
#include "support/game/GameTest.h"

namespace {

class CollectionTest : public GameTest {
protected:
    CollectionTest() {
        Launch(R"(
Known: !JokerDefinition {Id: 9100, oldName: Known, oldDescription: Seen before.}
Unseen: !JokerDefinition {Id: 9101, oldName: Unseen}
Earned: !JokerDefinition {Id: 9102, oldName: Earned}
Secret: !JokerDefinition {Id: 9103, oldName: Secret}
ByWinning: !WinGameUnlock {Id: 9100, CardToUnlock: Earned, UnlockDescription: byWinning}
BySecret: !WinGameUnlock {Id: 9101, CardToUnlock: Secret, UnlockDescription: byWinning, UnlockHidden: true}
Words: !StringTable {byWinning: Win.})");
        Tap("TitleScreen/Collection");
        StepSeconds(1);
        cards = At<JokerCollection>("CardPages");
    }

    static Ref<CardDefinition> Named(std::string_view name) { return Resources::Load<CardDefinition>(name); }
    static std::string Page() { return At<Label>("CardPages/PageCount")->Text(); }
    static std::string Details(const std::string& pages) {
        return At<Label>(pages + "/Details/Name")->Text() + ": " + At<Label>(pages + "/Details/Description")->Text();
    }
    static const CardList& Shown() { return At<HorizontalCardHolder>("CardPages/Page")->Cards(); }
    void Reopen() {
        Tap("CollectionScreen/Back");
        StepSeconds(1);
        Tap("TitleScreen/Collection");
        StepSeconds(1);
    }

    Ref<JokerCollection> cards;
};

TEST_F(CollectionTest, PagingWrapsAndDoesNothingWithoutPages) {
    // A page holds 15 cards, so 16 copies of one card fill the first and leave one for the second.
    // Copies count separately. Stepping back from page 1 wraps to 2, and stepping on from 2 wraps
    // to 1.
    cards->ShowCards(std::vector(16, Named("Known")));
    EXPECT_EQ(Page(), "1/2");
    Tap("CardPages/PreviousPage");
    EXPECT_EQ(Page(), "2/2");
    EXPECT_EQ(Shown().size(), 1u);
    Tap("CardPages/NextPage");
    EXPECT_EQ(Shown().size(), 15u);

    // Without cards there are no pages to wrap around, so the tap leaves the page number at 1 of
    // 0.
    cards->ShowCards({});
    Tap("CardPages/NextPage");
    EXPECT_EQ(Page(), "1/0");
}

TEST_F(CollectionTest, ACardTellsOnlyWhatThePlayerMayKnow) {
    // One card for each state: discovered, open but not found, locked with its condition told, and
    // locked with `UnlockHidden`, which replaces the condition by a fixed sentence.
    Named("Known")->Discover();
    cards->ShowCards({Named("Known"), Named("Unseen"), Named("Earned"), Named("Secret")});
    const std::string expected[] = {"Known: Seen before.",
                                    "Not yet found: Come by it in a run, and it will be written here.", "Locked: Win.",
                                    "Locked: How to earn this is a secret."};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        Tap(Shown()[i]->GetEntity());
        EXPECT_EQ(Details("CardPages"), expected[i]);
        // The count stays at one through all four taps, so choosing a card must also release the
        // one chosen before.
        EXPECT_EQ(At<HorizontalCardHolder>("CardPages/Page")->GetSelectedCards().size(), 1u);
    }
}

TEST_F(CollectionTest, AListOpensOnItsFirstEntryAndTheScreenOnItsFirstShelf) {
    EXPECT_FALSE(CanTap("JokerShelf"));
    Tap("DeckShelf");
    EXPECT_THAT(Details("EntryPages"), testing::StartsWith("The Lamplighter: "));
    EXPECT_TRUE(Shown().empty());
    // The shelf on show is locked, and the one left is open again.
    EXPECT_FALSE(CanTap("DeckShelf"));
    EXPECT_TRUE(CanTap("JokerShelf"));

    // The deck shelf was the last one open. Coming back must show a full first page of 15 jokers
    // instead.
    Tap("CollectionScreen/Back");
    StepSeconds(1);
    Tap("TitleScreen/Collection");
    StepSeconds(1);
    EXPECT_EQ(Shown().size(), 15u);
}

TEST_F(CollectionTest, ThePanelBesideTheCardsNamesTheirShelfUntilOneIsRead) {
    // The shelf's name stands in for a card's name with no description, hence nothing after the
    // colon.
    EXPECT_EQ(Details("CardPages"), "Jokers: ");
    Tap("SpellShelf");
    EXPECT_EQ(Details("CardPages"), "Spells: ");
    Tap(Shown().front()->GetEntity());
    EXPECT_THAT(Details("CardPages"), testing::Not(testing::StartsWith("Spells: ")));
    // A list of entries opens on its first entry, which the shelf's name does not cover.
    Tap("GambitShelf");
    EXPECT_THAT(Details("EntryPages"), testing::Not(testing::StartsWith("Gambits: ")));
    Tap("SupplyShelf");
    EXPECT_EQ(Details("CardPages"), "Supplies: ");
}

TEST_F(CollectionTest, TheHintOnReadingACardIsShownOnTheFirstThreeVisitsEvenOverSeveralLaunches) {
    const auto hintShown = [] { return Scene::FindByPath("CardPages/Hint")->ActiveInHierarchy(); };
    // The constructor has already made the first visit. `Reopen` makes the second and the launch
    // after it the third, so the count has to outlast the process. The fourth visit and the fifth,
    // after another launch, go without the hint.
    EXPECT_TRUE(hintShown());
    Reopen();
    EXPECT_TRUE(hintShown());
    Relaunch();
    Tap("TitleScreen/Collection");
    StepSeconds(1);
    EXPECT_TRUE(hintShown()) << "the third visit";
    Reopen();
    EXPECT_FALSE(hintShown());
    Relaunch();
    Tap("TitleScreen/Collection");
    StepSeconds(1);
    EXPECT_FALSE(hintShown());
}

} // namespace
