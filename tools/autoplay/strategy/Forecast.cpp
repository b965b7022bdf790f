/*
 * Works out by arithmetic what a set of cards would deal and bring if played with a given loadout.
 * `Forecast::Of` hands loadout, turn and play to a one-use calculator that keeps a running score
 * and multiplier and lets one effect after another change them. The order therefore matters: hand
 * level, the discard if one is imagined, held cards, scoring cards, jokers by seat, and the rules
 * last. What brings money, health or cards goes into a separate gain, and harm done straight to
 * the enemy joins the damage at the very end. `Play::Recognize` and `ObviousPlays` prepare the
 * plays, naming a hand by its index in the loadout's list.
 */
#include "autoplay/strategy/Forecast.h"

#include "autoplay/strategy/Kinds.h"
#include "autoplay/strategy/Worth.h"
#include "cards/Card.h"
#include "cards/definitions/JokerDefinition.h"
#include "cards/effects/CardCriteria.h"
#include "cards/effects/ChanceEffects.h"
#include "cards/effects/CustomCardGameEffect.h"
#include "cards/effects/ResourceEffects.h"
#include "cards/effects/ScoreEffects.h"
#include "cards/hands/HandCriteria.h"
#include "cards/hands/PlayedHandConditions.h"
#include "cards/jokers/AfterHandScoredEffect.h"
#include "cards/jokers/BeforeHandDiscardedEffect.h"
#include "cards/jokers/OnCardTriggeredJokerEffect.h"
#include "cards/modifiers/EffectModifiers.h"
#include "cards/modifiers/ScoringModifiers.h"
#include "cards/rules/ModifyScoringEffect.h"
#include "utilities/Utils.h"

namespace {

/// Effects that set one another off are followed this far.
constexpr int DeepestChain = 4;

bool Contains(const auto& list, const auto& item) { return std::ranges::find(list, item) != list.end(); }

bool Within(const auto& bounds, int count) {
    return bounds.MoreThanOrEqualTo <= count && count <= bounds.LessThanOrEqualTo;
}

/// Goes through a hand in the order of the real scoring, with every chance replaced by its average.
class Reckoning {
public:
    // Keeps references, not copies, so all three arguments have to outlive the object.
    Reckoning(const Loadout& gear, const Turn& counters, const Play& cards)
        : loadout(gear), turn(counters), play(cards) {}

    // Good for one call per object: `Begin` sets score and multiplier afresh, but gain and direct
    // damage would pile up on those of an earlier call.
    Forecast Run() {
        Begin();
        // The discard came before the hand, so its effects go first; the growth they cause is
        // already counted when the cards score.
        if (turn.AfterDiscard)
            for (int seat = 0; seat < Seats(); ++seat) OnDiscard(JokerAt(seat)->BeforeHandDiscardedEffect.get(), seat);
        for (const Ref<Card>& card : play.Held) WhileHeld(card);
        // Goes through `Cards` and not `Scoring`, so that cards score in the order they were
        // played. Order changes the result: from a multiplier of 2, adding 4 and then doubling
        // gives 12, while doubling first gives 8.
        for (const Ref<Card>& card : play.Cards)
            if (Contains(play.Scoring, card)) Score(card);
        for (int seat = 0; seat < Seats(); ++seat) {
            // A joker's own numbers count just before its effect, and both before the next seat,
            // so moving a joker can change the damage.
            Add(loadout.Jokers[seat].Numbers);
            AfterHand(JokerAt(seat)->AfterHandScoredEffect.get(), seat);
        }
        for (const ModifyScoringEffect* rule : loadout.Rules) Apply(*rule);

        // The product is rounded down before the suit factor and cannot fall below zero. Direct
        // damage comes after both, so neither multiplier nor suits enlarge it. The cap turns an
        // overflow to infinity into a finite number that can still be compared.
        const double dealt = std::max(std::floor(score * multiplier) * SuitFactor(), 0.0);
        return {score, multiplier, std::min(dealt + directDamage, 1e300), gain};
    }

private:
    /// The card or joker that an effect is performed on.
    struct Subject {
        // Refers to data held by the card or by the loadout. An empty `card` means that the
        // subject is a joker, which is how the effects below tell the two apart.
        const CardData& numbers;
        Ref<Card> card;
    };

