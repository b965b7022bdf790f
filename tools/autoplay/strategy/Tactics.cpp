/*
 * Picks the next move of a match by forecasting plays and, where that may pay off, discards.
 * Tactician first tries selections of the hand and keeps the most appealing in `best`. If that
 * does not win and discards are left, it imagines draws from the pile and averages what could be
 * played after each plausible discard. BestDiscard measures its candidates against `best`, so
 * TrySelections has to run before it.
 */
#include "autoplay/strategy/Tactics.h"

#include "autoplay/strategy/Forecast.h"
#include "cards/Card.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "engine/core/Random.h"
#include "run/GameManager.h"
#include "run/match/MatchManager.h"

namespace {

constexpr int ImaginedDraws = 14;
constexpr int StraightLength = 5;
/// Every selection is tried only among this many cards, since their number doubles with each.
constexpr int MostCardsCombined = 11;
constexpr int GrowthHorizon = 3;

bool Contains(const CardList& cards, const Ref<Card>& card) { return std::ranges::find(cards, card) != cards.end(); }

CardList Where(CardList cards, auto test) {
    std::erase_if(cards, std::not_fn(test));
    return cards;
}

// NoSuit overrules a wild suit.
bool FitsSuit(const Ref<Card>& card, const Ref<Suit>& suit) {
    return !card->NoSuit && (card->IsWildSuit || card->Data().Suit == suit);
}

// Rank 0 matches nothing, not even itself, so cards without a rank never look like a pair.
int CountOfRank(const CardList& cards, int rank) {
    return rank == 0 ? 0 : static_cast<int>(std::ranges::count(cards, rank, &Card::EffectiveRank));
}

/// From about 0 for a card that is best got rid of, to about 1 for one that a good hand may be built on.
double Promise(const Ref<Card>& card, const CardList& among) {
    if (card->ScoringDisabled()) return 0;
    const auto ofSuit =
        std::ranges::count_if(among, [&](const auto& other) { return FitsSuit(other, card->Data().Suit); });
    // The subtracted ones take out the card itself, so it should be among the cards given. A card
    // with a TotalScore of 8, one partner in rank, two others of its suit and no multiplier gets
    // 0.3 + 0.4 + 0.08 = 0.78.
    return 0.15 * static_cast<double>(ofSuit - 1) + 0.4 * (CountOfRank(among, card->EffectiveRank()) - 1) +
           0.01 * card->TotalScore() + 0.2 * card->AdditionalFlatMultiplier();
}

class Tactician {
public:
    // `turn` counts the play being weighed as already made, hence one play fewer left and one more
    // in total. Members are initialized in the order of their declaration, so `match` must stay
    // declared ahead of `hand` and `turn`, which read it.
    explicit Tactician(const GameManager& game)
        : run(game),
          match(*game.MatchManager),
          hand(match.Hand()->Cards()),
          loadout(Loadout::InMatch(game)),
          turn{.PlaysLeft = match.PlaysLeft() - 1,
               .DiscardsLeft = match.DiscardsLeft(),
               .TotalPlays = match.TotalPlays + 1,
               .TotalDiscards = match.TotalDiscards,
               .CardsInDeck = match.Deck()->Count(),
               .CardsInDiscard = match.Discard()->Count()} {}

    Move Choose(Random& imagination) {
        Play play;
        TrySelections(play, 0);
        if (match.DiscardsLeft() <= 0 || best.ExpectedDamage >= match.enemyCurrentHealth) return best;
        return BestDiscard(imagination).value_or(best);
    }

private:
    void TrySelections(Play& play, int next) {
        if (!play.Cards.empty()) Consider(play);
        if (std::ssize(play.Cards) >= match.maxSelectedCards) return;
        // The hand is sorted by rank, so it is the lowest cards of a huge one that are passed over.
        const int count = static_cast<int>(hand.size());
        // Going on from i + 1 visits each combination once, in hand order. Eleven cards with at
        // most five selected make 1023 selections; a hand of 14 starts at index 3.
        for (int i = std::max(next, count - MostCardsCombined); i < count; ++i) {
            play.Cards.push_back(hand[i]);
            TrySelections(play, i + 1);
            play.Cards.pop_back();
        }
    }

    void Consider(Play& play) {
        play.Recognize(loadout);
        // The same Play is reused throughout the recursion, so what the previous selection left in
        // Held has to go.
        play.Held.clear();
        for (const Ref<Card>& card : hand)
            if (!Contains(play.Cards, card)) play.Held.push_back(card);

        const double damage = Forecast::Of(loadout, turn, play).Damage;
        // Spares weak plays the second forecast in Appeal. With a best of 300 and an enemy at 200
        // health, anything below 100 damage is dropped here.
        if (damage * 2 < std::min(best.ExpectedDamage, match.enemyCurrentHealth)) return;
        // Pairs compare their first member first, so a play that wins the match beats any that
        // does not, whatever their appeal. Between equals the earlier one stays.
        const std::pair value(damage >= match.enemyCurrentHealth, Appeal(play));
        if (!best.Cards.empty() && value <= bestValue) return;
        best = {.Cards = play.Cards, .ExpectedDamage = damage};
        bestValue = value;
    }

