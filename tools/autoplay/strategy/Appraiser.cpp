/*
 * Puts a number on what a card, pack or spell would do for the run. The constructor imagines a
 * fixed set of deals, and Strength measures a row of jokers by the damage it would deal on them.
 * As the deals stay the same, two strengths differ by the jokers and levels and not by luck.
 * Appraise gives the gain in strength where the change can be tried on a loadout, and otherwise
 * estimates from the Worth constants, which share that scale. The deals and the strength belong to
 * the moment of construction, so a changed deck or row needs a new Appraiser.
 */
#include "autoplay/strategy/Appraiser.h"

#include "autoplay/strategy/Kinds.h"
#include "autoplay/strategy/Spellcraft.h"
#include "autoplay/strategy/Tactics.h"
#include "autoplay/strategy/Worth.h"
#include "cards/Card.h"
#include "cards/definitions/BlessingDefinition.h"
#include "cards/definitions/BoosterPackDefinition.h"
#include "cards/definitions/HealthPotionDefinition.h"
#include "cards/definitions/JokerDefinition.h"
#include "cards/definitions/LevelUpHandDefinition.h"
#include "cards/effects/custom/CardAlteration.h"
#include "cards/effects/custom/CardSource.h"
#include "cards/effects/custom/CustomCardEffect.h"
#include "cards/effects/custom/CustomGameEffect.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "cards/jokers/MetaJokerEffect.h"
#include "cards/modifiers/ScoringModifiers.h"
#include "cards/rules/MatchValueModifiers.h"
#include "cards/rules/RunValueModifiers.h"
#include "cards/spells/CreationSpells.h"
#include "cards/spells/CustomEffectSpell.h"
#include "cards/spells/SelectionSpells.h"
#include "engine/core/Random.h"
#include "run/GameManager.h"

namespace {

// Each call of Strength forecasts the plays of all these deals, so its cost grows in step with
// this number.
constexpr int SampleSize = 24;
/// Choosing among this many more cards is about as good as a discard or two.
constexpr int CardsSeenByDiscarding = 3;
constexpr int LongestHorizon = 14;

// Compares each changed value with a usual one: a modifier that turns 3 plays into 4 adds one
// ExtraPlay, and one that turns them into 2 takes one away. A change of a kind not listed here
// adds nothing.
double OfMatchChanges(const std::vector<Inline<ValueModification::ValueModifier<MatchManager>>>& changes) {
    double worth = 0;
    const auto count = [&](const auto* change, int usual, double each) {
        if (change) worth += each * (change->Modification->GetModifiedValue(usual) - usual);
    };
    for (const auto& change : changes) {
        count(As<ModifyPlayCount>(change), 3, Worth::ExtraPlay);
        count(As<ModifyDiscardCount>(change), 3, Worth::ExtraDiscard);
        count(As<ModifyHandSize>(change), 8, Worth::ExtraCardInHand);
        count(As<ModifySelectAmount>(change), 5, Worth::ExtraDiscard);
    }
    return worth;
}

// Works on its own copy of the row. A null card removes nothing, which OfJoker relies on when no
// joker has to leave.
CardList Without(CardList cards, const Ref<Card>& card) {
    std::erase(cards, card);
    return cards;
}

// The place is counted in the row without the card, from 0 to its size, which puts the card last.
CardList With(CardList cards, const Ref<Card>& card, int place) {
    cards.insert(cards.begin() + place, card);
    return cards;
}

} // namespace