    int Seats() const { return static_cast<int>(loadout.Jokers.size()); }
    Subject Seated(int seat) const { return {loadout.Jokers[seat].Numbers, {}}; }
    static Subject Played(const Ref<Card>& card) { return {card->Data(), card}; }
    // Null beyond either end of the row, which a copying effect can point at; the loops over seats
    // stay inside it.
    const JokerDefinition* JokerAt(int seat) const {
        return Utils::BoundsCheck(loadout.Jokers, seat) ? loadout.Jokers[seat].Definition : nullptr;
    }

    /// The effect that a copying one stands for.
    template <class Copy, class Effect>
    const Effect* Resolved(const Effect* effect, Inline<Effect> JokerDefinition::* slot, int seat) const {
        // Follows one step only: if the model is a copying effect too, that one is returned as it
        // is. The caller keeps its own seat, so whatever the copied effect does to "the joker"
        // happens to the copying joker, not to the model.
        const auto* copy = As<Copy>(effect);
        if (!copy) return effect;
        const JokerDefinition* model = JokerAt(seat + copy->SpotsToTheRight);
        return model ? (model->*slot).get() : nullptr;
    }

    void Begin() {
        score = loadout.BaseScore;
        // Cards that form no hand have no level to take a multiplier from, so they get 1 instead.
        multiplier = loadout.BaseMultiplier + (play.Hand < 0 ? 1 : 0);
        if (play.Hand >= 0) {
            const auto& [hand, level] = loadout.Hands[play.Hand];
            score += hand->GetScoreForLevel(level);
            multiplier += hand->GetMultiplierForLevel(level);
        }
        // Comes after the hand's level has been added, so the factor enlarges that part as well.
        multiplier *= loadout.BonusFactor;
    }

    // Flat goes in before the bonus factor. `share` is a chance or a count that scales each part:
    // with a multiplier of 4, flat 2 and bonus 0.5, a full share gives (4 + 2) * 1.5 = 9, and half
    // a share gives (4 + 1) * 1.25 = 6.25.
    void Add(double value, double flat, double bonus, double share = 1) {
        score += value * share;
        multiplier = (multiplier + flat * share) * (1 + bonus * share);
    }
    void Add(const CardData& data, double share = 1) {
        Add(data.Value(), data.AdditionalFlatMultiplier, data.BonusMultiplier, share);
    }
    void Increase(BaseAndMultiplier ofScore, BaseAndMultiplier ofMultiplier) {
        score = ofScore.ModifyBase(score);
        multiplier = ofMultiplier.ModifyBase(multiplier);
    }

    // Adds just the difference that growth makes, because the present numbers are counted
    // elsewhere. Without a horizon there is nothing to add.
    void Grow(const ClampedIncrease& growth, const Subject& subject, double share) {
        if (turn.Horizon == 0) return;
        const CardData& now = subject.numbers;
        const CardData later = growth.Grown(now, turn.Horizon);
        // The bonus is divided by the present factor because factors multiply. Growing from 0.5 to
        // 1 gives 0.5 / 1.5, a third, and 1.5 * 4/3 is the wanted 2. Growth on a playing card is
        // scaled down further by `ShareOfHands`, which growth on a joker is not.
        Add(later.Value() - now.Value(), later.AdditionalFlatMultiplier - now.AdditionalFlatMultiplier,
            (later.BonusMultiplier - now.BonusMultiplier) / (now.BonusMultiplier + 1),
            subject.card ? share * Worth::ShareOfHands : share);
    }

