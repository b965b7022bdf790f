/*
 * Keeps the counters, discoveries and perk purchases that outlast a run. A counter or discovery
 * goes into its table first, then the unlock triggers that depend on it are tested, and last a
 * save is queued through the manager, so nothing here writes a file itself. Perks live in two
 * stores: a set of the standard perks held now, and a list with one id for each prestige purchase.
 * Sums are capped instead of overflowing, which keeps growing counters inside the ranges that
 * `FindFault` accepts.
 */
#include "run/progression/PlayerStats.h"

#include <algorithm>
#include <cmath>

#include "cards/definitions/CardDefinition.h"
#include "cards/definitions/DeckDefinition.h"
#include "cards/definitions/DungeonModePerk.h"
#include "cards/hands/HandCriteria.h"
#include "cards/modifiers/CardModifier.h"
#include "run/progression/PlayerDataManager.h"
#include "run/progression/UnlockTriggers.h"

namespace {

/// Ids of perks that no longer exist are passed over.
std::vector<Ref<DungeonModePerk>> PerksWith(const auto& ids) {
    // Keeps the order and the repeats of `ids`, so a prestige perk bought twice comes back twice.
    std::vector<Ref<DungeonModePerk>> perks;
    for (const int id : ids)
        if (auto perk = ObjectLookupTable::GetObject<DungeonModePerk>(id)) perks.push_back(std::move(perk));
    return perks;
}

} // namespace

void PlayerStats::Describe(Schema<PlayerStats>& type) {
    // Written, but not relied on: a file without it is read as any other whose keys are missing.
    type.Field("init", &PlayerStats::init);
    // These strings are the keys in the file, apart from the member names. Changing one makes the
    // entry in existing profiles count as missing.
    type.Field("UnlockedCards", &PlayerStats::UnlockedCards);
    type.Field("PlayedHands", &PlayerStats::PlayedHands);
    type.Field("UnlockCriteriaCount", &PlayerStats::UnlockCriteriaCount);
    type.Field("DiscoveredCards", &PlayerStats::DiscoveredCards);
    type.Field("DiscoveredModifiers", &PlayerStats::DiscoveredModifiers);
    type.Field("DiscoveredGambits", &PlayerStats::DiscoveredGambits);
    type.Field("Stats", &PlayerStats::Stats);
    type.Field("FloatStats", &PlayerStats::FloatStats);
    type.Field("HighestBeatenDifficulties", &PlayerStats::HighestBeatenDifficulties);
    type.Field("dungeonPoints", &PlayerStats::dungeonPoints);
    type.Field("totalPointsSpent", &PlayerStats::totalPointsSpent);
    type.Field("UnlockedPerks", &PlayerStats::UnlockedPerks);
    type.Field("PrestigePerks", &PlayerStats::PrestigePerks);
}

std::string PlayerStats::FindFault() const {
    // A count saturates rather than wrap, so its largest value is one that the game writes too.
    const auto badCount = [](const auto& table) {
        return std::ranges::any_of(table, [](const auto& entry) { return entry.Value < 0; });
    };
    if (badCount(Stats) || badCount(PlayedHands) || badCount(UnlockCriteriaCount))
        return "it holds a count out of range";
    // Written as a negated conjunction so that NaN fails too: `isfinite` is false for NaN and for
    // both infinities.
    if (std::ranges::any_of(FloatStats,
                            [](const auto& entry) { return !(std::isfinite(entry.Value) && entry.Value >= 0); }))
        return "it holds a total out of range";
    // -1 stands for a deck without a win, so -1 to 99 pass, while -2 and 100 are reported.
    for (const int beaten : HighestBeatenDifficulties)
        if (beaten < -1 || beaten >= MostDifficulties)
            return Format("no deck has a difficulty {0} to have beaten", beaten);
    return {};
}

void PlayerStats::Save() const {
    // Only raises a flag, so many changes in one frame cost a single write. Without a manager the
    // change stays in memory and nothing is queued.
    if (const auto manager = PlayerDataManager::Instance()) manager->SetSaveQueued(true);
}

int PlayerStats::IncrementStat(PlayerIntStats stat, int count) {
    // `SetStat` does the storing, the unlock tests and the queued save, so they happen once for
    // each increment.
    return SetStat(stat, SaturatingAdd(GetStat(stat), count));
}