    /// Damage, with a liking for what lasts and for carrying dead wood out of the hand.
    double Appeal(const Play& play) const {
        Turn farSighted = turn;
        farSighted.Horizon = GrowthHorizon;
        const Forecast forecast = Forecast::Of(loadout, farSighted, play);
        double liking = 1 + 3 * forecast.Gain;
        // Getting rid of cards matters only while the pile is well filled: with five selectable
        // cards, it must hold more than ten. A passenger with a Promise of 0 adds 0.009, and one
        // above 0.45 counts against the play.
        if (turn.CardsInDeck > 2 * match.maxSelectedCards)
            for (const Ref<Card>& card : play.Cards)
                if (!Contains(play.Scoring, card)) liking += 0.02 * (0.45 - Promise(card, hand));
        // The added 1 lets liking still rank plays that do no damage.
        return (forecast.Damage + 1) * liking;
    }

    std::optional<Move> BestDiscard(Random& imagination) const {
        // In the deck's own order, which says nothing of the pile's.
        const CardList pile =
            Where(run.OwnedDeck, [&](const auto& card) { return card->CurrentHolder() == match.Deck(); });
        std::vector<CardList> draws(ImaginedDraws, pile);
        // All candidates are judged by the same draws, so they differ by their merit and not by
        // their luck.
        for (CardList& draw : draws) DrawAtRandom(draw, match.maxSelectedCards, imagination);

        // A discard is spent freely only while there is one for each play.
        double toBeat = best.ExpectedDamage * (match.DiscardsLeft() >= match.PlaysLeft() ? 1.03 : 1.25);
        std::optional<Move> choice;
        for (const CardList& discard : PlausibleDiscards()) {
            // ExpectedAfter takes one card of each draw for every card discarded. Draws are cut to
            // the selection limit or the size of the pile, so a larger discard would read past
            // their end.
            if (discard.size() > pile.size()) continue;
            const double expected = ExpectedAfter(discard, draws);
            if (expected <= toBeat) continue;
            toBeat = expected;
            choice = {.Cards = discard, .IsDiscard = true, .ExpectedDamage = expected};
        }
        return choice;
    }

    double ExpectedAfter(const CardList& discard, const std::vector<CardList>& draws) const {
        // PlaysLeft stays as it is, because what gets forecast is the play that follows the
        // discard.
        Turn later = turn;
        --later.DiscardsLeft;
        ++later.TotalDiscards;
        later.CardsInDiscard += static_cast<int>(discard.size());

        CardList cards = Where(hand, [&](const auto& card) { return !Contains(discard, card); });
        const std::size_t kept = cards.size();
        double total = 0;
        for (const CardList& draw : draws) {
            cards.resize(kept);
            cards.insert(cards.end(), draw.begin(), draw.begin() + std::ssize(discard));
            double most = 0;
            for (const Play& play : ObviousPlays(loadout, cards, match.maxSelectedCards))
                most = std::max(most, Forecast::Of(loadout, later, play).Damage);
            // The cap keeps one lucky draw from deciding: against 100 health, results of 1000 and
            // 0 average 60 instead of 500.
            total += std::min(most, 1.2 * match.enemyCurrentHealth);
        }
        return total / static_cast<double>(draws.size());
    }

    /// One for each hand that is worth chasing: the sets, a suit, a straight.
    std::vector<CardList> PlausibleDiscards() const {
        std::vector<CardList> discards;
        // Takes the cards to hold on to and discards the least promising of the others, up to the
        // selection limit. The same sort applies each time, so equal choices come out in equal
        // order and the duplicate check finds them.
        const auto keep = [&](const CardList& kept) {
            CardList rest = Where(hand, [&](const auto& card) { return !Contains(kept, card); });
            std::ranges::stable_sort(rest, {}, [&](const auto& card) { return Promise(card, hand); });
            rest.resize(std::min<std::size_t>(rest.size(), match.maxSelectedCards));
            if (!rest.empty() && std::ranges::count(discards, rest) == 0) discards.push_back(std::move(rest));
        };

        // Without any pair nothing is kept, and the least promising cards of the whole hand go.
        keep(Where(hand, [&](const auto& card) { return CountOfRank(hand, card->EffectiveRank()) > 1; }));
        for (const Ref<Card>& model : hand) {
            const CardList suited = Where(hand, [&](const auto& card) { return FitsSuit(card, model->Data().Suit); });
            if (suited.size() >= 3) keep(suited);
        }
        keep(LongestStartOfStraight());
        return discards;
    }

    CardList LongestStartOfStraight() const {
        CardList longest;
        // Slides a window of five ranks down from the ace, the last being 6 to 2, and takes one
        // card for each rank present. Only a longer run replaces the current one, so the higher
        // window wins a tie.
        for (int top = CardData::AceRank; top > StraightLength; --top) {
            CardList steps;
            for (int rank = top; rank > top - StraightLength; --rank)
                if (const auto card = std::ranges::find(hand, rank, &Card::EffectiveRank); card != hand.end())
                    steps.push_back(*card);
            if (steps.size() > longest.size()) longest = std::move(steps);
        }
        return longest;
    }

    const GameManager& run;
    const MatchManager& match;
    const CardList& hand;
    const Loadout loadout;
    const Turn turn;
    Move best;
    /// Whether it ends the match, then its appeal.
    std::pair<bool, double> bestValue;
};

} // namespace

Move ChooseMove(const GameManager& run, Random& imagination) { return Tactician(run).Choose(imagination); }

void DrawAtRandom(CardList& cards, int count, Random& imagination) {
    const int available = static_cast<int>(cards.size());
    count = Clamp(count, 0, available);
    // Swaps with a position from i onwards, so cards already drawn stay where they are and none is
    // drawn twice.
    for (int i = 0; i < count; ++i) std::swap(cards[i], cards[imagination.Range(i, available)]);
    cards.resize(count);
}
