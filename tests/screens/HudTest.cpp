/*
 * Changes the run or the match directly, steps some frames and reads back what the display shows:
 * texts, bar fills, markers and places on the screen. A second group of tests chooses cards by
 * touch and checks the Use and Sell buttons that lie over them, where a tap must put the card down
 * and only a hold may act. The stepping between change and check is part of each test, since
 * layout needs a few frames and animations need seconds.
 */
#include <limits>

#include "cards/Card.h"
#include "cards/definitions/Suit.h"
#include "engine/platform/Screen.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerDriver.h"
#include "presentation/cards/CardMovement.h"

#include "support/game/RulesTest.h"

namespace {

class HudTest : public RulesTest {
protected:
    static std::string TextAt(std::string_view path) { return At<Label>(path)->Text(); }

    /// "#" for a full marker and "." for an empty one.
    std::string PlayPips() {
        // The markers are read only after two frames, so callers can set the plays and compare the
        // result at once.
        Step(2);
        std::string pips;
        for (const Transform* pip : At<Transform>("PlayPips")->Children())
            pips += pip->Find("Fill")->GetEntity()->ActiveSelf() ? '#' : '.';
        return pips;
    }
};

TEST_F(HudTest, LabelsFollowTheRun) {
    StartMatch();
    // Rounds are counted from zero and shown from one, so 4 reads as 5.
    game->Round = 4;
    game->SetMoney(-3);
    game->SetHealth(35);
    Step();
    EXPECT_EQ(TextAt("RunPlate/Round"), "5");
    EXPECT_EQ(TextAt("RunPlate/Money"), "-$3");
    EXPECT_EQ(TextAt("HeroPlate/Caption"), "35 / 100");
    EXPECT_EQ(TextAt("EnemyPlate/FighterName"), "Dummy");
}

TEST_F(HudTest, RowsWithManyPlacesOverlapTheirCardsRatherThanRunIntoTheButtons) {
    StartMatch();
    const float buttons = At<RectTransform>("InfoButton")->WorldBounds().Min.x;
    const auto end = [] { return At<RectTransform>("OwnedConsumables")->WorldBounds().Max.x; };
    // In units of the screen, between neighbouring places of a row.
    const auto closest = [](std::string_view row) {
        // A row with fewer than two places would return this largest value and pass any lower
        // bound. The rows below have at least two.
        float closest = std::numeric_limits<float>::max();
        const std::vector<Transform*> places = At<Transform>(Format("{0}/Slots", row))->Children();
        for (std::size_t i = 1; i < places.size(); ++i)
            closest = std::min(closest, (places[i]->Position().x - places[i - 1]->Position().x) * 100);
        return closest;
    };
    struct Places {
        int jokers;
        int consumables;
        // Whether neighbouring places must still lie at least 120 units apart. With 9 and 4 places
        // there is no room for that, and the rows only have to stay between the plate and the
        // buttons.
        bool fingertipEach;
    };
    for (const auto& [jokers, consumables, fingertipEach] :
         {Places{5, 2, true}, {6, 3, true}, {7, 3, true}, {9, 4, false}}) {
        SCOPED_TRACE(Format("{0} and {1}", jokers, consumables));
        game->JokerHolder->SetMaxCardsBase(jokers);
        game->ConsumableCardHolder->SetMaxCardsBase(consumables);
        Step(2);
        EXPECT_LT(end(), buttons);
        EXPECT_GT(At<RectTransform>("OwnedJokers")->WorldBounds().Min.x,
                  At<RectTransform>("RunPlate")->WorldBounds().Max.x);
        if (fingertipEach) {
            EXPECT_GE(closest("OwnedJokers"), 120);
            EXPECT_GE(closest("OwnedConsumables"), 120);
        }
    }
}

// Three spells leave a chosen one's Use and Sell nowhere but over the whole of it, where the finger that comes to put
// it down lands: a tap anywhere on it puts it down and uses or sells nothing, and only a hold on a button does what it
// says.
TEST_F(HudTest, AChosenSpellUnderItsOwnButtonsIsPutDownByATapAndUsedByAHold) {
    StartMatchWith("Tonic: !HealthPotionDefinition {Id: 9150, HealAmount: 5}");
    game->ConsumableCardHolder->SetMaxCardsBase(3);
    const CardList spells{Give("Tonic"), Give("Tonic"), Give("Tonic")};
    // Well below full health, so that a potion used by mistake or on purpose could add its 5.
    game->SetHealth(50);
    for (const Vec2& size : {Vec2(1600, 720), Vec2(1920, 1080), Vec2(1024, 768)}) {
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        Screen::Resize(size);
        StepSeconds(1);
        for (const Ref<Card>& spell : spells) {
            CardMovement& chosen = *spell->Movement;
            Tap(spell->GetEntity());
            StepSeconds(0.5);
            const bool over = chosen.ActionsOverCard();
            // Only the squarer screen leaves room above the row, where they rise and leave the middle of the card free.
            EXPECT_EQ(over, size != Vec2(1024, 768)) << "spell " << spell->CurrentHolderIndex;
            // The middle of the card is always tried, and the two buttons only where they cover
            // it. The list is made while the card is chosen, because only then can the buttons'
            // position be asked for.
            std::vector<Ref<Entity>> aims{spell->GetEntity()};
            if (over) aims.insert(aims.end(), {chosen.UseButton->GetEntity(), chosen.SellButton->GetEntity()});
            // Puts the card down again, so that each aim below starts with a fresh choice.
            chosen.Deselect();
            StepSeconds(0.5);
            for (const Ref<Entity>& aim : aims) {
                const std::string where = Format("{0} of spell {1}", aim->Path(), spell->CurrentHolderIndex);
                Tap(spell->GetEntity());
                StepSeconds(0.5);
                ASSERT_TRUE(chosen.selected);
                // Both buttons must be able to act, or a tap that does nothing would prove
                // nothing.
                ASSERT_TRUE(chosen.UseButton->IsUsable() && chosen.SellButton->IsUsable());
                finger.Press(PointerDriver::CenterOf(aim));
                finger.Release();
                // Long enough for a use or a sale to finish, so that a wrong one would show in the
                // count.
                StepSeconds(3);
                ASSERT_EQ(game->ConsumableCardHolder->Count(), 3) << "a tap on " << where << " used or sold it";
                EXPECT_FALSE(chosen.selected) << where;
            }
        }
    }
    // Back to a screen where the buttons cover the card, as the hold has to be tried in that
    // position.
    Screen::Resize({1600, 720});
    StepSeconds(1);
    Tap(spells[1]->GetEntity());
    StepSeconds(0.5);
    ASSERT_TRUE(spells[1]->Movement->ActionsOverCard());
    Hold(spells[1]->Movement->UseButton->GetEntity(), 0.5);
    StepSeconds(3);
    EXPECT_EQ(game->ConsumableCardHolder->Count(), 2);
    EXPECT_EQ(game->Health, 55);
}

// Over their card the buttons tell a tap from a hold by the card's own measure, however slowly the frames come: what
// the card takes for a tap puts it down, and what it takes for a hold does what the button says.
TEST_F(HudTest, AButtonOverItsCardTellsATapFromAHoldAsTheCardDoes) {
    StartMatchWith("Tonic: !HealthPotionDefinition {Id: 9150, HealAmount: 5}");
    game->ConsumableCardHolder->SetMaxCardsBase(3);
    game->SetHealth(20);
    Screen::Resize({1600, 720});
    struct Case {
        double frameSeconds;
        int frames;
        bool taps;
    };
    // Twelve frames of FrameTime are a tap and thirteen a hold. The number of frames alone does
    // not decide, since ten of 0.1 seconds already make a hold, while three of 0.3 seconds, 0.9 in
    // all, are still a tap.
    for (const Case c : {Case{FrameTime, 12, true}, {FrameTime, 13, false}, {0.3, 3, true}, {0.1, 10, false}}) {
        SCOPED_TRACE(testing::Message() << c.frames << " frames of " << c.frameSeconds << " s");
        while (game->ConsumableCardHolder->Count() < 3) Give("Tonic");
        StepSeconds(1);
        // The middle one of three, looked up anew in each round because a hold uses its spell up
        // and the row is then refilled.
        const Ref<Card> spell = *std::next(game->ConsumableCardHolder->begin());
        Tap(spell->GetEntity());
        StepSeconds(0.5);
        ASSERT_TRUE(spell->Movement->ActionsOverCard());
        // Taken in each round, since holds add up: the four rounds start at 20, 20, 25 and 25.
        const int health = game->Health;
        // A finger of its own, whose frames last as long as the case says.
        PointerDriver slow{[&] { app->Step(c.frameSeconds); }};
        slow.Press(PointerDriver::CenterOf(spell->Movement->UseButton->GetEntity()));
        // Starts at 1 because the press counts as the first frame.
        for (int frame = 1; frame < c.frames; ++frame) app->Step(c.frameSeconds);
        slow.Release();
        StepSeconds(3);
        EXPECT_EQ(game->Health, c.taps ? health : health + 5);
        // Asked only after a tap, because a hold has used the card up.
        if (c.taps) EXPECT_FALSE(spell->Movement->selected);
    }
}

// A greyed button over the card takes no hold, and a tap on it puts the card down as a tap on a lit one does.
TEST_F(HudTest, ATapOnAGreyedButtonOverItsCardPutsTheCardDown) {
    StartMatchWith("Tonic: !HealthPotionDefinition {Id: 9150, HealAmount: 5}");
    game->ConsumableCardHolder->SetMaxCardsBase(3);
    // The test is in a match and not in a shop, so this greys the Sell button and leaves the card
    // itself selectable.
    game->RequireInShopToSell = true;
    const CardList spells{Give("Tonic"), Give("Tonic"), Give("Tonic")};
    Screen::Resize({1600, 720});
    StepSeconds(1);
    CardMovement& chosen = *spells[1]->Movement;
    Tap(spells[1]->GetEntity());
    StepSeconds(0.5);
    ASSERT_TRUE(chosen.ActionsOverCard());
    ASSERT_FALSE(chosen.SellButton->IsUsable());
    finger.Press(PointerDriver::CenterOf(chosen.SellButton->GetEntity()));
    finger.Release();
    StepSeconds(0.5);
    EXPECT_FALSE(chosen.selected);
    EXPECT_EQ(game->ConsumableCardHolder->Count(), 3);
    // Once it may sell again, the button takes its own touch once more.
    game->RequireInShopToSell = false;
    // The card is chosen again because the tap above put it down, and the buttons belong to a
    // chosen card.
    Tap(spells[1]->GetEntity());
    StepSeconds(0.5);
    EXPECT_TRUE(PointerDriver::CanTouch(chosen.SellButton->GetEntity()));
}

// A crowded row stands its counter on its last place, where the buttons of the card chosen there are drawn as well.
TEST_F(HudTest, ACounterOnItsRowGivesWayToTheButtonsOfTheCardChosenThere) {
    StartMatchWith("Plain: !JokerDefinition {Id: 9100, Data: {BaseCost: 4}}\n");
    game->JokerHolder->SetMaxCardsBase(9);
    CardList jokers;
    for (int i = 0; i < 9; ++i) jokers.push_back(Give("Plain"));
    Step(2);
    const Ref<Label> counter = game->JokerHolder->CapacityText;
    const auto overlap = [](const Rect& one, const Rect& other) {
        // Strict comparisons, so rectangles that merely share an edge do not overlap.
        return one.Min.x < other.Max.x && other.Min.x < one.Max.x && one.Min.y < other.Max.y && other.Min.y < one.Max.y;
    };
    const auto covers = [&](const Ref<Card>& card) {
        const Ref<Button>& sell = card->Movement->SellButton;
        // A hidden counter or a hidden button covers nothing, so the counter may give way by
        // disappearing as well as by moving.
        return counter->IsActiveAndEnabled() && sell->GetEntity()->ActiveInHierarchy() &&
               overlap(sell->GetEntity()->GetRectTransform()->WorldBounds(),
                       counter->GetRectTransform()->WorldBounds());
    };
    // Makes sure the row is crowded enough to have the counter on its last card. Otherwise the
    // check after Select would pass without testing anything.
    ASSERT_TRUE(overlap(counter->GetRectTransform()->WorldBounds(),
                        jokers.back()->Movement->GetEntity()->GetRectTransform()->WorldBounds()));
    jokers.back()->Movement->Select();
    Step(2);
    EXPECT_FALSE(covers(jokers.back()));
    jokers.back()->Movement->Deselect();
    Step(2);
    // The counter must return once the card is put down, or giving way would lose it for good.
    EXPECT_TRUE(counter->IsActiveAndEnabled());
}

TEST_F(HudTest, TheAnteIsShownOutOfTheLastUntilPlayGoesBeyondIt) {
    StartRun();
    game->GameOverAnte = 5;
    // The ante is counted from zero but its limit is not, so 4 with a limit of 5 reads "5 / 5". At
    // 5 play is beyond the last ante and the limit is dropped.
    game->Ante = 4;
    Step();
    EXPECT_EQ(TextAt("RunPlate/Ante"), "5<color=muted> / 5</color>");
    game->Ante = 5;
    Step();
    EXPECT_EQ(TextAt("RunPlate/Ante"), "6");
}

TEST_F(HudTest, TheHandIsNamedOnlyWhileCardsAreSelectedOrScoring) {
    StartMatch();
    const auto isNamed = [this] {
        Step(2);
        return Scene::FindByPath("ScorePlate/HandName")->ActiveInHierarchy();
    };
    SetHand("5C 5H");
    EXPECT_FALSE(isNamed());
    Select("5C 5H");
    EXPECT_TRUE(isNamed());
    match->PlaySelectedCards();
    // The cards have left the selection for scoring by now, and the name has to stay until Settle
    // has let that finish.
    EXPECT_TRUE(isNamed());
    Settle();
    EXPECT_FALSE(isNamed());
}

TEST_F(HudTest, HealthDropsAtOnceAndItsTrailEasesAfterIt) {
    StartMatch();
    const Ref<Image> trail = At<Image>("HeroPlate/Trail");
    game->SetHealth(60);
    // Health below zero must leave the bar at exactly 0 and not give it a negative fill.
    match->enemyCurrentHealth = -50;
    Step(2);
    EXPECT_FLOAT_EQ(At<Image>("HeroPlate/Fill")->FillAmount(), 0.6f);
    EXPECT_EQ(At<Image>("EnemyPlate/Fill")->FillAmount(), 0);
    // After two frames the trail has hardly left its full width, while the bar itself already
    // stands at 60 of 100.
    EXPECT_GT(trail->FillAmount(), 0.9f);
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(trail->FillAmount(), 0.6f);
}

TEST_F(HudTest, MarkersEmptyRefillAndGrowUpToALimit) {
    StartMatch();
    match->SetPlaysLeft(1);
    // Three markers is the usual number, so spent plays leave empty ones instead of removing them.
    // A fourth play adds a marker in another colour.
    EXPECT_EQ(PlayPips(), "#..");
    match->SetPlaysLeft(3);
    EXPECT_EQ(PlayPips(), "###");
    match->SetPlaysLeft(4);
    EXPECT_EQ(PlayPips(), "####");
    const auto pips = At<Transform>("PlayPips")->Children();
    EXPECT_NE(pips[3]->GetComponent<Image>()->GetColor(), pips[2]->GetComponent<Image>()->GetColor());

    match->SetPlaysLeft(150);
    // Markers stop at 100, and the plays beyond that are reported by one warning.
    EXPECT_EQ(PlayPips().size(), 100u);
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Creating an excessive number of action trackers: 150"), 1);
}

TEST_F(HudTest, EachBlowThrowsUpItsNumberWhichThenGoesAway) {
    StartMatch();
    match->SetPlaysLeft(1);
    match->suitMultipliers = {{Named<Suit>("Clubs"), 2}};
    SetHand("5C");
    Select("5C");
    match->PlaySelectedCards();
    // The order matters: each number is awaited until it appears and then until it is gone, and
    // the enemy is struck before the hero.
    for (const auto& [place, number] : {std::pair("OverEnemy", "30"), std::pair("OverHero", "20")}) {
        const Ref<Transform> spawner = At<Transform>(place);
        ASSERT_TRUE(StepUntil([&] { return spawner->ChildCount() == 1; }));
        EXPECT_EQ(spawner->GetComponentInChildren<Label>()->Text(), number);
        EXPECT_TRUE(StepUntil([&] { return spawner->ChildCount() == 0; }, 3));
    }
}

TEST_F(HudTest, TheGameOverScreenSumsUpTheRun) {
    StartMatch();
    game->BaseScore = 1000;
    PlayHand("5C 5H");
    // With one health and no plays left, the next blow on the hero ends the run.
    game->SetHealth(1);
    match->SetPlaysLeft(0);
    ASSERT_TRUE(StepUntil([] { return CanTap("GameOver/NewRun"); }));
    EXPECT_EQ(TextAt("GameOver/Favourite/Value"), "Pair");
    EXPECT_EQ(TextAt("GameOver/CardsPlayed/Value"), "2");
    EXPECT_EQ(TextAt("GameOver/JokersHeld/Value"), "0/5");
    // The enemy began with 1,000,000 and lost the 2,060 of the only hand, which leaves 997,940 and
    // a bar filled to 0.99794.
    EXPECT_EQ(TextAt("GameOver/Victor/Left"), "997,940");
    EXPECT_FLOAT_EQ(At<Image>("GameOver/Victor/Fill")->FillAmount(), 0.99794f);
    EXPECT_EQ(TextAt("GameOver/BestHit/Value"), "2,060");
    // The only hand of the run is also the best one on record, so both lines show the same number.
    EXPECT_EQ(TextAt("GameOver/BestHitEver/Value"), "2,060");
}

} // namespace
