/*
 * Gathers from the run what the forecast needs into a loadout that can be altered freely.
 * `InMatch` reads the totals and rules of the running match, and `Planned` builds their
 * counterparts from the run and a chosen row of jokers. Both start with `Common`, which fills in
 * the shared fields and works out each joker's numbers. That step relies on the deck and the joker
 * slots being set first.
 */
#include "autoplay/strategy/Loadout.h"

#include "autoplay/strategy/Kinds.h"
#include "cards/definitions/JokerDefinition.h"
#include "cards/effects/CardCriteria.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "cards/jokers/Joker.h"
#include "cards/jokers/JokerScoringModification.h"
#include "cards/jokers/MetaJokerEffect.h"
#include "cards/rules/MatchValueModifiers.h"
#include "run/GameManager.h"
#include "run/match/MatchManager.h"
#include "utilities/Utils.h"

namespace {

// Applies each modification to a neutral 1, so one that doubles is recorded as 2.
void AddSuitMultipliers(const JokerDefinition& joker, std::vector<SuitMultiplier>& multipliers) {
    const auto* effect = As<ModifyMatchValuesJokerEffect>(joker.MetaEffect);
    if (!effect) return;
    for (const auto& modifier : effect->valueModifiers)
        if (const auto* suit = As<ModifySuitMultiplier>(modifier))
            multipliers.push_back({suit->suit, suit->Modification->GetModifiedValue(1)});
}

} // namespace

// Needs a running match, as the match manager is used without a check.
Loadout Loadout::InMatch(const GameManager& run) {
    const MatchManager& match = *run.MatchManager;
    Loadout loadout = Common(run, run.JokerHolder->Cards());
    for (const auto& [source, rule] : match.GetAllScoringModifiers())
        if (rule) loadout.Rules.push_back(rule);
    loadout.SuitMultipliers = match.suitMultipliers;
    loadout.BaseScore = match.TotalBaseScore();
    loadout.BaseMultiplier = match.TotalBaseMultiplier();
    loadout.BonusFactor = match.TotalBonusMultiplier();
    loadout.EnemyFullHealth = match.enemyMaxHealth;
    return loadout;
}

Loadout Loadout::Planned(const GameManager& run, const CardList& jokers) {
    Loadout loadout = Common(run, jokers);
    for (const auto& [source, rule] : run.GetAllGameManagerScoringModifiers()) loadout.Rules.push_back(rule);
    // No match exists yet to hold the suit multipliers, so they are collected from the planned
    // jokers.
    for (const SeatedJoker& joker : loadout.Jokers) AddSuitMultipliers(*joker.Definition, loadout.SuitMultipliers);
    loadout.BaseScore = run.CombinedBaseScore();
    loadout.BaseMultiplier = run.CombinedBaseMultiplier();
    // The run's figure is a bonus on top of 1, while the loadout wants a factor: 0.5 becomes 1.5.
    loadout.BonusFactor = run.CombinedBonusMultiplier() + 1;
    loadout.EnemyFullHealth = run.CurrentAnte().RequiredScore;
    return loadout;
}

Loadout Loadout::Common(const GameManager& run, const CardList& jokers) {
    Loadout loadout;
    loadout.Hands = run.handCriteria;
    loadout.OwnedDeck = &run.OwnedDeck;
    loadout.Money = run.Money();
    loadout.Health = run.Health;
    loadout.MaxHealth = run.MaxHealth();
    loadout.JokerSlots = run.JokerHolder->MaxCardsBase();
    // Slots follow from the jokers passed in, so a planned row with a joker that changes the limit
    // is counted with its own limit.
    for (const Ref<Card>& joker : jokers) loadout.JokerSlots += joker->GetCardLimitModification();

    // A joker that does not score keeps its seat under a default definition, since copying effects
    // count seats. It is static because the loadout stores just a pointer to it.
    static const JokerDefinition sittingOut;
    const int count = static_cast<int>(jokers.size());
    for (int place = 0; place < count; ++place) {
        const Ref<JokerDefinition> definition = jokers[place]->CardDefinition().As<JokerDefinition>();
        if (jokers[place]->ScoringDisabled()) loadout.Jokers.push_back({&sittingOut, {}});
        else loadout.Jokers.push_back({definition.Get(), loadout.NumbersAt(jokers, place, count)});
    }
    return loadout;
}

// The numbers that a self-scoring joker will have worked out by the time that it scores.
CardData Loadout::NumbersAt(const CardList& jokers, int place, int copiesLeft) const {
    // Each copy of values uses up one of `copiesLeft`, so two jokers that copy each other end with
    // empty numbers instead of recursing for ever.
    if (!Utils::BoundsCheck(jokers, place) || copiesLeft < 0) return {};
    const Ref<Joker> joker = jokers[place].As<Joker>();
    const JokerScoringModification* rule = joker->ScoringModification();
    if (!rule) return joker->Data();
    if (const auto* copy = As<CopyJokerScoringModification>(rule)) {
        const int model = place + copy->SpotsToTheRight;
        rule = Utils::BoundsCheck(jokers, model) ? jokers[model].As<Joker>()->ScoringModification() : nullptr;
    }

    ValueIncrease wanted;
    if (const auto* perCard = As<PerCardThatMeetsCriteria>(rule)) {
        wanted = perCard->Total(CountInDeck(perCard->criteriaForCardsInDeck.get()));
    } else if (const auto* perSlot = As<PerEmptyJokerSlot>(rule)) {
        wanted = perSlot->Total(JokerSlots - static_cast<int>(jokers.size()));
    } else if (const auto* copy = As<CopyJokerScoreValues>(rule)) {
        const CardData model = NumbersAt(jokers, place + copy->SpotsToTheRight, copiesLeft - 1);
        // The copied bonus is relative to 1, hence the added 1: a bonus of 0 becomes a multiplier
        // that changes nothing.
        wanted = {{model.BonusValue, model.BonusValueMult + 1}, model.AdditionalFlatMultiplier, model.BonusMultiplier};
    }
    const ValueIncrease applied{joker->ScoreModificationScoreBaseAndMultiplier, joker->ScoreModificationFlatBonus,
                                joker->ScoreModificationBonusMultiplier};
    // The card's data already contains what was applied before, so just the difference is added
    // and nothing counts twice.
    return wanted.Since(applied).AddedTo(joker->Data());
}

// Remembers each count by the address of its criteria, for as long as the loadout lives; later
// changes to the deck do not show. Null criteria count every card.
int Loadout::CountInDeck(const CardCriteria* criteria) const {
    for (const auto& [counted, count] : deckCounts)
        if (counted == criteria) return count;
    const auto count =
        std::ranges::count_if(*OwnedDeck, [&](const auto& card) { return !criteria || criteria->IsMet(card); });
    return deckCounts.emplace_back(criteria, static_cast<int>(count)).second;
}
