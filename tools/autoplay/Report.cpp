/*
 * Turns the results of many runs into a plain text report. WriteReport counts killers and winning
 * jokers in one pass, then prints the overall rates, a table by ante and two rankings. A run that
 * ended in a fault is not a loss, but it still counts among the runs that the rates are taken of.
 */
#include "autoplay/Report.h"

#include <map>
#include <set>

#include "engine/core/Format.h"
#include "engine/core/Math.h"

namespace {

using Runs = std::vector<RunResult>;

// An empty whole gives 0.0% instead of a division by zero, and 1 of 8 gives 12.5%.
std::string Share(std::ptrdiff_t part, std::ptrdiff_t whole) {
    return Format("{0:0.0}%", whole == 0 ? 0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole));
}

bool IsLost(const RunResult& run) { return !run.Won && run.Fault.empty(); }

void WriteAntes(std::ostream& out, const Runs& runs) {
    // The map keeps the antes in rising order, and an ante in which no hand was scored gets no
    // row.
    std::map<int, std::vector<double>> damage;
    for (const RunResult& run : runs)
        for (const RunResult::Hand& hand : run.Hands) damage[hand.Ante].push_back(hand.Damage);

    constexpr auto line = "{0,4} {1,6} {2,6} {3,5} {4,5} {5,10} {6,12} {7,12} {8,12}\n";
    out << "\n            deaths at the                 damage of a hand\n"
        << Format(line, "ante", "runs", "small", "big", "boss", "hands/run", "25%", "median", "75%");
    for (auto& [ante, hands] : damage) {
        const auto deaths = [&](int blind) {
            return std::ranges::count_if(
                runs, [&](const auto& run) { return IsLost(run) && run.Ante == ante && run.Blind == blind; });
        };
        // Looks at the last hand alone, which relies on hands being stored in the order played and
        // on antes not going down. Each ante in the table has a hand, so the division below is
        // then by at least 1.
        const auto reached = std::ranges::count_if(
            runs, [&](const auto& run) { return !run.Hands.empty() && run.Hands.back().Ante >= ante; });
        std::ranges::sort(hands);
        // Needs the hands sorted. Of 10 hands it picks those at index 2, 5 and 7, without
        // interpolation.
        const auto quartile = [&](std::size_t which) {
            const double value = hands[hands.size() * which / 4];
            return FormatValue(value, value < 1e9 ? "0" : "0.###E+0");
        };
        const double handsPerRun = static_cast<double>(hands.size()) / static_cast<double>(reached);
        // Antes are stored from 0 and printed from 1.
        out << Format(line, ante + 1, reached, deaths(0), deaths(1), deaths(2), FormatValue(handsPerRun, "0.0"),
                      quartile(1), quartile(2), quartile(3));
    }
}

void WriteRanking(std::ostream& out, std::string_view title, const std::map<std::string, int>& counts,
                  std::ptrdiff_t whole) {
    std::vector<std::pair<std::string, int>> ranking(counts.begin(), counts.end());
    // The map hands the entries over by name, and a stable sort keeps that order among equal
    // counts.
    std::ranges::stable_sort(ranking, std::greater(), [](const auto& entry) { return entry.second; });
    out << '\n' << title << '\n';
    // Four entries go on a line, and the last one ends its line even when the line is short.
    for (std::size_t i = 0; i < ranking.size(); ++i)
        out << Format("{0,20} {1,6}", ranking[i].first, Share(ranking[i].second, whole))
            << (i % 4 == 3 || i + 1 == ranking.size() ? "\n" : "");
}

} // namespace

void WriteReport(std::ostream& out, const Runs& runs) {
    std::map<std::string, int> killers;
    std::map<std::string, int> winningJokers;
    for (const RunResult& run : runs) {
        if (IsLost(run)) ++killers[run.Enemy];
        // The set counts a joker once per run however many copies it had, so the shares are of
        // runs and may add up to more than 100%.
        if (run.Won)
            for (const std::string& joker : std::set(run.Jokers.begin(), run.Jokers.end())) ++winningJokers[joker];
    }
    const auto wins = std::ranges::count_if(runs, &RunResult::Won);
    const auto pastFirstAnte = std::ranges::count_if(runs, [](const auto& run) { return run.Ante > 0; });

    out << Format("win rate {0}, first ante cleared {1}\n", Share(wins, std::ssize(runs)),
                  Share(pastFirstAnte, std::ssize(runs)));
    WriteAntes(out, runs);
    WriteRanking(out, "share of the deaths", killers, std::ranges::count_if(runs, IsLost));
    WriteRanking(out, "share of the winning runs", winningJokers, wins);
    out << '\n';
}