    void WhileHeld(const Ref<Card>& card) {
        for (const Ref<CardModifier>& modifier : card->CardModifiers()) {
            if (const auto* held = As<ModifyScoreWhileInHand>(modifier.Get()))
                Add(held->Score, held->AdditionalFlatMultiplier, held->BonusMultiplier);
            else if (const auto* acting = As<GameEffectInHand>(modifier.Get()))
                Perform(acting->onBeforePlay, Played(card));
        }
    }

    void Score(const Ref<Card>& card) {
        // A card without modifiers is not asked whether its scoring is disabled.
        if (!card->CardModifiers().empty() && card->ScoringDisabled()) return;
        // The first trigger decides how many more follow. What the repeats earn is dropped, or a
        // retriggering joker would keep the loop going for ever.
        for (int again = Trigger(card); again > 0; --again) Trigger(card);
    }

    /// Gives the number of retriggers earned.
    int Trigger(const Ref<Card>& card) {
        Add(card->Data());
        for (const Ref<CardModifier>& modifier : card->CardModifiers())
            if (const auto* acting = As<TriggerGameEffects>(modifier.Get())) Perform(acting->onScored, Played(card));
        // Retriggers of several jokers add up: one joker granting 1 and another granting 2 make
        // the card score four times in all.
        int retriggers = 0;
        for (int seat = 0; seat < Seats(); ++seat)
            if (const auto* effect = JokerAt(seat)->OnCardScoredEffect.get()) retriggers += Answer(effect, seat, card);
        return retriggers;
    }

    // The effect may be null once a copy is resolved, for instance at the end of the row; each
    // cast then gives null and the answer is 0.
    int Answer(const OnCardTriggeredJokerEffect* effect, int seat, const Ref<Card>& card) {
        effect = Resolved<CopyOnCardTriggeredJokerEffect>(effect, &JokerDefinition::OnCardScoredEffect, seat);
        if (const auto* raise = As<ModifyScoreAndMulitplierOfCardEffect>(effect); raise && raise->Accepts(card))
            Increase(raise->ScoreIncrease, raise->MultiplierIncrease);
        if (const auto* acting = As<GameEffectOnCardTriggeredEffect>(effect); acting && acting->Accepts(card)) {
            Perform(acting->EffectsOnCard, Played(card));
            Perform(acting->EffectsOnJoker, Seated(seat));
        }
        const auto* retrigger = As<RetriggerPlayedCard>(effect);
        return retrigger && IsAbsentOrMet(retrigger->criteriaNeededToRetrigger, card) ? retrigger->NumberOfReTriggers
                                                                                      : 0;
    }

    // Parts of a combined effect come back here with the same seat and are resolved again from it.
    // A combined effect that contains a copy can thus lead back to itself, and the depth limit
    // ends that after depths 0 to 4.
    void AfterHand(const AfterHandScoredEffect* effect, int seat, int depth = 0) {
        effect = Resolved<CopyAfterHandScoredEffect>(effect, &JokerDefinition::AfterHandScoredEffect, seat);
        if (!effect || depth > DeepestChain) return;
        if (const auto* raise = As<ModifyScoreAndMultiplierEffect>(effect)) {
            if (AllMet(raise->Requirements, play.Cards)) Increase(raise->ScoreIncrease, raise->MultiplierIncrease);
        } else if (const auto* perX = As<ScorePerX>(effect)) {
            Apply(*perX->ScoringEffect);
        } else if (const auto* acting = As<TriggerGameEffectOnScored>(effect)) {
            if (AllMet(acting->Requirements, play.Cards)) Perform(acting->onScored, Seated(seat));
        } else if (const auto* growth = As<ModifyJokerBaseScoreAndMultiplierEffect>(effect)) {
            if (AllMet(growth->Requirements, play.Cards)) Grow(*growth, Seated(seat), StepsOf(*growth));
        } else if (const auto* perCard = As<ScoreAndMultiplierPerCardInDeckEffect>(effect)) {
            const auto count = static_cast<float>(loadout.CountInDeck(perCard->cardCriteria.get()));
            Increase(perCard->ScoreIncrease * count, perCard->MultiplierIncrease * count);
        } else if (const auto* each = As<GameEffectForEachCardPlayed>(effect)) {
            PerformForEach(*each, play.Cards, seat);
        } else if (const auto* several = As<MultipleAfterHandScoredEffect>(effect)) {
            for (const auto& part : several->Effects) AfterHand(part.get(), seat, depth + 1);
        }
    }

