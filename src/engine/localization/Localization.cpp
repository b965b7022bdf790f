/*
 * Keeps the entries of the string tables in one map and fills their placeholders. Fill walks the
 * pieces of a text; for each placeholder, FillPlaceholder selects a value, wraps it in an inner
 * scope and lets a formatter or DefaultText write it. Nested texts come back to Fill, so depth and
 * placeholdersFilled belong to the whole recursion and not to one call.
 */
#include "engine/localization/Localization.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/serialization/ContentReader.h"

namespace {

// Texts can call one another, so both how deep and how wide that goes is bounded.
constexpr int DeepestFill = 32;
constexpr int MostPlaceholders = 2000;

bool IsPlaceholder(const TextPiece& piece) { return piece.kind == TextPiece::Kind::Placeholder; }

/// Without a formatter, a nested text with no placeholder in it is a number pattern.
std::string DefaultText(const FormattingInfo& info) {
    // The literal pieces are joined into the pattern; it is empty when nothing is nested, which
    // gives the value's plain text.
    const TextTemplate nested = info.NestedFormat();
    if (std::ranges::any_of(nested, IsPlaceholder)) return info.FormatWithValue(nested);
    std::string pattern;
    for (const TextPiece& piece : nested) pattern += piece.text;
    return ValueText(info.CurrentValue(), pattern);
}

// Counts one level for as long as it lives. The destructor also runs when a FormatError passes
// through; otherwise depth would stay raised and IsFilling would remain true.
struct Descent {
    explicit Descent(int& counter) : depth(++counter) {}
    ~Descent() { --depth; }
    int& depth;
};

} // namespace

bool StringTable::ReadContent(const DataNode& node, ContentReader& reader) {
    if (!node.IsMap()) return false;
    Localization& localization = Service<Localization>();
    for (const DataNode& line : node.children) {
        if (!line.IsScalar())
            reader.Report(line, "'" + line.key + "' must be a text; quote one that starts with a placeholder");
        try {
            const TextTemplate text = localization.Add(line.key, ObjectName(), line.text).pieces;
            // Formatters are looked up in the settings, which may arrive after this table, so the
            // check has to wait.
            if (std::ranges::any_of(text, IsPlaceholder))
                reader.CheckLater(line, [&localization, text](ContentProblems& problems) {
                    localization.CheckFormatters(text, problems);
                });
        } catch (const FormatError& error) {
            reader.Report(line, "in '" + line.key + "', " + error.what());
        }
    }
    return true;
}

void LocalizationSettings::Describe(Schema<LocalizationSettings>& type) {
    type.Field("Formatters", &LocalizationSettings::Formatters);
}

void LocalizationSettings::OnAfterDeserialize() { Service<Localization>().SetSettings(this); }

const Localization::Entry& Localization::Add(const std::string& key, std::string table, std::string source) {
    const auto [place, isNew] = entries.try_emplace(key, std::move(table), std::move(source));
    // When the key is taken, this is the entry that was there first, so the error names its table.
    // A map does not move its entries, so the returned reference outlives later additions.
    Entry& entry = place->second;
    if (!isNew) throw FormatError("the key is already in the table " + entry.table);
    // Parses the stored text, because source has been moved from.
    entry.pieces = ParseTextTemplate(entry.source);
    return entry;
}

const Localization::Entry* Localization::Find(std::string_view key) const {
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second;
}

std::string Localization::FormatText(std::string_view source, std::span<const AnyValue> arguments) {
    // The first argument is also the scope's value, so {} and {0} both read it.
    return Fill(ParseTextTemplate(source), {arguments.empty() ? AnyValue() : arguments[0], nullptr, arguments});
}

std::string Localization::Fill(TextTemplate text, const TextScope& scope) {
    // Only the outermost call resets the count, so that texts which call one another share one
    // allowance. It must happen before Descent raises depth.
    if (!IsFilling()) placeholdersFilled = 0;
    const Descent descent(depth);
    std::string output;
    for (const TextPiece& piece : text) {
        if (IsPlaceholder(piece)) FillPlaceholder(piece, scope, output);
        else output += piece.text;
    }
    return output;
}

void Localization::FillPlaceholder(const TextPiece& piece, const TextScope& outer, std::string& output) {
    // Level 32 and placeholder 2000 still pass. The second bound stops texts that are shallow but
    // wide: four in a row with ten placeholders each, the first three calling the next, would come
    // to 11110.
    if (depth > DeepestFill || ++placeholdersFilled > MostPlaceholders) throw FormatError("the text has no end");
    std::optional<AnyValue> value = outer.Select(piece.text);
    if (!value) throw FormatError("{" + piece.text + "} does not resolve");

    const TextScope scope = outer.Inner(std::move(*value));
    // The info refers to piece, scope and output without copying them, so a formatter must not
    // keep it beyond the call.
    FormattingInfo info(piece, scope, output);
    // Only the first formatter that answers to the name is asked. If it declines, a placeholder
    // without a formatter name falls back to DefaultText, while one with a name is an error.
    const TextFormatter* formatter = FormatterNamed(piece.formatter);
    if (formatter && formatter->TryEvaluateFormat(info)) return;
    if (!piece.formatter.empty())
        throw FormatError("no formatter '" + piece.formatter + "' takes {" + piece.text + "}");
    info.Write(DefaultText(info));
}

const TextFormatter* Localization::FormatterNamed(std::string_view name) const {
    if (!settings) return nullptr;
    for (const Inline<TextFormatter>& formatter : settings->Formatters)
        if (formatter && std::ranges::count(formatter->Names(), name) > 0) return formatter.get();
    return nullptr;
}

void Localization::CheckFormatters(TextTemplate text, ContentProblems& problems) const {
    for (const TextPiece& piece : text) {
        if (!piece.formatter.empty() && !FormatterNamed(piece.formatter))
            problems.Report("unknown formatter '" + piece.formatter + "'");
        CheckFormatters(piece.nested, problems);
    }
}