Appraiser::Appraiser(const GameManager& game, Random imagination) : run(game), jokers(game.JokerHolder->Cards()) {
    // At ante 2 of 8 with one blind done and 3 blinds to an ante, 17 matches are left, which is
    // cut to 14. Past the final ante the count turns negative, and the lower bound of 2 takes
    // over.
    const int matchesLeft = (run.GameOverAnte - run.Ante) * GameManager::BlindsPerAnte - run.BlindSelectIndex;
    horizon = Clamp(matchesLeft, 2, LongestHorizon);

    const Loadout loadout = Loadout::Planned(run, jokers);
    const int deckSize = static_cast<int>(run.OwnedDeck.size());
    for (int i = 0; i < SampleSize; ++i) {
        // Spreads the samples over the stages of a match. With 3 plays and 3 discards, sample 5
        // has 2 plays and 3 discards behind it. At five cards a play and four a discard, 22 cards
        // are gone.
        const int played = i % std::max(run.MaxPlays, 1);
        const int discards = std::min(played + (i % 4 > 0), run.MaxDiscards);
        const int gone = 5 * played + 4 * discards;
        CardList cards = run.OwnedDeck;
        DrawAtRandom(cards, run.CardsPerHand + (discards > 0 ? CardsSeenByDiscarding : 0), imagination);

        Deal& deal = deals.emplace_back();
        deal.Counters = {.PlaysLeft = run.MaxPlays - played - 1,
                         .DiscardsLeft = run.MaxDiscards - discards,
                         .TotalPlays = played + 1,
                         .TotalDiscards = discards,
                         .CardsInDeck = std::max(deckSize - run.CardsPerHand - gone, 0),
                         .CardsInDiscard = gone + 5,
                         .AfterDiscard = discards > 0};
        deal.Plays = ObviousPlays(loadout, cards, run.MaxSelectLimit);
        // The extra cards that stand for discarding were there to choose from, but are not held as
        // well. With a hand of 8 and 5 cards played, 3 stay in Held. The upper bound keeps resize
        // from adding empty cards.
        for (Play& play : deal.Plays)
            play.Held.resize(
                Clamp<std::ptrdiff_t>(run.CardsPerHand - std::ssize(play.Cards), 0, std::ssize(play.Held)));
    }
    // Both need the finished deals, and Strength needs the horizon too.
    typical = Typical(loadout, 0);
    strength = Strength(jokers);
}

// Picks the most damaging play of each deal for the loadout given and averages the results. The
// candidate plays were found once with the jokers of the moment, but the choice among them is made
// afresh for each loadout.
Forecast Appraiser::Typical(const Loadout& loadout, int lookAhead) const {
    Forecast mean;
    for (const Deal& deal : deals) {
        Turn turn = deal.Counters;
        turn.Horizon = lookAhead;
        Forecast best;
        for (const Play& play : deal.Plays)
            if (const Forecast forecast = Forecast::Of(loadout, turn, play); forecast.Damage > best.Damage)
                best = forecast;
        mean.Score += best.Score / SampleSize;
        mean.Multiplier += best.Multiplier / SampleSize;
        mean.Gain += best.Gain / SampleSize;
        // By roots, so that one lucky deal does not outweigh the rest of a small sample.
        mean.Damage += std::sqrt(best.Damage) / SampleSize;
    }
    // Turns the mean of the roots back into damage. Deals of 100 and 10000 would give 55 squared,
    // or 3025, where a plain mean gives 5050.
    mean.Damage *= mean.Damage;
    return mean;
}

// The logarithm makes gains relative: doubling a large damage adds about 0.69 whatever its size.
// That lets damage be added up with the fixed worths.
double Appraiser::Strength(const Loadout& loadout) const {
    const Forecast forecast = Typical(loadout, horizon);
    double total = std::log1p(forecast.Damage) + forecast.Gain * horizon;
    for (const Loadout::SeatedJoker& joker : loadout.Jokers) {
        // Rules that change match values are worth what they change, and any other rule counts as
        // Worth::Unknown.
        const auto& rule = joker.Definition->MetaEffect;
        if (const auto* changes = As<ModifyMatchValuesJokerEffect>(rule))
            total += OfMatchChanges(changes->valueModifiers);
        else if (rule) total += Worth::Unknown;
    }
    return total;
}

double Appraiser::Strength(const CardList& row) const { return Strength(Loadout::Planned(run, row)); }

// Applies the change to a fresh plan of the present jokers, so nothing in the run itself is
// touched. A negative result means that the change would weaken the run.
double Appraiser::Improvement(const std::function<void(Loadout&)>& change) const {
    Loadout changed = Loadout::Planned(run, jokers);
    change(changed);
    return Strength(changed) - strength;
}

