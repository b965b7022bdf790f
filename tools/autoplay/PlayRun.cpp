/*
 * Plays one run from launch to quit and gathers what happened in a RunResult. After the launch the
 * profile is filled in, and then a loop lets the player decide again and again. A hook after each
 * frame keeps the result up to date and may throw an Interruption, which unwinds the player's
 * decision wherever it stands. The loop catches it, lets the monkey or the relauncher act, and
 * asks the player afresh. A std::exception ends the run and becomes the fault in its result.
 */
#include "autoplay/PlayRun.h"

#include "autoplay/Monkey.h"
#include "autoplay/Player.h"
#include "autoplay/Relauncher.h"
#include "cards/definitions/CardDefinition.h"
#include "cards/definitions/DeckDefinition.h"
#include "cards/definitions/DungeonModePerk.h"
#include "cards/definitions/GambitDefinition.h"
#include "cards/modifiers/CardModifier.h"
#include "engine/assets/Resources.h"
#include "run/GameManager.h"
#include "run/progression/PlayerDataManager.h"
#include "screens/setup/DeckSelectMenu.h"

namespace {

/// Far more than any run needs: a player who gets here is going round in circles.
constexpr int MostDecisions = 50'000;

/// Thrown out of a frame, to take the device away from the player.
enum class Interruption { Monkey, Relaunch };

/// Gives the profile what a player would have earned by now.
void PrepareProfile(const GameManager& game, const RunSettings& settings) {
    PlayerStats& profile = PlayerDataManager::Profile();
    // To play at difficulty 3, each deck is marked as beaten at 2; for difficulty 0 the mark is
    // -1.
    for (const Ref<DeckDefinition>& deck : game.DeckSelectMenu->decks)
        profile.SetHighestBeatenDifficulty(deck, settings.Difficulty - 1);
    if (settings.AllPerks)
        for (const Ref<DungeonModePerk>& perk : Resources::All<DungeonModePerk>()) {
            if (perk.Is<PrestigePerk>()) continue;
            // The points are set to this perk's exact cost each time, so no perk depends on what
            // the one before has left.
            profile.SetDungeonPoints(perk->PointCost());
            profile.TryUnlockPerk(perk, true);
        }
    if (settings.AllUnlocks) {
        for (const Ref<CardDefinition>& card : Resources::All<CardDefinition>()) {
            // Only cards with a requirement are entered as unlocked, while every card is entered
            // as discovered.
            if (card->UnlockRequirement) profile.UnlockedCards.Add(card->Id());
            profile.DiscoveredCards.Add(card->Id());
        }
        for (const Ref<CardModifier>& modifier : Resources::All<CardModifier>())
            profile.DiscoveredModifiers.Add(modifier->Id());
        for (const Ref<GambitDefinition>& gambit : Resources::All<GambitDefinition>())
            profile.DiscoveredGambits.Add(gambit->Id());
    }
    PlayerDataManager::Instance()->Save(true);
    // The menu has existed since the launch, so it must be refreshed after the profile has
    // changed.
    game.DeckSelectMenu->Refresh();
}

void PlayToTheEnd(Device& device, const RunSettings& settings, RunResult& result) {
    Player player(device, settings, result);
    Monkey monkey(device, settings, result.MonkeyInputs);
    Relauncher relauncher(device, settings, result.Relaunches);
    bool monkeyIsBusy = false;
    // The player watches first, so that the result includes this frame even if an interruption
    // follows. When both interruptions fall due at once, the relaunch wins and the monkey's clock
    // is not touched.
    device.AfterFrame = [&] {
        player.Watch();
        relauncher.Watch();
        if (relauncher.IsDue()) throw Interruption::Relaunch;
        // While the monkey is at work its own frames must not interrupt it. A relaunch still may.
        if (!monkeyIsBusy && monkey.IsDue()) throw Interruption::Monkey;
    };

    // Interrupted turns count too. After a monkey interruption the next pass plays the burst and
    // then goes straight on to the player's decision.
    for (int decisions = 0; decisions < MostDecisions; ++decisions) {
        try {
            if (monkeyIsBusy) monkey.Meddle();
            monkeyIsBusy = false;
            if (!player.Act()) return;
        } catch (const Interruption interruption) {
            // This also clears the flag when a relaunch has cut off a burst, so that the burst is
            // not taken up again.
            monkeyIsBusy = interruption == Interruption::Monkey;
            if (interruption == Interruption::Relaunch) relauncher.Relaunch();
        }
    }
    throw Fault("dead end: the run goes on for ever");
}

} // namespace

RunResult PlayRun(const Content& content, const RunSettings& settings) {
    // Declared outside the try block, so that a run ending in a fault still returns the trace,
    // hands and counts gathered up to then.
    RunResult result{.Seed = settings.Seed};
    Device device(content, settings);
    try {
        device.Launch();
        PrepareProfile(device.Game(), settings);
        PlayToTheEnd(device, settings, result);
        device.Quit();
    } catch (const std::exception& fault) {
        result.Fault = fault.what();
    }
    return result;
}
