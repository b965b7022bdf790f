/*
 * Walks through the screens that lead into a run: choosing a deck and difficulty, resuming or
 * replacing a saved run, buying dungeon perks, and the developer panel. Progress is written
 * straight into the profile and the rest is done by taps, after which the labels, the profile or
 * `game` tell the result. Tests on saved runs save and then relaunch, so that the title has to
 * work from what was stored. A wait follows most changes of screen, before the next tap or
 * look-up.
 */
#include "screens/setup/DeckSelectMenu.h"

#include "cards/definitions/DeckDefinition.h"
#include "cards/definitions/DungeonModePerk.h"
#include "engine/platform/Input.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "presentation/widgets/WarningScreen.h"
#include "run/progression/PlayerDataManager.h"
#include "screens/setup/DeckSelectEntry.h"
#include "screens/setup/DungeonPerkUIEntry.h"
#include "support/game/RulesTest.h"

using testing::ElementsAre;

namespace {

// Both decks share the fields under the anchor `deck`, and differ in id and in the number of
// difficulties, four against three. `Harsh` stands out from the plain difficulty in both health
// and plays, so a test can read from the figures which one is in force.
constexpr const char* Decks = R"(
Harsh: !DifficultyDefinition {oldName: Harsh, HealthModifier: 0.5, attacksDisplayed: 5}
Proven: !DeckDefinition
  <<: &deck {initialHandScorings: RulesHands, DeckSelectionTemplate: DeckEntry, HP: 25}
  Id: 9100
  Difficulties: [RulesDifficulty, RulesDifficulty, Harsh, Harsh]
Untried: !DeckDefinition {<<: *deck, Id: 9101, Difficulties: [RulesDifficulty, Harsh, Harsh]}
Roomy: !CardHolderLimitModifier {Id: 9102, oldName: Roomy}
Lodger: !JokerDefinition {Id: 9103, oldName: Lodger, Rarity: 1, Data: {BaseCost: 4}}
)";

class SetupScreensTest : public RulesTest {
protected:
    SetupScreensTest() { LaunchRules(Decks); }

    /// `Proven` has won at difficulty 1, and `Untried` never.
    void OpenDeckSelect() {
        // The progress and the list of decks are set before the screen opens, since its entries
        // are made from them. The references to the entries can only be taken afterwards.
        PlayerDataManager::Profile().SetHighestBeatenDifficulty(Named<DeckDefinition>("Proven"), 1);
        game->DeckSelectMenu->decks = {Named<DeckDefinition>("Proven"), Named<DeckDefinition>("Untried")};
        Tap("TitleScreen/NewRun");
        StepSeconds(1);
        proven = game->DeckSelectMenu->DeckSelectPanel.SpawnedEntries.at(0);
        untried = game->DeckSelectMenu->DeckSelectPanel.SpawnedEntries.at(1);
    }

    // Gives one character for each toggle, x where the test holds. Taking the test as a member
    // pointer lets one helper serve both `Interactable` and `IsOn`. The length follows the toggles
    // and not the deck: `Untried` has three difficulties and still gives four characters.
    static std::string Toggles(const Ref<DeckSelectEntry>& entry, bool (Toggle::*test)() const) {
        std::string pattern;
        for (const Ref<Toggle>& toggle : entry->DifficultyToggles) pattern += ((*toggle).*test)() ? 'x' : '-';
        return pattern;
    }

    // Relies on a child named `Padlock` under each toggle, and asks whether it is visible.
    static std::string Padlocks(const Ref<DeckSelectEntry>& entry) {
        std::string pattern;
        for (const Ref<Toggle>& toggle : entry->DifficultyToggles)
            pattern += toggle->GetTransform()->Find("Padlock")->GetEntity()->ActiveInHierarchy() ? 'x' : '-';
        return pattern;
    }

    // For example, "Health" reads the label at Facts/Health/Value below the entry.
    static std::string Fact(const Ref<DeckSelectEntry>& entry, const std::string& name) {
        return entry->GetTransform()->Find("Facts/" + name + "/Value")->GetComponent<Label>()->Text();
    }

    // The tap on the node opens the perk's details, and Buy then acts on the perk shown there. The
    // details stay open afterwards.
    void Buy(const std::string& perk) {
        Tap(perk + "Node");
        StepSeconds(0.5);
        Tap("PerkDetails/Buy");
    }

