#pragma once

#include <map>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Services.h"
#include "engine/localization/TextFormatter.h"

/// A mapping of keys to texts, which it hands to `Localization` as it is read.
class StringTable final : public Asset {
public:
    static void Describe(Schema<StringTable>&) {}
    bool ReadContent(const DataNode& node, ContentReader& reader);
};

/// The formatters that texts may call.
class LocalizationSettings final : public Asset {
public:
    std::vector<Inline<TextFormatter>> Formatters;

    static void Describe(Schema<LocalizationSettings>& type);
    void OnAfterDeserialize();
};

/// This launch's string tables, and the filling of their placeholders.
class Localization {
public:
    struct Entry {
        std::string table;
        std::string source;
        std::vector<TextPiece> pieces;
    };

    /// Throws `FormatError` when the text is malformed or the key is taken.
    const Entry& Add(const std::string& key, std::string table, std::string source);
    const Entry* Find(std::string_view key) const;
    void SetSettings(Ref<LocalizationSettings> value) { settings = std::move(value); }

    /// Fills a text that is in no table. Throws `FormatError`.
    std::string FormatText(std::string_view source, std::span<const AnyValue> arguments);
    /// Throws `FormatError`, also when texts call one another without end.
    std::string Fill(TextTemplate text, const TextScope& scope);
    bool IsFilling() const { return depth > 0; }

    /// Reports the formatters that no one answers to, whichever branch they stand in.
    void CheckFormatters(TextTemplate text, ContentProblems& problems) const;

private:
    void FillPlaceholder(const TextPiece& piece, const TextScope& outer, std::string& output);
    const TextFormatter* FormatterNamed(std::string_view name) const;

    std::map<std::string, Entry, std::less<>> entries;
    Ref<LocalizationSettings> settings;
    int depth = 0;
    int placeholdersFilled = 0;
};
