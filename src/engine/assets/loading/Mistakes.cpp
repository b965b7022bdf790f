/*
 * Gathers mistakes in a sorted set, so that equal ones count once and the lines come out by file,
 * line and text, whatever the order of reporting. Reports of unknown names carry advice drawn from
 * the valid choices. Hooks run with the log redirected, so that their errors become mistakes too.
 */
#include "engine/assets/loading/Mistakes.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <unordered_set>

#include "engine/core/Log.h"

namespace {

constexpr std::size_t MostChoicesListed = 24;

// The least number of letters to insert, delete or replace, ignoring case; "buton" is 1 away from
// "Button". Only one row of the table is kept: `row[j]` is the cost of turning the letters of `a`
// read so far into the first `j` of `b`.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const unsigned char letter : a) {
        std::size_t diagonal = row[0]++;
        for (std::size_t j = 1; j < row.size(); ++j) {
            const std::size_t replaced =
                diagonal + (std::tolower(letter) == std::tolower(static_cast<unsigned char>(b[j - 1])) ? 0 : 1);
            // `diagonal` takes the old `row[j]` before it is overwritten, since the next column
            // needs it for a replacement.
            diagonal = std::exchange(row[j], std::min({replaced, row[j] + 1, row[j - 1] + 1}));
        }
    }
    return row.back();
}

std::string Advice(std::string_view name, const std::vector<std::string>& choices) {
    if (choices.empty()) return {};
    if (choices.size() <= MostChoicesListed) return "; choose from " + Join(", ", choices);
    const auto distance = [&](const std::string& choice) { return EditDistance(name, choice); };
    const std::string& nearest = *std::ranges::min_element(choices, {}, distance);
    // The allowed distance grows with the name: 6 letters may differ by 3, 2 letters by 1. Beyond
    // that, no advice is given.
    return distance(nearest) <= name.size() / 3 + 1 ? "; did you mean " + nearest + "?" : "";
}

// Holds both by reference, so a hook must not keep it after `Check` returns.
class ProblemsAt final : public ContentProblems {
public:
    ProblemsAt(Mistakes& all, const SourceLocation& place) : mistakes(all), where(place) {}
    void Report(std::string whatIsWrong) override { mistakes.Report(where, std::move(whatIsWrong)); }

private:
    Mistakes& mistakes;
    const SourceLocation& where;
};

} // namespace

void Mistakes::Report(const SourceLocation& where, std::string whatIsWrong) {
    // A location without a file is listed under "content".
    found.emplace(where.file ? *where.file : "content", where.line, std::move(whatIsWrong));
}

void Mistakes::ReportUnknown(const SourceLocation& where, std::string_view what, std::string_view name,
                             std::vector<std::string> choices) {
    // `unique` drops only equal neighbours, so sorting comes first. Repeats do occur, for instance
    // when several components offer the same operation.
    std::ranges::sort(choices);
    choices.erase(std::ranges::unique(choices).begin(), choices.end());
    Report(where, Format("unknown {0} \"{1}\"{2}", what, name, Advice(name, choices)));
}

void Mistakes::ReportRepeatedKeys(const DataNode& map) {
    if (!map.IsMap() || map.children.size() < 2) return;
    std::unordered_set<std::string_view> keys;
    for (const DataNode& entry : map.children)
        if (!keys.insert(entry.key).second) Report(entry.location, Format("\"{0}\" is written twice", entry.key));
}

void Mistakes::Check(const SourceLocation& where, const std::function<void(ContentProblems&)>& hook) {
    ProblemsAt problems(*this, where);
    std::vector<std::pair<LogLevel, std::string>> lines;
    Log::Sink previous = Log::Redirect([&](LogLevel level, std::string_view text) { lines.emplace_back(level, text); });
    Guarded(nullptr, [&] { hook(problems); });
    // The old sink must be back before the loop below, or the lines that it writes on would be
    // collected again instead of reaching the log.
    Log::Redirect(std::move(previous));

    for (auto& [level, text] : lines) {
        if (level == LogLevel::Error) problems.Report(std::move(text));
        else Log::Write(level, text);
    }
}

std::vector<std::string> Mistakes::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(found.size());
    for (const auto& [file, line, what] : found) lines.push_back(Format("{0}:{1}: {2}", file, line, what));
    return lines;
}