    Ref<DeckSelectEntry> proven;
    Ref<DeckSelectEntry> untried;
};

TEST_F(SetupScreensTest, EachWinOpensTheNextDifficultyAndChoosingOneSelectsItsDeck) {
    OpenDeckSelect();
    EXPECT_FALSE(At<Button>("DeckSelectScreen/Begin")->Interactable());
    // A win at difficulty 1 opens 0, 1 and the next one, 2, but not 3. Without a win only
    // difficulty 0 is open. The padlocks are the exact reverse.
    EXPECT_EQ(Toggles(proven, &Toggle::Interactable), "xxx-");
    EXPECT_EQ(Toggles(untried, &Toggle::Interactable), "x---");
    EXPECT_EQ(Padlocks(proven) + " " + Padlocks(untried), "---x -xxx");
    EXPECT_EQ(Fact(proven, "Health") + " " + Fact(proven, "Plays"), "25 3");

    // The toggles fill up to the one chosen, so choosing index 2 turns on three of them. It is
    // `Harsh`: half of 25 health is 12.5, shown as 12, and the plays go from 3 to 5.
    Tap(proven->DifficultyToggles[2]->GetEntity());
    EXPECT_EQ(Toggles(proven, &Toggle::IsOn), "xxx-");
    EXPECT_EQ(Fact(proven, "Health") + " " + Fact(proven, "Plays"), "12 5");
    EXPECT_EQ(game->DeckSelectMenu->SelectedDeck(), proven);

    // One that is still locked says how it opens, and changes nothing.
    finger.Press(PointerDriver::CenterOf(untried->DifficultyToggles[1]->GetEntity()));
    finger.Release();
    Step(3);
    // Only a label inside a warning screen counts, so the same sentence elsewhere on the screen
    // would not satisfy this.
    EXPECT_TRUE(std::ranges::any_of(Scene::FindAll<Label>(), [](const Ref<Label>& label) {
        return label->IsActiveAndEnabled() && label->GetComponentInParent<WarningScreen>() &&
               label->Text() == "Win with a deck to open its next difficulty.";
    }));
    EXPECT_EQ(game->DeckSelectMenu->SelectedDeck(), proven);
}

TEST_F(SetupScreensTest, TheFirstWinHintGoesForGoodOnceTheLamplighterIsBeaten) {
    const auto hintShown = [] {
        // The hint may be gone altogether and not just hidden, so the result is tested before it
        // is used.
        const Ref<Entity> hint = Scene::FindByPath("DeckSelectScreen/FirstWinHint");
        return hint && hint->ActiveInHierarchy();
    };
    OpenDeckSelect();
    EXPECT_TRUE(hintShown());
    Tap("DeckSelectScreen/Back");
    StepSeconds(1);

    // Difficulty 0 is the lowest, and beating it already counts as the first win.
    PlayerDataManager::Profile().SetHighestBeatenDifficulty(Named<DeckDefinition>("LamplighterDeck"), 0);
    // The entries fetched on the first opening are used again below, so they have to outlast the
    // way back to the title.
    Tap("TitleScreen/NewRun");
    StepSeconds(1);
    EXPECT_FALSE(Scene::FindByPath("DeckSelectScreen/FirstWinHint"));
    // The screen goes on working without it.
    Tap(untried->GetEntity());
    EXPECT_TRUE(At<Button>("DeckSelectScreen/Begin")->Interactable());
}

TEST_F(SetupScreensTest, TheRunStartsWithTheDifficultyThatTheSelectedEntryShows) {
    OpenDeckSelect();
    // Each entry keeps its own choice. Selecting `Untried` gives its difficulty 0, and going back
    // to `Proven` brings its 2 back without another tap on the toggle. The run then starts with
    // that index and with the 12 health that goes with it.
    Tap(proven->DifficultyToggles[2]->GetEntity());
    Tap(untried->GetEntity());
    EXPECT_EQ(game->DeckSelectMenu->SelectedDifficulty(), 0);
    Tap(proven->GetEntity());
    Tap("DeckSelectScreen/Begin");
    EXPECT_EQ(game->ChosenDeck, Named<DeckDefinition>("Proven"));
    EXPECT_EQ(std::tuple(game->DifficultyIndex, game->Health), std::tuple(2, 12));
}

