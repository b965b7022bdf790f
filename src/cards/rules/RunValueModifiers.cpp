/*
 * Applies lasting changes to the run's `GameManager`. Some kinds pass the old value through
 * `Modified` and store the result, others add a fixed amount, and a few simply overwrite a
 * setting. Applying an additive one twice therefore counts twice, while repeating an overwriting
 * one changes nothing further.
 */
#include "cards/rules/RunValueModifiers.h"

#include "cards/definitions/CardDefinitionList.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "run/GameManager.h"
#include "run/match/MatchManager.h"

void AddBaseScoreAndMultiplierPermenant::Describe(Schema<AddBaseScoreAndMultiplierPermenant>& type) {
    type.Field("BaseScore", &AddBaseScoreAndMultiplierPermenant::BaseScore);
    type.Field("BaseMultiplier", &AddBaseScoreAndMultiplierPermenant::BaseMultiplier);
    type.Field("BonusMultiplier", &AddBaseScoreAndMultiplierPermenant::BonusMultiplier);
    type.Field("PerRound", &AddBaseScoreAndMultiplierPermenant::PerRound);
}

// `PerRound` picks the target field and the amount is added to it in place. The choice holds for
// all three numbers, so one modifier cannot mix fixed and per-round amounts.
void AddBaseScoreAndMultiplierPermenant::DoModification(const Ref<GameManager>& game) const {
    (PerRound ? game->BaseScorePerRound : game->BaseScore) += static_cast<float>(BaseScore);
    (PerRound ? game->BaseMultiplierPerRound : game->BaseMultiplier) += BaseMultiplier;
    (PerRound ? game->BonusMultiplierPerRound : game->BonusMultiplier) += BonusMultiplier;
}

std::string AddBaseScoreAndMultiplierPermenant::ToString() const {
    // The sections of each number pattern stand for positive, negative and zero. The last is
    // empty, so an amount of 0 is left out: a `BaseScore` of 5 shows as +5.
    return Polymorphic::ToString() +
           Format(" <color=blue>{0:+#;-#;}</color><color=red>{1: +#.####; -#.####;}{2: x#.####; x-#.####;}</color>"
                  " PerRound: {3}",
                  BaseScore, BaseMultiplier, BonusMultiplier, PerRound);
}

void EnableBossBlindRerolls::DoModification(const Ref<GameManager>& game) const { game->CanRerollBossBlinds = true; }

void InterestCap::DoModification(const Ref<GameManager>& game) const {
    game->InterestCap = Modified(game->InterestCap);
}

void ModifyConsumableSlotCount::Describe(Schema<ModifyConsumableSlotCount>& type) {
    type.Field("AdditionalConsumableSlots", &ModifyConsumableSlotCount::AdditionalConsumableSlots);
}

// The amount is a change to the holder's limit and not a new limit, so several of these add up and
// a negative one takes slots away.
void ModifyConsumableSlotCount::DoModification(const Ref<GameManager>& game) const {
    game->ConsumableCardHolder->ModifyCardLimit(AdditionalConsumableSlots);
}

std::string ModifyConsumableSlotCount::ToString() const {
    return Polymorphic::ToString() + Format(" {0:+#;-#;}", AdditionalConsumableSlots);
}

void ModifyJokerSlotCount::Describe(Schema<ModifyJokerSlotCount>& type) {
    type.Field("AdditionalJokerSlots", &ModifyJokerSlotCount::AdditionalJokerSlots);
}

void ModifyJokerSlotCount::DoModification(const Ref<GameManager>& game) const {
    game->JokerHolder->ModifyCardLimit(AdditionalJokerSlots);
}

std::string ModifyJokerSlotCount::ToString() const {
    return Polymorphic::ToString() + Format(" {0:+#;-#;}", AdditionalJokerSlots);
}

void SetNewAnteHealPercent::Describe(Schema<SetNewAnteHealPercent>& type) {
    type.Field("HealPercentEachAnte", &SetNewAnteHealPercent::HealPercentEachAnte);
}

// Replaces the old percentage, so of several such modifiers the last one applied decides.
void SetNewAnteHealPercent::DoModification(const Ref<GameManager>& game) const {
    game->HealPercentEachAnte = HealPercentEachAnte;
}

std::string SetNewAnteHealPercent::ToString() const {
    return Polymorphic::ToString() + Format(" ={0}", HealPercentEachAnte);
}

void AddCardDropRates::Describe(Schema<AddCardDropRates>& type) {
    type.Field("ListToAmmend", &AddCardDropRates::ListToAmmend).Required();
    type.Field("CardDropsToAdd", &AddCardDropRates::CardDropsToAdd);
}

// The extra entries are kept in the run under their list, and the list itself is not touched. They
// are appended without a check for duplicates, so a card added twice has two entries.
void AddCardDropRates::DoModification(const Ref<GameManager>& game) const {
    auto& drops = game->AdditionalCardDropRates[ListToAmmend];
    drops.insert(drops.end(), CardDropsToAdd.Elements.begin(), CardDropsToAdd.Elements.end());
}

// A running match gets the difference and not the new maximum, so plays already used stay used. If
// the maximum goes from 4 to 6 with 1 play left, the match then has 3 left. Outside a match only
// the maximum changes.
void ModifyMaxPlaysPermenant::DoModification(const Ref<GameManager>& game) const {
    const int plays = Modified(game->MaxPlays);
    // The saturating steps keep extreme values from overflowing an `int`.
    if (const Ref<MatchManager>& match = game->MatchManager; match->IsInMatch())
        match->SetPlaysLeft(SaturatingAdd(match->PlaysLeft(), SaturatingSubtract(plays, game->MaxPlays)));
    // Stored last, because the difference above needs the old maximum.
    game->MaxPlays = plays;
}

// Money goes through its setter, whereas the health below is written directly to its field.
void ModifyMoney::DoModification(const Ref<GameManager>& game) const { game->SetMoney(Modified(game->Money())); }

void ModifyPlayerHealth::DoModification(const Ref<GameManager>& game) const { game->Health = Modified(game->Health); }
