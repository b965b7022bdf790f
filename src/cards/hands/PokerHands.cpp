#include "cards/hands/PokerHands.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "cards/Card.h"
#include "cards/hands/ScratchList.h"

namespace {

using Pool = ScratchList<Card*>;

constexpr auto RankOf = [](const Card* card) { return card->Data().Rank; };
constexpr auto EffectiveRankOf = [](const Card* card) { return card->EffectiveRank(); };
constexpr auto AceLowRankOf = [](const Card* card) { return RankOf(card) == CardData::AceRank ? 1 : RankOf(card); };

/// The cards that have what a hand needs, in their given order.
class EligibleCards : public Pool {
public:
    struct Needs {
        bool rank = false;
        bool suit = false;
    };

    EligibleCards(const CardList& cards, Needs needs) : Pool(cards.size()) {
        for (const Ref<Card>& card : cards)
            if (!(needs.rank && card->NoRank) && !(needs.suit && card->NoSuit)) Add(&*card);
    }
};

bool ShareSuit(const Card* first, const Card* second) {
    return !first->IsWildSuit && !second->IsWildSuit && first->Data().Suit == second->Data().Suit;
}

enum class WildCards { Last, InPlace };

/// Visits, for each suit in order of first appearance, that suit's cards with all wild ones: after them, or where they
/// stand among them. Suits with fewer than `leastCount` are passed over.
void ForEachSuitPool(const Pool& eligible, int leastCount, auto visit, WildCards wildCards = WildCards::Last) {
    for (int first = 0; first < eligible.Count(); ++first) {
        const auto isOfSuit = [&](const Card* card) { return ShareSuit(card, eligible[first]); };
        if (eligible[first]->IsWildSuit || std::any_of(eligible.begin(), &eligible[first], isOfSuit)) continue;

        const bool inPlace = wildCards == WildCards::InPlace;
        Pool pool(eligible.Count());
        for (Card* card : eligible)
            if (isOfSuit(card) || (inPlace && card->IsWildSuit)) pool.Add(card);
        for (Card* card : eligible)
            if (!inPlace && card->IsWildSuit) pool.Add(card);
        if (pool.Count() >= leastCount) visit(pool);
    }
}

int PairsOfEqualRank(const Pool& cards) {
    int pairs = 0;
    for (int i = 1; i < cards.Count(); ++i)
        for (int j = 0; j < i; ++j) pairs += RankOf(cards[i]) == RankOf(cards[j]);
    return pairs;
}

/// Tries every way to take groups of the required sizes from a pool's ranks, and keeps the first with the highest sum.
class GroupSearch {
public:
    GroupSearch(const std::vector<int>& requiredCounts, int cardCount, CardList& bestCards)
        : outstanding(requiredCounts.size()), ranks(cardCount), taken(cardCount), best(bestCards) {
        for (const int count : requiredCounts) outstanding.Add({count, true});
    }

    void Try(Pool& pool) {
        pool.SortDescending(RankOf);
        ranks.Truncate(0);
        for (int i = 0; i < pool.Count(); ++i) {
            if (i == 0 || RankOf(pool[i]) != RankOf(pool[i - 1])) ranks.Add({RankOf(pool[i]), &pool[i], 0});
            ++ranks[ranks.Count() - 1].cardsLeft;
        }
        Search(outstanding.Count(), 0);
    }

    bool Found() const { return bestSum != Nothing; }

private:
    struct Requirement {
        int count;
        bool open;
    };

    struct RankGroup {
        int rank;
        Card** next;
        int cardsLeft;
    };

    static constexpr std::int64_t Nothing = std::numeric_limits<std::int64_t>::min();

    void Search(int openCount, std::int64_t rankSum) {
        if (openCount == 0) return Offer(rankSum);
        for (RankGroup& group : ranks)
            for (Requirement& requirement : outstanding) {
                if (!requirement.open || group.cardsLeft < requirement.count) continue;
                const RankGroup before = group;
                for (int i = 0; i < requirement.count; ++i) taken.Add(*group.next++);
                group.cardsLeft -= requirement.count;
                requirement.open = false;

                Search(openCount - 1, rankSum + std::int64_t{group.rank} * requirement.count);

                requirement.open = true;
                group = before;
                taken.Truncate(taken.Count() - requirement.count);
            }
    }

    void Offer(std::int64_t rankSum) {
        if (rankSum <= bestSum) return;
        bestSum = rankSum;
        best.assign(taken.begin(), taken.end());
    }

