/*
 * Converts a run to and from the values of its save file and judges whether a loaded save can be
 * played. SavedRunValues::From reads the live GameManager and ApplyTo writes it back, both through
 * ForEachValue, while the extra slots of the joker and consumable rows are worked out separately.
 * FindFault checks a save against the content that exists now. JokerSlots and ConsumableSlots tell
 * a row's size from the save alone, before there is a row to ask.
 */
#include "run/storage/GameSaveData.h"

#include <algorithm>
#include <bit>

#include "cards/Card.h"
#include "cards/definitions/CardDefinition.h"
#include "cards/definitions/CardDefinitionList.h"
#include "cards/definitions/DeckDefinition.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "cards/modifiers/CardModifier.h"
#include "run/progression/PlayerStats.h"
#include "utilities/ObjectLookupTable.h"

namespace {

// Works out what the run itself added by taking the base and the cards' own contributions off the
// limit. With a limit of 8, a base of 5 and one card that brings 1, the result is 2.
int ExtraSlots(const HorizontalCardHolder& row) {
    if (row.MaxCardsBase() < 0) return 0;
    // Saturating arithmetic stops at the bounds of int, where plain subtraction would overflow,
    // which is undefined for signed numbers.
    int extra = SaturatingSubtract(row.CardLimit(), row.MaxCardsBase());
    for (const Ref<Card>& card : row) extra = SaturatingSubtract(extra, card->GetCardLimitModification());
    return extra;
}

void SetExtraSlots(HorizontalCardHolder& row, int extra) {
    // The row draws a marker for each free place, so a number from a damaged file must not reach it.
    constexpr int mostSlots = 1000;
    // ModifyCardLimit takes a change and not a total, so the present extra is subtracted: a row
    // that has 1 and should have 3 gets 2 more. Restoring the same number again then changes
    // nothing.
    row.ModifyCardLimit(Clamp(extra, -mostSlots, mostSlots) - ExtraSlots(row));
}

/// A row's places: those it began with, those that the run added, and those that its cards bring along.
int SavedSlots(int first, int added, const std::vector<CardSaveData>& cards) {
    // Mirrors ExtraSlots in the other direction, adding up what that function takes apart.
    // Saturating sums keep extreme numbers in a file from overflowing.
    int slots = SaturatingAdd(first, added);
    for (const CardSaveData& card : cards)
        for (const int id : card.Modifiers)
            if (const auto room = ObjectLookupTable::GetObject<CardModifier>(id).As<ICardHolderLimitModifier>())
                slots = SaturatingAdd(slots, room->CountModifier());
    return slots;
}

/// Pairs each saved value with the run's, so that saving and restoring cannot drift apart.
void ForEachValue(auto& saved, auto& run, auto visit) {
    // The visitor decides the direction: From writes to the first argument, ApplyTo to the second.
    // A new value needs a line here as well as one in Describe, or it is not carried over.
    visit(saved.MaxPlays, run.MaxPlays);
    visit(saved.InterestCap, run.InterestCap);
    visit(saved.CanRerollBossBlinds, run.CanRerollBossBlinds);
    visit(saved.HealPercentEachAnte, run.HealPercentEachAnte);
    visit(saved.BaseScore, run.BaseScore);
    visit(saved.BaseMultiplier, run.BaseMultiplier);
    visit(saved.BonusMultiplier, run.BonusMultiplier);
    visit(saved.BaseScorePerRound, run.BaseScorePerRound);
    visit(saved.BaseMultiplierPerRound, run.BaseMultiplierPerRound);
    visit(saved.BonusMultiplierPerRound, run.BonusMultiplierPerRound);
}

} // namespace

void SavedHandCriteriaLevel::Describe(Schema<SavedHandCriteriaLevel>& type) {
    type.Field("CriteriaId", &SavedHandCriteriaLevel::CriteriaId);
    type.Field("Level", &SavedHandCriteriaLevel::Level);
}

void SavedRandomState::Describe(Schema<SavedRandomState>& type) {
    type.Field("s0", &SavedRandomState::s0);
    type.Field("s1", &SavedRandomState::s1);
    type.Field("s2", &SavedRandomState::s2);
    type.Field("s3", &SavedRandomState::s3);
}

// std::bit_cast compiles only while both types have the same size and are trivially copyable, so a
// generator state of another size stops the build instead of yielding a torn state.
SavedRandomState SavedRandomState::From(const Random::State& state) { return std::bit_cast<SavedRandomState>(state); }

Random::State SavedRandomState::Words() const { return std::bit_cast<Random::State>(*this); }

void SavedRunValues::Describe(Schema<SavedRunValues>& type) {
    type.Field("Saved", &SavedRunValues::Saved);
    type.Field("MaxPlays", &SavedRunValues::MaxPlays);
    type.Field("InterestCap", &SavedRunValues::InterestCap);
    type.Field("CanRerollBossBlinds", &SavedRunValues::CanRerollBossBlinds);
    type.Field("HealPercentEachAnte", &SavedRunValues::HealPercentEachAnte);
    type.Field("BaseScore", &SavedRunValues::BaseScore);
    type.Field("BaseMultiplier", &SavedRunValues::BaseMultiplier);
    type.Field("BonusMultiplier", &SavedRunValues::BonusMultiplier);
    type.Field("BaseScorePerRound", &SavedRunValues::BaseScorePerRound);
    type.Field("BaseMultiplierPerRound", &SavedRunValues::BaseMultiplierPerRound);
    type.Field("BonusMultiplierPerRound", &SavedRunValues::BonusMultiplierPerRound);
    type.Field("ExtraJokerSlots", &SavedRunValues::ExtraJokerSlots);
    type.Field("ExtraConsumableSlots", &SavedRunValues::ExtraConsumableSlots);
}

