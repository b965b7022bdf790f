/*
 * Reads a key from content and turns it into text on demand. Reading remembers the key and the
 * asset that holds it, and leaves a check for later that finds the entry and tries its selectors
 * on that asset. TextWith fills the entry with the same asset as the outermost scope.
 */
#include "engine/localization/LocalizedString.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/serialization/ContentReader.h"

namespace {

/// A numbered argument is the caller's business, except that "{0.Field}" is taken to read the asset.
bool ReadsAsset(std::string_view selector) {
    // "Name" and "0.Name" are checked, "0" and "1.Name" are not. An empty selector has no digit
    // either and counts as reading the asset.
    return selector.find_first_of("0123456789") != 0 || selector.starts_with("0.");
}

/// Walks every branch, not only those that the present values would choose.
void CheckSelectors(TextTemplate text, const TextScope& scope, const std::string& key, ContentProblems& problems) {
    for (const TextPiece& piece : text) {
        if (piece.kind != TextPiece::Kind::Placeholder) continue;
        // What the caller will pass is unknown here, so the nested text is checked against the
        // scope around it.
        if (!ReadsAsset(piece.text)) CheckSelectors(piece.nested, scope, key, problems);
        else if (const auto value = scope.Select(piece.text))
            CheckSelectors(piece.nested, scope.Inner(*value), key, problems);
        else problems.Report("in '" + key + "', {" + piece.text + "} does not resolve on this asset");
    }
}

void CheckEntry(const std::string& key, const Ref<Object>& asset, ContentProblems& problems) {
    const Localization::Entry* entry = Service<Localization>().Find(key);
    if (!entry) return problems.Report("unknown string key '" + key + "'");
    if (!asset) return;
    const AnyValue value = AnyValue::Of(asset.Get());
    // The asset is both the value and argument 0, so {Name} and {0.Name} read the same member.
    CheckSelectors(entry->pieces, {value, nullptr, {&value, 1}}, key, problems);
}

} // namespace

void LocalizedString::Describe(Schema<LocalizedString>& type) { type.Field("Key", &LocalizedString::key); }

bool LocalizedString::ReadContent(const DataNode& node, ContentReader& reader) {
    if (!node.IsScalar() && !node.IsNull()) reader.Report(node, "expected the key of a string table's entry");
    *this = LocalizedString(node.IsScalar() ? node.text : "");
    if (IsEmpty()) return true;
    owner = dynamic_cast<Asset*>(reader.Owner());
    // Captures copies, so the check does not depend on this object still being in place.
    reader.CheckLater(node,
                      [key = key, asset = owner](ContentProblems& problems) { CheckEntry(key, asset, problems); });
    return true;
}

std::string LocalizedString::TextWith(std::span<const AnyValue> arguments) const {
    if (IsEmpty()) return {};
    Localization& localization = Service<Localization>();
    const Localization::Entry* entry = localization.Find(key);
    if (!entry || (!table.empty() && table != entry->table)) {
        Log::Error("There is no text for the key '{0}'", key);
        return key;
    }
    const TextScope asset{AnyValue::Of(owner.Get()), nullptr, arguments};
    try {
        // With arguments, the first becomes the inner value and the asset its parent: {Name} is
        // sought in the argument first, then in the asset.
        return localization.Fill(entry->pieces, arguments.empty() ? asset : asset.Inner(arguments[0]));
    } catch (const FormatError& error) {
        // Only the outermost text reports, so that one which calls itself gives one line.
        if (localization.IsFilling()) throw;
        Log::Error("In the text '{0}', {1}", key, error.what());
        return entry->source;
    }
}
