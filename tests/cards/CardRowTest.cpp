/*
 * Tests how rows of cards limit, sort, shuffle, exchange and select their cards. Each test calls
 * Start before it uses the game, fills rows from short card codes or gives single cards, steps
 * frames where the result needs time, and compares the row's order, score or selection.
 */
#include "CardsTest.h"
#include "engine/text/Label.h"

namespace {

class CardRowTest : public CardsTest {
protected:
    Ref<HorizontalCardHolder> Fill(const Ref<HorizontalCardHolder>& row, const std::string& codes) {
        for (const Ref<Card>& card : Make(codes)) row->AddCard(card);
        return row;
    }
};

TEST_F(CardRowTest, TheLimitFollowsTheModifiersOfTheCardsInTheRow) {
    Start();
    HorizontalCardHolder& row = *game->JokerHolder;
    row.SetMaxCardsBase(1);
    const Ref<Card> first = Give("TestJoker");
    const Ref<Card> second = game->CreateCardForDefinition(first->CardDefinition());
    EXPECT_FALSE(row.CanAddCard(second));
    // The row is full at its base of 1, yet the card's own modifier counts towards the limit
    // before the card is in the row.
    Modify(second, "TestRoomy");
    EXPECT_TRUE(row.CanAddCard(second));

    row.AddCard(second);
    // Base 1 plus one place from each of the two modifiers makes 3, with two cards in the row.
    Modify(first, "TestRoomy");
    EXPECT_EQ(row.CapacityText->Text(), "2/3");
    second->RemoveModifier(Named<CardModifier>("TestRoomy"));
    EXPECT_EQ(row.CardLimit(), 2);
    // The destroyed card takes its extra place along, which leaves base 1, and the other card
    // moves up to index 0.
    Destroy(first->GetEntity());
    Step();
    EXPECT_EQ(row.CapacityText->Text(), "1/1");
    EXPECT_EQ(second->CurrentHolderIndex, 0);
}

TEST_F(CardRowTest, SortsAndKeepsSortingWhatComesIn) {
    Start();
    const auto row = Fill(game->PlayerHandHolder, "9S 3H* KC 4S 2D# 7C");
    // Suits are expected as diamonds, clubs, spades, hearts, with ranks rising inside each.
    row->SortSuit();
    EXPECT_EQ(Codes(row->Cards()), "2D# 7C KC 4S 9S 3H*");
    row->SortRank();
    // No sort call follows: the row has to keep to SortRank and place 8D between 7C and 9S by
    // itself.
    row->AddCard(Make("8D")[0]);
    Step(3);
    EXPECT_EQ(Codes(row->Cards()), "2D# 3H* 4S 7C 8D 9S KC");
    for (int i = 0; i < row->Count(); ++i)
        EXPECT_NEAR(row->Cards()[i]->GetTransform()->Position().x, row->Slots[i]->Position().x, 0.001);
}

TEST_F(CardRowTest, AShuffleDependsOnTheSeedAloneAndOutlastsFramesAndNewCards) {
    Start();
    const auto first = Fill(game->PlayerHandHolder, "2C 3C 4C 5C 6C 7C 8C");
    // The same seven cards in another order, so equal results show that the order before a shuffle
    // has no influence.
    const auto second = Fill(game->ScoringHolder, "8C 4C 2C 7C 3C 6C 5C");
    Random::SeedAll(5);
    first->Shuffle();
    const std::string shuffled = Codes(first->Cards());
    EXPECT_NE(shuffled, "2C 3C 4C 5C 6C 7C 8C");

    Step(3);
    // Seeded again only after the frames, so that the second shuffle starts from the same random
    // state as the first.
    Random::SeedAll(5);
    second->Shuffle();
    // A card added after the shuffle is expected at the end, with the shuffled order untouched.
    second->AddCard(Make("AS")[0]);
    Step(3);
    EXPECT_EQ(Codes(second->Cards()), shuffled + " AS");
}

TEST_F(CardRowTest, TakingACardFromAnotherRowMovesAndDeselectsIt) {
    Start();
    const auto from = Fill(game->PlayerHandHolder, "2C 3C 4C");
    const auto to = Fill(game->ScoringHolder, "AS");
    const Ref<Card> card = from->Cards()[0];
    card->Movement->Select();
    to->AddCard(card);
    EXPECT_FALSE(card->Movement->selected);

    // Two cards are left, so both -1 and 2 are out of range and must change nothing.
    from->RemoveCardAtIndex(-1);
    from->RemoveCardAtIndex(2);
    EXPECT_EQ(Codes(from->Cards()), "3C 4C");
    // Called with true, it is expected to append 3C 4C back to front, behind the 2C moved earlier.
    from->SendAllCardsTo(to, true);
    EXPECT_EQ(Codes(to->Cards()), "AS 2C 4C 3C");
    EXPECT_TRUE(from->Slots.empty());
}

TEST_F(CardRowTest, CardsHearOfNeighboursThatComeAndGo) {
    Start(R"(
Mirror: !JokerDefinition {Id: 9110, ScoringModification: !CopyJokerScoringModification {}}
Rich: !JokerDefinition {Id: 9111, ScoringModification: !PerCardThatMeetsCriteria {ScoreIncrease: {baseValue: 1}}})");
    // Mirror comes first, with no neighbour to copy, so its score has to follow Rich's arrival and
    // drop to 0 once Rich is destroyed.
    const Ref<Card> mirror = Give("Mirror");
    const Ref<Card> rich = Give("Rich");
    StepSeconds(2);
    EXPECT_EQ(mirror->TotalScore(), 52);
    game->DestroyCard(rich);
    StepSeconds(4);
    EXPECT_EQ(mirror->TotalScore(), 0);
}

// Each selected spell floats its own Use and Sell, so two would lie on top of each other.
TEST_F(CardRowTest, OneSpellIsSelectedAtATimeAndATapOnNothingPutsTheOwnCardsDown) {
    Start("Tonic: !HealthPotionDefinition {Id: 9150, HealAmount: 5}");
    const Ref<Card> joker = Give("TestJoker");
    const Ref<Card> first = Give("Tonic");
    const Ref<Card> second = Give("Tonic");
    StepSeconds(2);
    // The order matters: selecting the second spell must put down the first but leave the joker
    // selected.
    for (const Ref<Card>& card : {joker, first, second}) card->Movement->Select();
    EXPECT_FALSE(first->Movement->selected);
    EXPECT_TRUE(second->Movement->selected);
    EXPECT_TRUE(joker->Movement->selected);

    Tap(Scene::FindByPath("Stage/EmptySpace"));
    for (const Ref<Card>& card : {joker, first, second}) EXPECT_FALSE(card->Movement->selected);
}

} // namespace