SavedRunValues SavedRunValues::From(const GameManager& run) {
    SavedRunValues values{.Saved = true};
    // The reference marks the side that is written. The live value comes as a copy, since the run
    // is const here.
    ForEachValue(values, run, [](auto& saved, auto live) { saved = live; });
    // The limits go through ExtraSlots because they include what the cards bring. Saving the whole
    // limit would count those places twice once the cards are back.
    values.ExtraJokerSlots = ExtraSlots(*run.JokerHolder);
    values.ExtraConsumableSlots = ExtraSlots(*run.ConsumableCardHolder);
    return values;
}

void SavedRunValues::ApplyTo(GameManager& run) const {
    // Without the flag the values were not taken from a run, so the new run keeps those it was set
    // up with.
    if (!Saved) return;
    ForEachValue(*this, run, [](auto saved, auto& live) { live = saved; });
    SetExtraSlots(*run.JokerHolder, ExtraJokerSlots);
    SetExtraSlots(*run.ConsumableCardHolder, ExtraConsumableSlots);
}

void GameSaveData::Describe(Schema<GameSaveData>& type) {
    type.Field("RunStats", &GameSaveData::RunStats);
    type.Field("OwnedDeck", &GameSaveData::OwnedDeck);
    type.Field("Jokers", &GameSaveData::Jokers);
    type.Field("Consumables", &GameSaveData::Consumables);
    type.Field("Blessings", &GameSaveData::Blessings);
    type.Field("AvailableBossBlinds", &GameSaveData::AvailableBossBlinds);
    type.Field("LastUsedSpellId", &GameSaveData::LastUsedSpellId);
    type.Field("ShopBlessings", &GameSaveData::ShopBlessings);
    type.Field("LastGeneratedBlessingAnte", &GameSaveData::LastGeneratedBlessingAnte);
    type.Field("Health", &GameSaveData::Health);
    type.Field("DifficultyIndex", &GameSaveData::DifficultyIndex);
    type.Field("Ante", &GameSaveData::Ante);
    type.Field("Round", &GameSaveData::Round);
    type.Field("Money", &GameSaveData::Money);
    type.Field("BlindSelectIndex", &GameSaveData::BlindSelectIndex);
    type.Field("DungeonMode", &GameSaveData::DungeonMode);
    type.Field("DungeonModePerks", &GameSaveData::DungeonModePerks);
    type.Field("RandomState", &GameSaveData::RandomState);
    type.Field("GeneratedMatches", &GameSaveData::GeneratedMatches);
    type.Field("DeckId", &GameSaveData::DeckId);
    type.Field("handCriteria", &GameSaveData::handCriteria);
    type.Field("BattleStarted", &GameSaveData::BattleStarted);
    type.Field("GambitEnabled", &GameSaveData::GambitEnabled);
    type.Field("IsInShop", &GameSaveData::IsInShop);
    // A file without it holds no run; one with none of the keys at all is no run save.
    type.Field("IsInGame", &GameSaveData::IsInGame);
    type.Field("AdditionalCardDropRates", &GameSaveData::AdditionalCardDropRates);
    type.Field("ActiveAbilities", &GameSaveData::ActiveAbilities);
    type.Field("SkippedBlinds", &GameSaveData::SkippedBlinds);
    type.Field("RunValues", &GameSaveData::RunValues);
    type.Field("UnpaidMoney", &GameSaveData::UnpaidMoney);
    type.Field("DungeonPointsDue", &GameSaveData::DungeonPointsDue);
}

// Returns the first fault as a phrase for a message, or an empty string when there is none. The
// checks run in order, so a save with several faults names only one.
std::string GameSaveData::FindFault() const {
    // A save without a run has nothing to restore, so the remaining fields are not judged.
    if (!IsInGame) return {};
    if (!ObjectLookupTable::GetObject<DeckDefinition>(DeckId)) return Format("there is no deck with id {0}", DeckId);
    // Blinds are numbered from 0, so BlindsPerAnte itself is already out of range.
    if (BlindSelectIndex < 0 || BlindSelectIndex >= GameManager::BlindsPerAnte)
        return Format("an ante has no blind {0}", BlindSelectIndex);
    // Its win would write the difficulty into the profile, where it reads as damage.
    if (DifficultyIndex >= PlayerStats::MostDifficulties)
        return Format("no deck has a difficulty {0}", DifficultyIndex);
    // The game never saves a run that has ended or one without a deck, and neither could be played.
    if (Health <= 0) return Format("the run has {0} health", Health);
    // The first hand would end the match, and with it the run.
    if (RunValues.Saved && RunValues.MaxPlays <= 0) return Format("the run has {0} plays", RunValues.MaxPlays);
    // One known card is enough, so a deck that has lost some definitions still loads. An empty
    // deck fails here too, since none_of holds for an empty range.
    if (std::ranges::none_of(OwnedDeck, [](const CardSaveData& card) {
            return bool(ObjectLookupTable::GetObject<CardDefinition>(card.CardDefinitionId));
        }))
        return "the deck holds no card that exists";
    return {};
}

// With a JokerCount of 5, 1 slot added by the run and a saved joker whose modifier brings 1 more,
// the row has 7 places.
int GameSaveData::JokerSlots(const DeckDefinition& deck) const {
    return SavedSlots(deck.JokerCount, RunValues.ExtraJokerSlots, Jokers);
}

// Counts only the modifiers of the saved consumables, as a card makes room in the row that holds
// it.
int GameSaveData::ConsumableSlots(const DeckDefinition& deck) const {
    return SavedSlots(deck.ConsumableCount, RunValues.ExtraConsumableSlots, Consumables);
}