float PlayerStats::IncrementStat(PlayerFloatStats stat, float count) {
    // A sum too large for a float becomes infinity, and the minimum brings it back to the largest
    // finite value. `FindFault` would reject an infinite total at the next read.
    return SetStat(stat, std::min(GetStat(stat) + count, std::numeric_limits<float>::max()));
}

int PlayerStats::SetStat(PlayerIntStats stat, int value) {
    // Stored before the triggers are tested, because they get this object and read the new value
    // from it.
    Stats[stat] = value;
    CheckStatsBasedUnlocks();
    Save();
    return value;
}

float PlayerStats::SetStat(PlayerFloatStats stat, float value) {
    FloatStats[stat] = value;
    CheckStatsBasedUnlocks();
    Save();
    return value;
}

void PlayerStats::CheckStatsBasedUnlocks() const {
    Unlock::TestUnlock<PlayerStatsBasedUnlock>([&](const auto& unlock) { unlock.OnPlayerStatsUpdated(*this); });
}

void PlayerStats::CheckDiscoveredCardsUnlocks() const {
    Unlock::TestUnlock<DiscoveredCardsBasedUnlock>([&](const auto& unlock) { unlock.OnPlayerStatsUpdated(*this); });
}

bool PlayerStats::DiscoverCard(const Ref<CardDefinition>& card) {
    // `Add` is false for an id already in the set, so a repeated discovery neither logs, tests
    // triggers nor queues a save.
    if (!card || !DiscoveredCards.Add(card->Id())) return false;
    Log::Info("Discovered card: {0}", card);
    CheckDiscoveredCardsUnlocks();
    Save();
    return true;
}

bool PlayerStats::DiscoverModifier(const Ref<CardModifier>& modifier) {
    if (!modifier || !DiscoveredModifiers.Add(modifier->Id())) return false;
    Log::Info("Discovered modifier: {0}", modifier);
    Save();
    return true;
}

int PlayerStats::PlayHand(const Ref<HandCriteria>& hand) {
    // `hand` must not be null here; `RunStats::PlayHand` filters that out. The right side is
    // evaluated first, so a first play reads 0 and stores 1.
    const int count = PlayedHands[hand->Id()] = SaturatingAdd(GetPlayedHandCount(hand), 1);
    CheckDiscoveredCardsUnlocks();
    Save();
    return count;
}

int PlayerStats::GetPlayedHandCount(const Ref<HandCriteria>& hand) const {
    return hand ? PlayedHands.ValueOr(hand->Id()) : 0;
}

int PlayerStats::IncrementUnlockCriteriaCount(int criteriaId, int count) {
    // The new total is returned because `RunStats` hands it to the caller's callback.
    const int total = UnlockCriteriaCount[criteriaId] = SaturatingAdd(UnlockCriteriaCount.ValueOr(criteriaId), count);
    CheckDiscoveredCardsUnlocks();
    Save();
    return total;
}

// Makes room for the deck on first use, even when the caller only reads, which is why the public
// getter is not const. With two entries and deck id 4, the table grows to five and entries 2 to 4
// become -1. The reference lasts only until the table next grows.
int& PlayerStats::HighestBeatenDifficulty(const Ref<DeckDefinition>& deck) {
    if (deck->Id() >= std::ssize(HighestBeatenDifficulties)) HighestBeatenDifficulties.resize(deck->Id() + 1, -1);
    return HighestBeatenDifficulties.at(deck->Id());
}

int PlayerStats::GetHighestBeatenDifficulty(const Ref<DeckDefinition>& deck) { return HighestBeatenDifficulty(deck); }

void PlayerStats::SetHighestBeatenDifficulty(const Ref<DeckDefinition>& deck, int difficultyIndex) {
    int& highest = HighestBeatenDifficulty(deck);
    // The record only rises: with 3 stored, beating 2 or 3 again changes nothing and queues no
    // save.
    if (highest >= difficultyIndex) return;
    highest = difficultyIndex;
    Save();
}

void PlayerStats::SetDungeonPoints(int points) {
    // `exchange` stores the new points and yields the old ones, so setting the same number queues
    // no save.
    if (std::exchange(dungeonPoints, points) != points) Save();
}

bool PlayerStats::IsPerkUnlocked(const Ref<DungeonModePerk>& perk) const {
    // Prestige perks are never in `UnlockedPerks`, so they have to be looked up in the list of
    // purchases.
    if (const auto prestige = perk.As<PrestigePerk>()) return GetPrestigePerkCount(prestige) > 0;
    return perk && UnlockedPerks.Contains(perk->Id());
}