TEST_F(SetupScreensTest, TheTitleOffersASavedRunUntilItIsLost) {
    const auto isOffered = [] { return Scene::FindByPath("TitleScreen/Continue")->ActiveInHierarchy(); };
    EXPECT_FALSE(isOffered());
    StartRun();
    // These values are set apart from a fresh run's, so that a title or sheet that shows starting
    // values would be noticed. Destroying a card does the same for the size of the deck.
    game->Round = 2;
    game->SetMoney(17);
    game->SetHealth(7);
    game->DestroyCard(game->DeckHolder->Cards().front());
    // A place bought for the run, and one that a joker brings along.
    game->JokerHolder->ModifyCardLimit(1);
    Modify(Give("Lodger"), "Roomy");
    game->ConsumableCardHolder->ModifyCardLimit(2);
    StepSeconds(2);
    const std::size_t savedCards = game->OwnedDeck.size();
    const int jokerSlots = game->JokerHolder->CardLimit();
    const int consumableSlots = game->ConsumableCardHolder->CardLimit();
    // The 7 takes in the place bought and the one from `Roomy`. The 4 takes in the two places
    // added to the consumables.
    ASSERT_EQ(std::pair(jokerSlots, consumableSlots), std::pair(7, 4));
    game->Save(true);

    RelaunchRules();
    ASSERT_TRUE(isOffered());
    // Rounds count from zero inside the game, so the stored 2 is shown as 3.
    for (const auto& [name, text] : {std::pair("Ante", "1"), {"Round", "3"}, {"Money", "17"}, {"DeckName", "Tester"}})
        EXPECT_EQ(At<Label>(std::string("TitleScreen/Continue/") + name)->Text(), text);
    // The sheet of the run so far counts the cards, the places in the rows and the health that the run has now.
    Named<DeckDefinition>("RulesDeck")->DeckSelectionTemplate = Named<DeckDefinition>("Proven")->DeckSelectionTemplate;
    // The sheet holds an entry made from the deck's template, which therefore has to be in place
    // before this tap.
    Tap("TitleScreen/Continue/Summary");
    StepSeconds(1);
    const Ref<DeckSelectEntry> sheet =
        Scene::FindByPath("SavedRunScreen/Sheet/Deck")->GetComponentInChildren<DeckSelectEntry>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(Fact(sheet, "Cards"), std::to_string(savedCards));
    EXPECT_EQ(Fact(sheet, "Health"), "7");
    EXPECT_EQ(Fact(sheet, "Jokers"), std::to_string(jokerSlots));
    EXPECT_EQ(Fact(sheet, "Spells"), std::to_string(consumableSlots));
    Tap("SavedRunScreen/Back");
    StepSeconds(1);
    Tap("TitleScreen/Continue/Resume");
    EXPECT_EQ(game->Money(), 17);

    // The end of the run also drops the save, and the relaunch shows that it is gone from storage
    // as well.
    game->OnGameOver();
    RelaunchRules();
    EXPECT_FALSE(isOffered());
}

