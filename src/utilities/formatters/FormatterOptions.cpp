/*
 * Text helpers and, on top of them, readers for quoted arguments and tag lists inside an option
 * string. QuotedAfter cuts out the argument, TagList splits it at its bars, and both report a
 * missing argument as nullopt.
 */
#include "utilities/formatters/FormatterOptions.h"

#include <ranges>

namespace Quorvel::Utilkit::FormatterOptions {

Regex Pattern(std::string_view pattern) { return Regex(pattern, {.IgnoreCase = true, .SingleLine = true}); }

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    return lower;
}

std::string TrimBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // For text of blanks alone the search gives npos, so min removes everything, and on the next
    // line npos + 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return std::string(text.substr(0, text.find_last_not_of(blanks) + 1));
}

std::string LettersAndDigits(std::string_view text) {
    static const Regex others("[^A-Za-z0-9]+");
    return others.Replace(text, "");
}

std::optional<std::string> QuotedAfter(std::string_view options, std::string_view prefix) {
    // Lowering keeps the length, so the position found fits options too; a missing prefix gives
    // npos, from which no quote is found.
    const std::size_t open = options.find('"', ToLower(options).find(prefix));
    if (open == options.npos) return std::nullopt;
    const std::size_t close = options.find('"', open + 1);
    if (close == options.npos) return std::nullopt;
    return std::string(options.substr(open + 1, close - open - 1));
}

std::optional<std::vector<std::string>> TagList(std::string_view options) {
    const std::optional<std::string> list = QuotedAfter(options, "tags(");
    if (!list) return std::nullopt;
    std::vector<std::string> entries;
    for (const auto entry : std::views::split(*list, '|')) entries.emplace_back(entry.begin(), entry.end());
    // A list such as tags("|") ends up empty rather than nullopt, a difference that
    // TrimEdgesFormatter relies on.
    std::erase_if(entries, [](const std::string& entry) { return LettersAndDigits(entry).empty(); });
    return entries;
}

} // namespace Quorvel::Utilkit::FormatterOptions