    ScratchList<Requirement> outstanding;
    ScratchList<RankGroup> ranks;
    Pool taken;
    CardList& best;
    std::int64_t bestSum = Nothing;
};

bool ComesNextBelow(const Card* card, const Card* previous) {
    return RankOf(card) == RankOf(previous) - 1 ||
           (RankOf(card) == CardData::AceRank && RankOf(previous) == CardData::LowestRank);
}

/// Takes cards downwards from `start` for as long as they go on with the straight. Of each rank only the first counts.
void TakeRun(const StraightCriteria& straight, const Pool& sorted, int start, Pool& run) {
    for (int i = start; i < sorted.Count() && run.Count() < straight.requiredCardCount; ++i) {
        Card* card = sorted[i];
        if (run.Count() > 0) {
            const Card* previous = run[run.Count() - 1];
            if (RankOf(card) == RankOf(previous)) continue;
            if (!ComesNextBelow(card, previous)) return;
        }
        run.Add(card);
    }
}

/// The highest run among `cards`, which it sorts. With `aceLow` an ace counts below a 2, and there must be an ace.
bool FindRun(const StraightCriteria& straight, Pool& cards, bool aceLow, CardList& matchedCards) {
    const auto isAce = [](const Card* card) { return RankOf(card) == CardData::AceRank; };
    if (aceLow && (straight.requiresRoyal || std::none_of(cards.begin(), cards.end(), isAce))) return false;
    cards.SortDescending(aceLow ? +AceLowRankOf : +RankOf);
    for (int start = 0; start + straight.requiredCardCount <= cards.Count(); ++start) {
        if (straight.requiresRoyal && RankOf(cards[start]) != CardData::AceRank) continue;
        Pool run(cards.Count());
        TakeRun(straight, cards, start, run);
        if (run.Count() < straight.requiredCardCount) continue;
        matchedCards.assign(run.begin(), run.end());
        return true;
    }
    return false;
}

/// Tries each suit with the wild cards on its own, so that a card of the same rank in another suit, or a wild card
/// at the top, cannot hide a straight flush. Of runs in several suits the highest is taken, the first on a tie. The
/// wild cards keep their places, so that of two cards of a rank the one played first is the one that counts.
bool FindRunOfOneSuit(const StraightCriteria& straight, const Pool& eligible, bool aceLow, CardList& matchedCards) {
    const auto rankOf = aceLow ? +AceLowRankOf : +RankOf;
    std::optional<int> bestTop;
    CardList run;
    const auto tryPool = [&](Pool& pool) {
        if (!FindRun(straight, pool, aceLow, run)) return;
        const int top = run.empty() ? 0 : rankOf(&*run.front());
        if (bestTop && top <= *bestTop) return;
        bestTop = top;
        matchedCards = run;
    };
    ForEachSuitPool(eligible, straight.requiredCardCount, tryPool, WildCards::InPlace);
    // Wild cards alone are of every suit.
    if (std::all_of(eligible.begin(), eligible.end(), [](const Card* card) { return card->IsWildSuit; })) {
        Pool all(eligible.Count());
        for (Card* card : eligible) all.Add(card);
        tryPool(all);
    }
    return bestTop.has_value();
}

void RequireSomeCards(int count, ContentProblems& problems) {
    if (count < 1) problems.Report("a poker hand's counts of cards must be at least 1");
}

} // namespace

void RankMatchingCriteria::Describe(Schema<RankMatchingCriteria>& type) {
    type.Base<HandCriteria>();
    type.Field("requiredMatchCounts", &RankMatchingCriteria::requiredMatchCounts);
    type.Field("sameSuitRequired", &RankMatchingCriteria::sameSuitRequired);
}

void RankMatchingCriteria::Validate(ContentProblems& problems) const {
    for (const int count : requiredMatchCounts) RequireSomeCards(count, problems);
}

bool RankMatchingCriteria::Recognize(const CardList& cards, CardList& matchedCards) const {
    int cardsNeeded = 0;
    int pairsNeeded = 0;
    for (const int count : requiredMatchCounts) {
        cardsNeeded += count;
        pairsNeeded += count * (count - 1) / 2;
    }

    // Counting pairs turns most selections away without a search.
    EligibleCards eligible(cards, {.rank = true, .suit = sameSuitRequired});
    if (eligible.Count() < cardsNeeded || PairsOfEqualRank(eligible) < pairsNeeded) return false;

    GroupSearch search(requiredMatchCounts, eligible.Count(), matchedCards);
    if (sameSuitRequired) ForEachSuitPool(eligible, cardsNeeded, [&](Pool& pool) { search.Try(pool); });
    else search.Try(eligible);
    return search.Found();
}

void FlushCriteria::Describe(Schema<FlushCriteria>& type) {
    type.Base<HandCriteria>();
    type.Field("requiredCardCount", &FlushCriteria::requiredCardCount);
}

void FlushCriteria::Validate(ContentProblems& problems) const { RequireSomeCards(requiredCardCount, problems); }

bool FlushCriteria::Recognize(const CardList& cards, CardList& matchedCards) const {
    const EligibleCards eligible(cards, {.suit = true});
    if (eligible.Count() < requiredCardCount) return false;

    std::int64_t bestSum = 0;
    ForEachSuitPool(eligible, requiredCardCount, [&](Pool& pool) {
        pool.SortDescending(EffectiveRankOf);
        pool.Truncate(requiredCardCount);
        std::int64_t rankSum = 0;
        for (const Card* card : pool) rankSum += card->EffectiveRank();
        if (rankSum <= bestSum) return;
        bestSum = rankSum;
        matchedCards.assign(pool.begin(), pool.end());
    });
    return bestSum > 0;
}

void StraightCriteria::Describe(Schema<StraightCriteria>& type) {
    type.Base<HandCriteria>();
    type.Field("requiresFlush", &StraightCriteria::requiresFlush);
    type.Field("requiresRoyal", &StraightCriteria::requiresRoyal);
    type.Field("requiredCardCount", &StraightCriteria::requiredCardCount);
}

void StraightCriteria::Validate(ContentProblems& problems) const { RequireSomeCards(requiredCardCount, problems); }

bool StraightCriteria::Recognize(const CardList& cards, CardList& matchedCards) const {
    EligibleCards eligible(cards, {.rank = true, .suit = requiresFlush});
    if (eligible.Count() < requiredCardCount) return false;

    // A run with the ace on top wins over one with the ace below the 2. A run in one suit is looked for only where
    // there is a run at all, which turns nearly every selection away quickly.
    for (const bool aceLow : {false, true}) {
        if (!FindRun(*this, eligible, aceLow, matchedCards)) continue;
        if (!requiresFlush || FindRunOfOneSuit(*this, eligible, aceLow, matchedCards)) return true;
    }
    matchedCards.clear();
    return false;
}