TEST_F(SetupScreensTest, ANewRunOverASavedOneAsksFirstAndKeepingItLeavesTheSaveOnOffer) {
    const auto isShown = [](const std::string& path) { return Scene::FindByPath(path)->ActiveInHierarchy(); };
    StartRun();
    game->Save(true);
    RelaunchRules();
    // With a save present, another button takes the place of the plain one and leads to the
    // question first.
    EXPECT_FALSE(isShown("TitleScreen/NewRun"));

    // The dungeon and its perks may be looked at freely; only the descent asks.
    for (const auto& [opening, button, question, destination] :
         {std::tuple("", "TitleScreen/NewRunOverSave", "NewRunOverSaveScreen", "DeckSelectScreen"),
          {"TitleScreen/Dungeon", "DungeonScreen/DescendOverSave", "DungeonOverSaveScreen", ""}}) {
        // Each pass answers the question twice, first keeping the save and then starting afresh. A
        // row's opening and destination are skipped if their first character is the end of the
        // string.
        SCOPED_TRACE(button);
        if (*opening) {
            Tap(opening);
            StepSeconds(1);
            EXPECT_FALSE(isShown(question));
            EXPECT_FALSE(isShown("DungeonScreen/Descend"));
        }
        Tap(button);
        StepSeconds(1);
        ASSERT_TRUE(isShown(question));
        Tap(std::string(question) + "/Keep");
        StepSeconds(1);
        EXPECT_FALSE(isShown(question));
        // Keeping the save leads back to where the question was asked. The offer to continue is in
        // sight only if that was the title.
        EXPECT_EQ(isShown("TitleScreen/Continue"), !*opening);

        Tap(button);
        StepSeconds(1);
        Tap(std::string(question) + "/Afresh");
        StepSeconds(1);
        // A descent goes straight into the run, with no further screen to come back from, so the
        // pass ends here and the last check finds the dungeon under way.
        if (!*destination) break;
        EXPECT_TRUE(isShown(destination));
        // Two steps back, through the chosen screen and then the question, so that the next pass
        // can start from the title.
        Tap(std::string(destination) + "/Back");
        StepSeconds(1);
        Tap(std::string(question) + "/Back");
        StepSeconds(1);
    }
    EXPECT_TRUE(game->IsDungeonMode());
}

TEST_F(SetupScreensTest, PerksAreBoughtAndRefundedByTouchAndEachPurchaseReachesTheRunOnce) {
    PlayerStats& profile = PlayerDataManager::Profile();
    const auto perk = [](const char* name) { return Named<DungeonModePerk>(name); };
    // Two levels of one perk, unlocked before the points are set, so that the balance is exactly
    // 100 whatever these calls do to it.
    for (int i = 0; i < 2; ++i) profile.TryUnlockPerk(perk("Inheritance"), true);
    profile.SetDungeonPoints(100);
    Tap("TitleScreen/Dungeon");
    Buy("KeenEdge");
    Buy("HotIron");
    // The refund applies to the perk whose details are open, `HotIron`. Only the price of
    // `KeenEdge` is then missing from the 100 points.
    Tap("PerkDetails/Refund");
    EXPECT_EQ(At<Label>("DungeonScreen/Points/Figure")->Text(), Format("{0}", 100 - perk("KeenEdge")->PointCost()));

    Buy("Bedroll");
    // A right click on a node gives the perk back, which is why `Bedroll` does not reach the run.
    PointerEvent rightClick;
    rightClick.Button = PointerButton::Right;
    At<DungeonPerkUIEntry>("BedrollNode")->OnPointerClick(rightClick);
    // This tap only opens the details again. A second purchase would show up as a further
    // `KeenEdge` in the list below.
    Tap("KeenEdgeNode");
    Tap("DungeonScreen/Descend");
    EXPECT_TRUE(game->IsDungeonMode());
    // A perk appears once for each level held, so `Inheritance` stands here twice. `KeenEdge`
    // comes first though it was bought later, so the list does not follow the order of purchase.
    EXPECT_THAT(game->ActiveDungeonModePerks, ElementsAre(perk("KeenEdge"), perk("Inheritance"), perk("Inheritance")));
}

TEST_F(SetupScreensTest, TheDeveloperPanelIsOnlyInTheDevelopmentBuild) {
    if (!Application::IsDevelopmentBuild) {
        // Outside a development build the panel must not exist at all, which is more than being
        // hidden.
        EXPECT_FALSE(Scene::FindByPath("DeveloperPanel"));
        return;
    }
    StartRun();
    // A click of the middle button brings the panel up.
    for (const auto what : {PointerInput::Kind::Press, PointerInput::Kind::Release})
        Input::Current().Queue({.What = what, .Button = PointerButton::Middle});
    Step(2);
    Tap("DeveloperPanel/Skip Blind");
    EXPECT_EQ(game->BlindSelectIndex, 1);
    Tap("DeveloperPanel/Give card");
    // The list of commands now offers the cards to give, and the first of them will do.
    Tap(Scene::FindByPath("DeveloperPanel/Commands/Content")->GetTransform()->GetChild(0)->GetEntity());
    // The count runs from the start of the run: 52 such lines come before the panel's card, which
    // adds the last one. The text has to match the log letter for letter.
    EXPECT_EQ(TakeLog(LogLevel::Info, "Aquiring card"), 52 + 1);
}

} // namespace
