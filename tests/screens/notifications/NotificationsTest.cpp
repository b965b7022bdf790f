/*
 * Checks the notices on unlocked cards and on saves, a lock that opens when its requirements are
 * met, and a spawner of hint texts. Unlocking a card writes its id to the `UnlockQueue`
 * preference, and `NotificationUI` works through that queue at the title, one notice for each tap
 * on Next. This is why the tests on cards unlock during a run, then end it and reload the scene,
 * or relaunch, before they read. Notices on saves use the same sheet but need not wait for the
 * title.
 */
#include "screens/notifications/NotificationUI.h"

#include "cards/definitions/CardDefinition.h"
#include "cards/definitions/DeckDefinition.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Label.h"
#include "engine/ui/PointerDriver.h"
#include "presentation/widgets/UITextSpawner.h"
#include "run/progression/PlayerDataManager.h"
#include "screens/notifications/UIRequirementsLock.h"
#include "support/game/RulesTest.h"

namespace {

// The ids 9100 and 9101 come back as plain text in the test of the stored queue. `Gate` checks its
// requirement in its update, so a change to the profile reaches it without further notice.
constexpr const char* Things = R"(
First: !JokerDefinition {Id: 9100, oldName: First, FrontSpriteOverride: particles/dot}
Second: !JokerDefinition {Id: 9101, oldName: Second}
Gate: !Template
  UIRequirementsLock:
    Requirements: [!DeckDifficultyBeaten {deck: RulesDeck, minBeatenDifficulty: 1}]
    testInUpdate: true
SpawnedHint: !Template {Active: false, Rect: {}, Label: {}}
HintSource: !Template
  Transform: {Position: [2, 1]}
  UITextSpawner: {textTemplate: !Template SpawnedHint, targetTransform: self, offset: [0, 30], localizedText: menu.back}
)";

class NotificationsTest : public RulesTest {
protected:
    NotificationsTest() { LaunchRules(Things); }

    void UnlockBothInARun() {
        StartRun();
        for (const char* name : {"First", "Second"})
            PlayerDataManager::Instance()->UnlockCard(Named<CardDefinition>(name));
    }

    /// Taps through the notices, and gives the names that they showed.
    std::string ReadNotices() {
        std::string names;
        // The limit counts characters, not notices. It ends the loop if a notice never closes:
        // "Second;" has 7, so the eighth repeat reaches 56 and stops it.
        for (StepSeconds(1); NotificationUI::Instance()->IsShown() && names.size() < 50; StepSeconds(1)) {
            names += At<Label>("Notice/CardName")->Text() + ";";
            Tap("Notice/Next");
        }
        return names;
    }
};

TEST_F(NotificationsTest, UnlocksWaitForTheMainMenuAndShowOnceEach) {
    UnlockBothInARun();
    // The end of the run alone shows nothing. The notices come once the reload has led back to the
    // title.
    game->OnGameOver();
    EXPECT_EQ(ReadNotices(), "");
    game->ReloadScene();
    EXPECT_EQ(ReadNotices(), "First;Second;");
    // The fallback tells a queue that was emptied from one that was never stored.
    EXPECT_EQ(Preferences::GetString("UnlockQueue", "unset"), "");
}

TEST_F(NotificationsTest, NextRestsAfterATapSoThatADoubleTapCannotSkipTheFollowingNotice) {
    UnlockBothInARun();
    game->OnGameOver();
    game->ReloadScene();
    StepSeconds(1);
    Tap("Notice/Next");
    // The next notice is up one frame after the tap, but its button rests for about two seconds:
    // still closed after 1.5, open after 2.1.
    Step();
    EXPECT_EQ(At<Label>("Notice/CardName")->Text(), "Second");
    EXPECT_FALSE(CanTap("Notice/Next"));
    StepSeconds(1.5);
    EXPECT_FALSE(CanTap("Notice/Next"));
    StepSeconds(0.6);
    EXPECT_TRUE(CanTap("Notice/Next"));
}

TEST_F(NotificationsTest, TheQueueOutlastsALaunchAndSkipsWhatIsNoCard) {
    UnlockBothInARun();
    // The ids are stored as soon as the cards are unlocked, while the run is still on, so quitting
    // then loses no notice.
    EXPECT_EQ(Preferences::GetString("UnlockQueue"), "9100,9101");
    // Only the first and last entries lead to a card. Between them are an empty entry, two that
    // are no numbers, an id without a card and one too large for 32 bits. The notices follow the
    // order of the list, so Second comes before First.
    Preferences::SetString("UnlockQueue", "9101,,x,0x,7777,99999999999,9100");
    RelaunchRules();
    EXPECT_EQ(ReadNotices(), "Second;First;");
}

TEST_F(NotificationsTest, LightTurnsBehindAnUnlockedCardButNotAroundASaveNoticesEmptyMiddle) {
    UnlockBothInARun();
    game->OnGameOver();
    // A notice of the saves is told as soon as no match is under way; the cards wait for the title.
    NotificationUI::QueueSaveNotice("notice.profileRestored");
    StepSeconds(1);
    const auto lit = [] { return Scene::FindByPath("Rays")->ActiveInHierarchy(); };
    ASSERT_TRUE(NotificationUI::Instance()->IsShown());
    // A save notice carries no card, and the rays are lit only behind one.
    EXPECT_FALSE(NotificationUI::Instance()->ShownCardDefinition());
    EXPECT_FALSE(lit());
    Tap("Notice/Next");
    game->ReloadScene();
    StepSeconds(1);
    EXPECT_EQ(At<Label>("Notice/CardName")->Text(), "First");
    EXPECT_TRUE(lit());
}