double Appraiser::DamagePerTurn() const { return typical.Damage * run.MaxPlays; }

// Tries each move of a single joker, 16 orders for a row of 5, and returns the present row when
// none is better. An order that takes several moves is not looked for.
CardList Appraiser::BetterJokerOrder() const {
    CardList best = jokers;
    // An order has to gain about one percent of damage, so that rounding alone does not cause a
    // reshuffle.
    double toBeat = strength + 0.01;
    for (int from = 0; from < std::ssize(jokers); ++from)
        for (int to = 0; to < std::ssize(jokers); ++to) {
            // Moving one place to the left is the neighbour's move to the right.
            if (to == from || to == from - 1) continue;
            const CardList order = With(Without(jokers, jokers[from]), jokers[from], to);
            if (const double tried = Strength(order); tried > toBeat) std::tie(best, toBeat) = std::pair(order, tried);
        }
    return best;
}

// The weakest joker is the one whose absence leaves the strongest row. The result is null when
// none may go.
Ref<Card> Appraiser::WeakestJoker() const {
    if (weakestJoker) return *weakestJoker;
    // Stores a null first, so that finding no joker is remembered too and the search is not
    // repeated.
    weakestJoker.emplace();
    double best = std::numeric_limits<double>::lowest();
    for (const Ref<Card>& joker : jokers) {
        // A joker that raises the card limit would take its extra room along, so selling it makes
        // no place for another.
        if (joker->CannotBeSold || joker->GetCardLimitModification() > 0) continue;
        if (const double rest = Strength(Without(jokers, joker)); rest > best) {
            best = rest;
            weakestJoker = joker;
        }
    }
    return *weakestJoker;
}

// Only a joker can name a card that has to leave for it. A playing card is judged by its own data,
// the rest by their definitions.
Appraiser::Appraisal Appraiser::Appraise(const Ref<Card>& card) const {
    if (card->CardDefinition().Is<JokerDefinition>()) return OfJoker(card);
    return {IsPlayingCard(card->CardDefinition()) ? OfPlayingCard(*card) : OfDefinition(card->CardDefinition())};
}

// When the row is full, the worth already includes the loss of the joker that leaves. The
// appraisal stays empty if none can leave, or if the row is over its limit, where one sale would
// not make room.
Appraiser::Appraisal Appraiser::OfJoker(const Ref<Card>& joker) const {
    const bool fits = run.JokerHolder->CanAddCard(joker);
    const Ref<Card> leaving = fits ? nullptr : WeakestJoker();
    if (!fits && (!leaving || run.JokerSlotsAvailable() < 0)) return {};
    const CardList others = Without(jokers, leaving);
    const int last = static_cast<int>(others.size());
    // Tries the two ends of the row alone, which costs two strengths instead of one for each seat.
    return {std::max(Strength(With(others, joker, 0)), Strength(With(others, joker, last))) - strength, leaving};
}

double Appraiser::OfDefinition(const Ref<CardDefinition>& definition) const {
    if (const auto levelUp = definition.As<LevelUpHandDefinition>())
        return Improvement([&](Loadout& loadout) {
            for (HandCriteriaLevel& hand : loadout.Hands)
                if (hand.Criteria == levelUp->HandCriteria) hand.Level += levelUp->levelsToAdd;
        });
    if (const auto potion = definition.As<HealthPotionDefinition>()) {
        const int missing = run.MaxHealth() - run.Health;
        // Healing beyond the maximum is worth nothing, and each point counts three times once more
        // than half the health is missing. At 30 of 100, a potion of 40 is worth 120 points, and
        // at 80 of 100 it is worth 20.
        return Worth::HealthPoint * std::min(potion->HealAmount, missing) * (missing > run.Health ? 3 : 1);
    }
    if (const auto blessing = definition.As<BlessingDefinition>()) return OfBlessing(*blessing);
    if (const auto pack = definition.As<BoosterPackDefinition>()) return OfPack(*pack);
    if (const auto spell = definition.As<SpellDefinition>()) return OfSpell(*spell);
    // A joker arrives here from a pack's list, as a bare definition with no card to seat in the
    // row.
    return definition.Is<JokerDefinition>() ? OfUnknownJoker() : Worth::BetterCard;
}