    // The result serves as the share in `Grow`: growth by deck with three matching cards counts
    // three times, and with none it adds nothing.
    int StepsOf(const ModifyJokerBaseScoreAndMultiplierEffect& growth) const {
        using enum ModifyJokerBaseScoreAndMultiplierEffect::ModifyMethod;
        return growth.method == OnceEachPlay ? 1 : loadout.CountInDeck(growth.criteriaForCardsInDeck.get());
    }

    // The discarded cards are those in `play.Held`, so requirements are put to them and not to the
    // played cards.
    void OnDiscard(const BeforeHandDiscardedEffect* effect, int seat, int depth = 0) {
        effect = Resolved<CopyBeforeHandDiscardedEffect>(effect, &JokerDefinition::BeforeHandDiscardedEffect, seat);
        if (!effect || depth > DeepestChain) return;
        if (const auto* acting = As<TriggerGameEffectOnDiscarded>(effect)) {
            if (AllMet(acting->Requirements, play.Held)) Perform(acting->onDiscarded, Seated(seat));
        } else if (const auto* each = As<GameEffectForEachCardDiscarded>(effect)) {
            PerformForEach(*each, play.Held, seat);
        } else if (const auto* several = As<MultipleBeforeHandDiscardedEffect>(effect)) {
            for (const auto& part : several->Effects) OnDiscard(part.get(), seat, depth + 1);
        }
    }

    // Takes the cards by value because requirements that filter narrow this copy, each working on
    // what the one before left. The effects then run once per remaining card, on the joker first
    // and on the card second.
    void PerformForEach(const auto& effect, CardList cards, int seat) {
        for (const auto& requirement : effect.Requirements)
            if (requirement && !IsMet(*requirement, cards, &cards)) return;
        for (const Ref<Card>& card : cards) {
            Perform(effect.EffectsOnJoker, Seated(seat));
            Perform(effect.EffectsOnCard, Played(card));
        }
    }

    void Perform(const CardGameEffects& effects, const Subject& subject) {
        for (const auto& effect : effects) Perform(effect.get(), subject, 1);
    }

    // Does one effect at the given chance, choosing the first kind that fits; an effect of another
    // kind changes nothing. Losing a joker costs gain, whereas destroying a playing card is not
    // counted.
    void Perform(const CardGameEffect* effect, const Subject& subject, double chance) {
        if (const auto* scoring = As<ModifyCurrentScoringEffect>(effect))
            Add(scoring->Score, scoring->AdditionalFlatMultiplier, scoring->BonusMultiplier, chance);
        else if (const auto* growth = As<ModifyCardValues>(effect)) Grow(*growth, subject, chance);
        else if (const auto* coin = As<AddCoin>(effect)) gain += chance * coin->coinAmount * Worth::Coin;
        else if (const auto* health = As<ModifyHealth>(effect)) ChangeHealth(*health, chance);
        else if (const auto* again = As<AddCardScoreToBaseScore>(effect)) ScoreAgain(*again, subject, chance);
        else if (const auto* plays = As<AddAttacks>(effect)) gain += chance * plays->AttacksToAdd * 2 * Worth::Coin;
        else if (As<AddDiscards>(effect) || As<CustomCardGameEffect>(effect)) gain += chance * Worth::BetterCard;
        else if (As<DestroyCard>(effect) && !subject.card)
            gain -= chance * As<DestroyCard>(effect)->chance * Worth::ExtraJokerSlot;
        else if (const auto* random = As<RandomCardGameEffect>(effect))
            ForEachChance(random->PossibleEffects, [&](const auto& choice, float odds) {
                Perform(choice.Element.get(), subject, chance * odds);
            });
    }

