/*
 * Loads a build record from a JSON text resource when the component starts, logs a one-line
 * summary of it and writes a formatted line to a label. An absent or unreadable record does not
 * stop the start: it travels on as an empty optional, and `TextFor` chooses between an empty text
 * and placeholders. The hiding options are checked only there, so the log line is written even
 * when the label stays empty.
 */
#include "utilities/BuildInfoLabel.h"

#include "engine/Application.h"
#include "engine/assets/Resources.h"
#include "engine/serialization/Json.h"
#include "engine/text/Label.h"
#include "utilities/UIUtils.h"
#include "utilities/formatters/FormatterOptions.h"

using Quorvel::Utilkit::FormatterOptions::TrimBlanks;

namespace {

std::string TrimmedOr(const std::string& text, const std::string& fallback) {
    const std::string trimmed = TrimBlanks(text);
    return trimmed.empty() ? fallback : trimmed;
}

std::string LongCommit(const std::string& commit) { return TrimBlanks(commit).empty() ? "unknown" : commit; }

// The fallback "unknown" is exactly seven letters long, so the cut leaves it whole. A commit
// shorter than seven characters is also returned unchanged.
std::string ShortCommit(const std::string& commit) { return LongCommit(commit).substr(0, 7); }

std::optional<BuildInfoData> LoadRecord() {
    try {
        // An absent resource falls through to the empty result without a warning; only text that
        // cannot be parsed is logged.
        if (const auto json = Resources::LoadText("buildinfo")) return Json::FromText<BuildInfoData>(*json);
    } catch (const JsonError& error) {
        Log::Warning("The build information cannot be read: {0}", error.what());
    }
    return std::nullopt;
}

} // namespace

void BuildInfoData::Describe(Schema<BuildInfoData>& type) {
    type.Field("version", &BuildInfoData::version);
    type.Field("branch", &BuildInfoData::branch);
    type.Field("commit", &BuildInfoData::commit);
    type.Field("dateUTC", &BuildInfoData::dateUTC);
    type.Field("target", &BuildInfoData::target);
    type.Field("buildNumber", &BuildInfoData::buildNumber);
    type.Field("dirty", &BuildInfoData::dirty);
    type.Field("changed", &BuildInfoData::changed);
}

std::string BuildInfoData::ToString() const {
    // With version "1.4", branch "main", commit "0123456789", dirty "dirty", changed 3 and the
    // rest blank, this gives "v1.4 • main@0123456* • #n/a • UnknownTarget • n/a (+3)".
    return (TrimBlanks(version).empty() ? "v?.?.?" : "v" + TrimBlanks(version)) + " • " + TrimmedOr(branch, "unknown") +
           "@" + ShortCommit(TrimBlanks(commit)) + (IsDirty() ? "*" : "") + " • #" + TrimmedOr(buildNumber, "n/a") +
           " • " + TrimmedOr(target, "UnknownTarget") + " • " + TrimmedOr(dateUTC, "n/a") +
           (IsDirty() && changed > 0 ? Format(" (+{0})", changed) : "");
}

void BuildInfoLabel::Describe(Schema<BuildInfoLabel>& type) {
    type.Field("text", &BuildInfoLabel::text);
    type.Field("format", &BuildInfoLabel::format);
    type.Field("onlyInDevelopmentBuild", &BuildInfoLabel::onlyInDevelopmentBuild);
    type.Field("hideIfClean", &BuildInfoLabel::hideIfClean);
    type.Field("hideIfMissing", &BuildInfoLabel::hideIfMissing);
}

void BuildInfoLabel::OnStarted() {
    const std::optional<BuildInfoData> record = LoadRecord();
    Log::Info("BuildInfo: {0}", record ? record->ToString() : "");
    UIUtils::TrySetText(text, TextFor(record));
}

std::string BuildInfoLabel::TextFor(const std::optional<BuildInfoData>& record) const {
    if (onlyInDevelopmentBuild && !Application::IsDevelopmentBuild) return {};
    // Whether there is a record decides which option counts: `hideIfClean` with one,
    // `hideIfMissing` without. A record whose `dirty` is neither "clean" nor "dirty" is shown,
    // without a star.
    if (record ? hideIfClean && record->dirty == "clean" : hideIfMissing) return {};

    const LaunchOptions& options = Application::Current().Options();
    const BuildInfoData info = record.value_or(BuildInfoData());
    // Empty without a record, 0 for a record that is not dirty whatever its count says, and
    // otherwise the count, with negative numbers raised to 0.
    const std::string changeCount = record ? FormatValue(info.IsDirty() ? std::max(info.changed, 0) : 0) : "";
    // The order of these arguments is the numbering that authored formats use, so a new value
    // belongs at the end.
    return Format(format, info.version.empty() ? options.Version : info.version, TrimmedOr(info.branch, "unknown"),
                  ShortCommit(info.commit), LongCommit(info.commit), info.IsDirty() ? "*" : "",
                  TrimmedOr(info.buildNumber, "n/a"), TrimmedOr(info.target, options.PlatformName),
                  TrimmedOr(info.dateUTC, "n/a"), changeCount);
}
