/*
 * Reads the options, removes matches of the chosen expression until the text stops changing, and
 * only then trims the edges, so that blanks behind a removed pair go as well: " <b></b> x" ends as
 * "x". EmptyPairs picks the expression, either a shared static one or one held in the options, and
 * null skips the removal.
 */
#include "utilities/formatters/TrimEdgesFormatter.h"

#include "engine/core/Log.h"
#include "utilities/formatters/FormatterOptions.h"

using namespace Quorvel::Utilkit::FormatterOptions;

namespace {

const Regex& EmptyEngineTags() {
    // The back-reference makes the closing name repeat the opening one: "<b> </b>" goes, blanks
    // included, while "<b> </i>" stays.
    static const Regex pairs = Pattern(R"(<(?<tag>b|i|u|s|color|size|material|mark|sup|sub)\b[^>]*>\s*</\k<tag>>)");
    return pairs;
}

const Regex& EmptyAnyTags() {
    static const Regex pairs = Pattern(R"(<(?<tag>[A-Za-z][A-Za-z0-9]*)\b[^>]*>\s*</\k<tag>>)");
    return pairs;
}

std::optional<Regex> TryPattern(const std::string& pattern) {
    try {
        return Pattern(pattern);
    } catch (const RegexError& error) {
        Log::Warning("trim regex invalid: {0}", error.what());
        return std::nullopt;
    }
}

std::optional<Regex> EmptyPairsOf(std::vector<std::string> tags) {
    // A list left without usable entries counts as any tag.
    if (tags.empty()) return EmptyAnyTags();
    // TagList keeps only entries with a letter or a digit, so none becomes empty here; "h-1" turns
    // into "h1".
    for (std::string& tag : tags) tag = LettersAndDigits(tag);
    return TryPattern("<(?<tag>(?:" + Join("|", tags) + R"())\b[^>]*>\s*</\k<tag>>)");
}

// UTF-8 continuation bytes have the form 10xxxxxx, such as the second byte of 0xC3 0xA9.
bool IsContinuationByte(char c) { return (c & 0xc0) == 0x80; }

// Whole UTF-8 characters are compared, so that trimming never cuts one in half.
std::string_view FirstCharacter(std::string_view text) {
    std::size_t length = 1;
    while (length < text.size() && IsContinuationByte(text[length])) ++length;
    return text.substr(0, length);
}

// The text must not be empty, or size() - 1 wraps around; Trim checks this before each call.
std::string_view LastCharacter(std::string_view text) {
    std::size_t start = text.size() - 1;
    while (start > 0 && IsContinuationByte(text[start])) --start;
    return text.substr(start);
}

} // namespace

bool TrimEdgesFormatter::TryEvaluateFormat(FormattingInfo& info) const {
    const TrimOptions options = ParseOptions(info.Options());
    std::string text = info.NestedOrValueText();
    // A pass that changes anything shortens the text, so the loop ends: "<b><i></i></b>" becomes
    // "<b></b>", then nothing, and a third pass finds no change.
    if (const Regex* pairs = EmptyPairs(options)) {
        // Removing a pair may leave the one around it empty.
        for (std::string before; before != text;) before = std::exchange(text, pairs->Replace(text, ""));
    }
    info.Write(Trim(text, options));
    return true;
}

TrimEdgesFormatter::TrimOptions TrimEdgesFormatter::ParseOptions(std::string_view text) {
    // The letter must stand alone between commas, blanks or the ends, so the letters of strip=all
    // do not count.
    static const Regex left = Pattern(R"((^|[, \t])l($|[, \t]))");
    static const Regex right = Pattern(R"((^|[, \t])r($|[, \t]))");
    static const Regex stripEngine = Pattern(R"(\bstrip\s*=\s*engine\b)");
    static const Regex stripAll = Pattern(R"(\bstrip\s*=\s*all\b)");
    static const Regex stripNone = Pattern(R"(\bstrip\s*=\s*none\b)");

    TrimOptions options;
    if (left.IsMatch(text)) options.Side = TrimSide::Left;
    if (right.IsMatch(text)) options.Side = TrimSide::Right;
    options.TrimChars = QuotedAfter(text, "chars=").value_or("");

    if (stripEngine.IsMatch(text)) options.StripMode = StripMode::Engine;
    else if (stripAll.IsMatch(text)) options.StripMode = StripMode::All;
    else if (stripNone.IsMatch(text)) options.StripMode = StripMode::None;
    // Later settings override earlier ones: a tag list replaces the strip= mode, and a regex
    // replaces both.
    if (const auto tags = TagList(text)) {
        options.StripMode = StripMode::Tags;
        options.TagListRegex = EmptyPairsOf(*tags);
    }
    if (const auto pattern = QuotedAfter(text, "regex(")) {
        options.StripMode = StripMode::Regex;
        options.CustomRegex = TryPattern(*pattern);
    }
    return options;
}

// The result may point into options, which must outlive its use. When the regex did not compile,
// the choice falls to the tag list if there is one, and otherwise to null.
const Regex* TrimEdgesFormatter::EmptyPairs(const TrimOptions& options) {
    if (options.StripMode == StripMode::None) return nullptr;
    if (options.CustomRegex) return &*options.CustomRegex;
    if (options.StripMode == StripMode::Engine) return &EmptyEngineTags();
    if (options.StripMode == StripMode::All) return &EmptyAnyTags();
    return options.TagListRegex ? &*options.TagListRegex : nullptr;
}

std::string TrimEdgesFormatter::Trim(const std::string& text, const TrimOptions& options) {
    static const Regex whiteSpace(R"([\h\v])");
    // TrimChars is a set of characters, not a sequence: ".-" takes "--a.-" down to "a".
    const auto goes = [&](std::string_view character) {
        return options.TrimChars.empty() ? whiteSpace.IsMatch(character)
                                         : options.TrimChars.find(character) != std::string::npos;
    };
    std::string_view rest = text;
    while (options.Side != TrimSide::Right && !rest.empty() && goes(FirstCharacter(rest)))
        rest.remove_prefix(FirstCharacter(rest).size());
    while (options.Side != TrimSide::Left && !rest.empty() && goes(LastCharacter(rest)))
        rest.remove_suffix(LastCharacter(rest).size());
    return std::string(rest);
}