    void ScoreAgain(const AddCardScoreToBaseScore& effect, const Subject& subject, double chance) {
        // A joker, or an effect that sets off no triggers, adds its bare numbers. Otherwise the
        // card scores in full, which may perform this same effect again, so `chain` counts the
        // nesting and stops it after `DeepestChain` levels.
        if (!effect.triggerScoringTriggers || !subject.card) return Add(subject.numbers, chance);
        if (++chain <= DeepestChain) Score(subject.card);
        --chain;
    }

    void ChangeHealth(const ModifyHealth& effect, double chance) {
        const auto change = [&](double full) {
            return chance * (effect.percentOfMaxModification * full + effect.flatModification);
        };
        // A negative change is a loss, so it is subtracted to become damage: -10 percent of 1000
        // enemy health adds 100. For the player's own health, a loss weighs five times as much as
        // an equal gain.
        if (effect.target == ModifyHealth::Target::Enemy) directDamage -= change(loadout.EnemyFullHealth);
        else gain += change(loadout.MaxHealth) * Worth::HealthPoint * (change(loadout.MaxHealth) < 0 ? 5 : 1);
    }

    void Apply(const ModifyScoringEffect& rule) {
        if (!AllMet(rule.Requirements, play.Cards)) return;
        const auto* perX = As<ModifyScoringPerX>(&rule);
        if (!perX) return Increase(rule.ScoreIncrease, rule.MultiplierIncrease);
        const float times = perX->TimesFor(Quantity(perX->PerXType));
        Increase(rule.ScoreIncrease * times, rule.MultiplierIncrease * times);
    }

    // The counters of the match come from the imagined turn, money and health from the loadout. A
    // source not listed counts as 0.
    int Quantity(ModifyScoringPerX::PerXValueSource source) const {
        switch (source) {
            using enum ModifyScoringPerX::PerXValueSource;
        case Gold: return loadout.Money;
        case CurrentHP: return loadout.Health;
        case MaxHP: return loadout.MaxHealth;
        case CardsInHand: return static_cast<int>(play.Held.size());
        case CardsInDeck: return turn.CardsInDeck;
        case CardsInDiscard: return turn.CardsInDiscard;
        case PlayedCards: return static_cast<int>(play.Cards.size());
        case NumberOfJokers: return Seats();
        case DiscardsLeft: return turn.DiscardsLeft;
        case AttacksLeft: return turn.PlaysLeft;
        case PlayingCardsOwned: return static_cast<int>(loadout.OwnedDeck->size());
        }
        return 0;
    }

    // An empty list, or an empty entry in it, counts as met. No narrowing is asked for here, since
    // the caller needs just yes or no.
    bool AllMet(const HandRequirements& requirements, const CardList& cards) const {
        return std::ranges::all_of(requirements, [&](const auto& one) { return !one || IsMet(*one, cards, nullptr); });
    }