bool PlayerStats::CanUnlockPerk(const Ref<DungeonModePerk>& perk) const {
    const auto isUnlocked = [this](const Ref<DungeonModePerk>& other) { return IsPerkUnlocked(other); };
    // An empty list means no requirement, whereas `any_of` alone would be false for it and block
    // the perk for good.
    const auto hasOneOf = [&](const auto& perks) { return perks.empty() || std::ranges::any_of(perks, isUnlocked); };
    if (perk.Is<PrestigePerk>() && !hasOneOf(PlayerDataManager::Instance()->PrestigeRequiresOneOf)) return false;
    // Looks at the standard set only, not at `IsPerkUnlocked`, so a prestige perk that is already
    // owned can be bought again.
    if (UnlockedPerks.Contains(perk->Id())) return false;
    // Two separate thresholds: the cost is paid from the balance, while `RequiredPointsSpent` is
    // compared with what the held standard perks have cost and is not used up. With 5 points, 8
    // spent, a cost of 3 and 10 required, the perk stays locked.
    if (dungeonPoints < perk->PointCost() || totalPointsSpent < perk->RequiredPointsSpent) return false;
    return perk->requireAllPrerequisites ? std::ranges::all_of(perk->Prerequisites, isUnlocked)
                                         : hasOneOf(perk->Prerequisites);
}

bool PlayerStats::TryUnlockPerk(const Ref<DungeonModePerk>& perk, bool force) {
    // `force` skips the whole check, prerequisites and price included, but the cost is still
    // deducted below.
    if (!force && !CanUnlockPerk(perk)) return false;
    const int cost = perk->PointCost();
    dungeonPoints = SaturatingSubtract(dungeonPoints, cost);
    if (perk.Is<PrestigePerk>()) {
        // The total covers only standard perks now held, so it falls to zero with them, and the
        // prestige cost is not added. From 10 points with 7 spent, a prestige perk costing 4
        // leaves 6 points and 0 spent.
        totalPointsSpent = 0;
        UnlockedPerks.Clear();
        PrestigePerks.push_back(perk->Id());
    } else {
        totalPointsSpent = SaturatingAdd(totalPointsSpent, cost);
        UnlockedPerks.Add(perk->Id());
    }
    Save();
    return true;
}

// A perk must stay while another standard perk depends on it. If C needs either A or B and all
// three are held, A can go because B stands in; after that B cannot. If C needs both, neither can
// go while C is held.
bool PlayerStats::CanRefund(const Ref<DungeonModePerk>& perk) const {
    if (perk.Is<PrestigePerk>()) return false;
    const auto standsIn = [&](const Ref<DungeonModePerk>& other) { return other != perk && IsPerkUnlocked(other); };
    return std::ranges::none_of(AllUnlockedStandardPerks(), [&](const Ref<DungeonModePerk>& bought) {
        return std::ranges::count(bought->Prerequisites, perk) > 0 &&
               (bought->requireAllPrerequisites || std::ranges::none_of(bought->Prerequisites, standsIn));
    });
}

bool PlayerStats::RefundPerk(const Ref<DungeonModePerk>& perk, bool force) {
    // `force` overrides only the dependency check. A perk that is not held is refused even then,
    // so no points are paid out for it.
    if (!perk || !UnlockedPerks.Contains(perk->Id()) || (!force && !CanRefund(perk))) return false;
    totalPointsSpent = SaturatingSubtract(totalPointsSpent, perk->PointCost());
    dungeonPoints = SaturatingAdd(dungeonPoints, perk->PointCost());
    UnlockedPerks.Remove(perk->Id());
    Save();
    return true;
}

void PlayerStats::RefundAllPerks() {
    // Has to run before the set is cleared, since the list of perks is built from it. Perks
    // costing 3 and 5 turn a balance of 2 into 10.
    for (const auto& perk : AllUnlockedStandardPerks()) dungeonPoints = SaturatingAdd(dungeonPoints, perk->PointCost());
    totalPointsSpent = 0;
    UnlockedPerks.Clear();
    Save();
}

int PlayerStats::GetPrestigePerkCount(const Ref<PrestigePerk>& perk) const {
    return static_cast<int>(std::ranges::count(PrestigePerks, perk->Id()));
}

std::vector<Ref<DungeonModePerk>> PlayerStats::AllPrestigePerks() const { return PerksWith(PrestigePerks); }

std::vector<Ref<DungeonModePerk>> PlayerStats::AllUnlockedStandardPerks() const { return PerksWith(UnlockedPerks); }