// Without a free slot the joker would have to replace another, so much less is expected of it.
double Appraiser::OfUnknownJoker() const { return run.JokerSlotsAvailable() > 0 ? 0.3 : 0.06; }

// Measures numbers against a typical play: 30 score on a typical 120 is worth 0.25, close to what
// it adds to the logarithm. The bonus multiplier is a share already and is added as it is. The
// floor of 1 keeps a tiny typical value from inflating the result.
double Appraiser::OfNumbers(double score, double flatMultiplier, double bonusMultiplier) const {
    return score / std::max(typical.Score, 1.0) + flatMultiplier / std::max(typical.Multiplier, 1.0) + bonusMultiplier;
}

double Appraiser::OfPlayingCard(const Card& card) const {
    const CardData& data = card.Data();
    double worth =
        Worth::ShareOfHands * OfNumbers(data.BonusValue, data.AdditionalFlatMultiplier, data.BonusMultiplier);
    for (const Ref<CardModifier>& modifier : card.CardModifiers())
        if (modifier->UniqueType >= 0) worth += Worth::BetterCard / 2;
    // A plain card outside the favourite suit comes out negative, as it thins out the suit that
    // the deck is built on.
    return worth + (data.Suit == FavouriteSuit(run) ? Worth::BetterCard : -Worth::BetterCard) / 2;
}

double Appraiser::OfBlessing(const BlessingDefinition& blessing) const {
    double worth = OfMatchChanges(blessing.MatchValueModifications.valueModifiers);
    for (const auto& change : blessing.GameValueModifications) worth += OfRunChange(change.get());
    // Each shop change is taken to save half a coin per match, so two of them over 14 matches are
    // worth 14 coins.
    return worth + static_cast<double>(blessing.ShopModifications.size()) * Worth::Coin * horizon / 2;
}

double Appraiser::OfRunChange(const ValueModification::ValueModifier<GameManager>* change) const {
    const auto step = [](const auto* kind, int from) { return kind->Modification->GetModifiedValue(from) - from; };
    if (const auto* bonus = As<AddBaseScoreAndMultiplierPermenant>(change))
        return Improvement([&](Loadout& loadout) {
            // A bonus that grows by the round is taken at its size halfway through the horizon: in
            // round 6 with 14 matches ahead it counts 13 times.
            const auto times = static_cast<float>(bonus->PerRound ? run.Round + horizon / 2 : 1);
            loadout.BaseScore += static_cast<float>(bonus->BaseScore) * times;
            loadout.BaseMultiplier += bonus->BaseMultiplier * times;
            loadout.BonusFactor += bonus->BonusMultiplier * times;
        });
    if (const auto* slots = As<ModifyJokerSlotCount>(change))
        return Worth::ExtraJokerSlot * slots->AdditionalJokerSlots;
    if (const auto* slots = As<ModifyConsumableSlotCount>(change))
        return Worth::ExtraConsumableSlot * slots->AdditionalConsumableSlots;
    // These steps start from the run's present values, so a modifier that doubles money is worth
    // more to a rich player.
    if (const auto* money = As<ModifyMoney>(change)) return Worth::Coin * step(money, run.Money());
    if (const auto* health = As<ModifyPlayerHealth>(change)) return Worth::HealthPoint * step(health, run.Health);
    if (const auto* plays = As<ModifyMaxPlaysPermenant>(change)) return Worth::ExtraPlay * step(plays, run.MaxPlays);
    return Worth::Unknown;
}

