#include "engine/core/Random.h"
#include "support/game/RulesTest.h"

namespace {

/// Plays the shipped game by touch alone. Only the fighters' health is meddled with, to decide who wins.
class WholeRunTest : public GameTest {
protected:
    static Ref<GameManager> Game() { return Scene::Find<GameManager>(); }

    /// Waits for a control with that path to take touches; the three blinds each have their own.
    void Press(std::string_view screen, std::string_view control) {
        Ref<Entity> found;
        const auto appeared = [&] {
            for (const Ref<Transform>& part : At<Transform>(screen)->GetComponentsInChildren<Transform>())
                if (part->ObjectName() == control && PointerDriver::CanTouch(part->GetEntity()))
                    found = part->GetEntity();
            return static_cast<bool>(found);
        };
        if (!StepUntil(appeared, 30)) throw std::runtime_error(Format("{0} never offered {1}", screen, control));
        StepSeconds(0.6);
        Tap(found);
    }

    void BeginRun() {
        Press("TitleScreen", "NewRun");
        Press("DeckSelectScreen", "LamplighterEntry");
        Press("DeckSelectScreen", "Begin");
    }

    void PlayOneCard() {
        const Ref<MatchManager> match = Game()->MatchManager;
        StepSeconds(0.5);
        Tap(match->Hand()->Cards().front()->GetEntity());
        Press("MatchScreen", "Play");
        ASSERT_TRUE(StepUntil([&] { return match->IsWaitingForPlayer() || !match->IsInMatch(); }));
    }

    void StartMatch() {
        Press("BlindSelectScreen", "Fight");
        ASSERT_TRUE(StepUntil([] { return Game()->MatchManager->IsWaitingForPlayer(); }));
    }

    void WinMatch() {
        StartMatch();
        // Some bosses let a lone card deal nothing at all, so the enemy is left with no health to lose.
        Game()->MatchManager->enemyCurrentHealth = 0;
        Game()->BaseScore = 1000;
        PlayOneCard();
        Press("RewardsScreen", "Continue");
    }
};

TEST_F(WholeRunTest, FromTheTitleToAWinThenDeeperToALossAndIntoANewRun) {
    Launch();
    Random::SeedAll(1);
    BeginRun();
    for (int match = 1; match < Game()->GameOverAnte * GameManager::BlindsPerAnte; ++match) {
        WinMatch();
        Press("ShopScreen", "NextBlind");
    }
    WinMatch();
    Press("WinBanner", "Endless");
    Press("ShopScreen", "NextBlind");

    StartMatch();
    Game()->BaseScore = 0;
    Game()->SetHealth(1);
    for (int hand = 0; hand < 10 && Game()->IsInGame(); ++hand) PlayOneCard();
    Press("GameOver", "NewRun");
    Step(3);
    while (StepUntil([] { return CanTap("Notifications/Next"); }, 3)) Press("Notifications", "Next");

    BeginRun();
    StartMatch();
    EXPECT_EQ(Game()->Round, 0);
}

} // namespace