TEST_F(NotificationsTest, ASaveNoticeStandsAcrossTheSheetWhereACardWouldBeAndEachOfItsTextsFits) {
    using enum SaveLoadManager::Recovery;
    // Two fixed keys and four outcomes for each of two records make ten notices to go through.
    std::vector<std::string> notices = {"notice.saveFailed", "notice.readOnly"};
    for (const char* record : {"profile", "run"})
        for (const auto outcome : {Restored, ReadFromBackup, Lost, Unopened})
            notices.push_back(NotificationUI::SaveNoticeFor(outcome, record));
    // Looks for the exact text among the labels now visible, and gives an empty reference if none
    // shows it.
    const auto showing = [](const std::string& text) {
        for (const Ref<Label>& label : Scene::FindAll<Label>())
            if (label->IsActiveAndEnabled() && label->Text() == text) return label;
        return Ref<Label>();
    };
    const float middle = PointerDriver::CenterOf(Scene::FindByPath("Notice/Sheet")).x;
    // Kept outside the loop because the last notice's detail is looked for once more, after a card
    // has taken its place.
    std::string detail;
    for (const std::string& notice : notices) {
        SCOPED_TRACE(notice);
        NotificationUI::QueueSaveNotice(notice);
        // Long enough to outlast the rest of the Next button after the tap that closed the notice
        // before.
        StepSeconds(2.5);
        ASSERT_TRUE(NotificationUI::Instance()->IsShown());
        EXPECT_FALSE(At<Label>("Notice/CardName")->IsActiveAndEnabled());
        detail = LocalizedString(notice + ".detail").Text();
        for (const std::string& text : {LocalizedString(notice).Text(), detail}) {
            const Ref<Label> label = showing(text);
            ASSERT_TRUE(label) << text;
            // Centred on the sheet to within one unit, so the text uses the whole width and leaves
            // no gap for a card.
            EXPECT_NEAR(PointerDriver::CenterOf(label->GetEntity()).x, middle, 1) << text;
            EXPECT_FALSE(label->Overflows()) << text;
        }
        Tap("Notice/Next");
    }
    // The sheet is shared, so a card that follows has to bring its name label back and clear the
    // text of the save notice.
    NotificationUI::Instance()->QueueCardUnlockDisplay(Named<CardDefinition>("First"));
    StepSeconds(2.5);
    EXPECT_EQ(At<Label>("Notice/CardName")->Text(), "First");
    EXPECT_TRUE(At<Label>("Notice/CardName")->IsActiveAndEnabled());
    EXPECT_FALSE(showing(detail));
}

TEST_F(NotificationsTest, ALockSpeaksOnlyWhenItChangesAndIsNewOnlyOnce) {
    std::string events;
    // The holder is inactive while the lock is made and its listeners are added, as otherwise its
    // first event could fire before anyone listens. The name is set because it is part of the key
    // under which the lock remembers its first opening.
    const auto placeLock = [&] {
        const Ref<Entity> holder = Entity::Create("Holder");
        holder->SetActive(false);
        const auto lock = Instantiate(Named<UIRequirementsLock>("Gate"), holder->GetTransform());
        lock->GetEntity()->SetObjectName("Gate");
        lock->Locked.Add(lock, [&] { events += "locked;"; });
        lock->Unlocked.Add(lock, [&] { events += "open;"; });
        lock->FirstUnlocked.Add(lock, [&] { events += "new;"; });
        holder->SetActive(true);
        Step(3);
    };
    placeLock();
    // The gate asks for difficulty 1. So 0 changes nothing, 1 opens it and marks it as new, and 2
    // finds it open already and stays silent. After the relaunch a new lock reports that it is
    // open, but the stored mark keeps it from being new again.
    for (const int difficulty : {0, 1, 2}) {
        PlayerDataManager::Profile().SetHighestBeatenDifficulty(Named<DeckDefinition>("RulesDeck"), difficulty);
        Step(3);
    }
    EXPECT_EQ(Preferences::GetInt("UIRequirementsLock_Scene_Gate_FirstUnlocked"), 1);
    RelaunchRules();
    placeLock();
    EXPECT_EQ(events, "locked;open;new;open;");
}

TEST_F(NotificationsTest, ASpawnerKeepsOneTextOverItsTarget) {
    const auto spawner = Instantiate(Named<UITextSpawner>("HintSource"));
    const Ref<Transform> canvas = Scene::FindWithTag("UICanvas")->GetTransform();
    const int before = canvas->ChildCount();
    // The second call must not leave a second text on the canvas, so the number of children grows
    // by one only.
    spawner->SpawnText();
    spawner->SpawnText();
    ASSERT_EQ(canvas->ChildCount(), before + 1);
    const Ref<Transform> text = canvas->GetChild(before);
    EXPECT_EQ(text->GetComponentInChildren<Label>()->Text(), "Back");
    EXPECT_NEAR(text->Position().x, 2, 0.01);
    // The target is at a height of 1 and the offset of 30 adds 0.3, so 100 units of offset make
    // one unit of the world.
    EXPECT_NEAR(text->Position().y, 1.3, 0.01);

    // The reference to the old text turns empty after the frame, and the count shows that just one
    // new text has replaced it.
    spawner->DestroyText();
    spawner->SpawnText();
    Step();
    EXPECT_FALSE(text);
    EXPECT_EQ(canvas->ChildCount(), before + 1);
}

} // namespace