// The best few of a handful are taken to be as good as the card that far down the whole pool.
double Appraiser::OfPack(const BoosterPackDefinition& pack) const {
    std::vector<double> worths;
    // Spells count as Worth::Unknown here, without a look at what each one does.
    for (const auto& entry : run.FilterAllowedCards(pack.possibleCards.Elements))
        worths.push_back(entry.element.Is<SpellDefinition>() ? Worth::Unknown : OfDefinition(entry.element));
    std::ranges::sort(worths, std::greater());
    double worth = 0;
    // With 40 possible cards, 5 shown and 2 picks, it adds the worths at index 6 and 13. Picks
    // never exceed the cards shown, so the index stays inside the list.
    for (int pick = 1; pick <= std::min(pack.maxSelectedCards, pack.numberOfCardsToShow) && !worths.empty(); ++pick)
        worth += worths[worths.size() * pick / (pack.numberOfCardsToShow + 1)];
    return worth;
}

double Appraiser::OfSpell(const SpellDefinition& spell) const {
    double worth = 0;
    if (const auto* enchantment = As<AddCardModifierSpell>(&spell)) {
        // Adds up the possible modifiers by their chances, for each card that the spell enchants.
        ForEachChance(enchantment->ModifiersToAdd,
                      [&](const auto& modifier, float chance) { worth += chance * OfModifier(modifier); });
        return worth * enchantment->NumberOfCards;
    }
    // Dyeing cards in a suit that the run does not lean to gains nothing. A dye in a fitting suit
    // goes on to the tests below.
    if (const auto* dye = As<ChangeSuitSpell>(&spell); dye && !LeansTo(run, dye->NewSuit)) return 0;
    if (const auto* selection = As<SelectionSpell>(&spell)) return Worth::BetterCard * selection->NumberOfCards;
    if (As<CreateJokerSpell>(&spell)) return run.JokerSlotsAvailable() > 0 ? OfUnknownJoker() / 2 : 0;
    const auto* custom = As<CustomEffectSpell>(&spell);
    if (!custom) return Worth::Unknown;
    for (const auto& effect : custom->effects) worth += OfEffect(effect.get());
    return worth;
}

// Calls itself for random effects, weighing each outcome by its chance, so that nested choices are
// followed to the end.
double Appraiser::OfEffect(const CustomGameEffect* effect) const {
    double worth = 0;
    if (const auto* values = As<ModifyGameManagerValues>(effect)) {
        for (const auto& change : values->ModifyGameValues) worth += OfRunChange(change.get());
    } else if (const auto* random = As<RandomGameEffect>(effect)) {
        ForEachChance(random->PossibleEffects,
                      [&](const auto& choice, float chance) { worth += chance * OfEffect(choice.Element.get()); });
    } else if (const auto* affect = As<AffectCards>(effect)) {
        const auto* dye = As<ModifySuitEffect>(affect->Effect);
        if (dye && !LeansTo(run, dye->NewSuit)) return 0;
        // Effects on jokers weigh far more than those on other cards, which get a flat worth.
        // Destroying jokers costs a slot's worth, duplicating gains as much, and any other effect
        // counts for half.
        if (!As<Jokers>(RootOf(*affect->CardList))) return 3 * Worth::BetterCard;
        if (As<DestroyCardEffect>(affect->Effect)) return -Worth::ExtraJokerSlot;
        worth = As<Duplicate>(affect->Effect) ? Worth::ExtraJokerSlot : Worth::ExtraJokerSlot / 2;
    } else {
        worth = As<CreateCard>(effect) && run.JokerSlotsAvailable() > 0 ? OfUnknownJoker() / 2 : Worth::Unknown;
    }
    return worth;
}

// Any modifier is worth a better card, and those with numbers add their share on top. A multiplier
// of 1.5 is passed on as 0.5, since OfNumbers expects 0 for no change.
double Appraiser::OfModifier(const Ref<CardModifier>& modifier) const {
    double numbers = 0;
    if (const auto edition = modifier.As<ModifyScoringCardModifier>())
        numbers = OfNumbers(edition->ScoreModifier.baseValue, edition->MultiplierModifier.baseValue,
                            edition->MultiplierModifier.multiplier - 1);
    else if (const auto held = modifier.As<ModifyScoreWhileInHand>())
        numbers = OfNumbers(held->Score, held->AdditionalFlatMultiplier, held->BonusMultiplier);
    return Worth::BetterCard + Worth::ShareOfHands * numbers;
}