    /// Conditions that look at the match are answered from the imagined turn; the others can be asked themselves.
    bool IsMet(const PlayedHandCriteria& condition, const CardList& cards, CardList* narrowed) const {
        if (const auto* bounds = As<PlaysRemainingMustBe>(&condition)) return Within(*bounds, turn.PlaysLeft);
        if (const auto* bounds = As<DiscardsRemainingMustBe>(&condition)) return Within(*bounds, turn.DiscardsLeft);
        if (const auto* bounds = As<TotalPlaysMustBe>(&condition)) return Within(*bounds, turn.TotalPlays);
        if (const auto* bounds = As<TotalDiscardsMustBe>(&condition)) return Within(*bounds, turn.TotalDiscards);
        // Works on a copy, so that each part sees the cards its forerunners left and the caller's
        // list changes only once all parts are met. With `IgnoreFilters`, each part sees the full
        // list.
        if (const auto* all = As<AllCriteriaMustBeMet>(&condition)) {
            CardList left = cards;
            for (const auto& part : all->Criteria)
                if (!IsMet(*part, left, all->IgnoreFilters ? nullptr : &left)) return false;
            if (narrowed) *narrowed = std::move(left);
            return true;
        }
        // Hand and number of scoring cards were settled when the play was made, so they are read
        // from it and `cards` is not examined again.
        const auto* hand = As<HandMustBe>(&condition);
        const auto* scored = As<XCardsScored>(&condition);
        if (!hand && !scored) return narrowed ? condition.IsMet({}, cards, *narrowed) : condition.IsMet({}, cards);

        if (narrowed && (hand ? hand->FilterCards : scored->FilterCards)) *narrowed = play.Scoring;
        if (scored) return scored->MinCount <= std::ssize(play.Scoring) && std::ssize(play.Scoring) <= scored->MaxCount;
        return hand->OneOfThese.empty() ||
               (play.Hand >= 0 && Contains(hand->OneOfThese, loadout.Hands[play.Hand].Criteria));
    }

    // The highest multiplier whose suit fits every scoring card wins; they are not multiplied
    // together. Entries of exactly 1 are skipped, so a lone 0.5 does apply, while 0.5 and 2
    // together give 2.
    double SuitFactor() const {
        std::optional<float> best;
        for (const SuitMultiplier& entry : loadout.SuitMultipliers) {
            const auto fits = [&](const Ref<Card>& card) {
                return card->IsWildSuit || card->Data().Suit == entry.suit;
            };
            if (entry.multiplier != 1 && std::ranges::all_of(play.Scoring, fits))
                best = std::max(best.value_or(0), entry.multiplier);
        }
        return best.value_or(1);
    }

    const Loadout& loadout;
    const Turn& turn;
    const Play& play;
    double score = 0;
    double multiplier = 0;
    double directDamage = 0;
    double gain = 0;
    int chain = 0;
};

} // namespace

// The first entry that matches wins, so the order of `loadout.Hands` decides between hands that
// the same cards form. Cards that always score are appended afterwards, unless the hand already
// includes them.
void Play::Recognize(const Loadout& loadout) {
    Hand = -1;
    for (int i = 0; i < std::ssize(loadout.Hands) && Hand < 0; ++i)
        if (loadout.Hands[i].Criteria->IsCriteriaMet(Cards, Scoring)) Hand = i;
    for (const Ref<Card>& card : Cards)
        if (card->AlwaysScores && !Contains(Scoring, card)) Scoring.push_back(card);
}

Forecast Forecast::Of(const Loadout& loadout, const Turn& turn, const Play& play) {
    return Reckoning(loadout, turn, play).Run();
}

// Tries each hand on all the cards, so one set of cards can yield several plays. Hands that are
// not found or need too many cards are left out.
std::vector<Play> ObviousPlays(const Loadout& loadout, const CardList& cards, int mostCards) {
    std::vector<Play> plays;
    CardList matched;
    for (int hand = 0; hand < std::ssize(loadout.Hands); ++hand) {
        if (!loadout.Hands[hand].Criteria->IsCriteriaMet(cards, matched) || std::ssize(matched) > mostCards) continue;
        Play& play = plays.emplace_back(Play{.Cards = matched, .Hand = hand});
        play.Held.reserve(cards.size());
        // Cards that always score fill the places left over, in the order given: with a limit of
        // five, a pair takes up to three of them. The rest are held. The hand stays the one
        // matched, even if the added cards would form another.
        for (const Ref<Card>& card : cards)
            if (!Contains(matched, card))
                (card->AlwaysScores && std::ssize(play.Cards) < mostCards ? play.Cards : play.Held).push_back(card);
        play.Scoring = play.Cards;
    }
    return plays;
}
