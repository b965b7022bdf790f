/*
 * Parses the options into a mode, a filler choice and perhaps two custom expressions, then makes
 * two replacements: self-closing tags become the filler, and opening and closing tags vanish.
 * Strip falls back on the engine's tag list when a custom one is empty or does not compile.
 */
#include "utilities/formatters/StripRichTextFormatter.h"

#include "engine/core/Log.h"
#include "utilities/formatters/FormatterOptions.h"

using namespace Quorvel::Utilkit::FormatterOptions;

namespace {

constexpr char EngineOpenCloseTags[] = "b|i|u|s|color|size|material|mark|sup|sub";
constexpr char EngineSelfClosingTags[] = "quad|br";

// The word boundary ends the name, so that b does not match br, nor s match size.
Regex OpenOrClose(const std::string& tags) { return Pattern("</?(?:" + tags + R"()\b[^>]*>)"); }
Regex SelfClosing(const std::string& tags) { return Pattern("<(?:" + tags + R"()\b[^>]*/\s*>)"); }

} // namespace

bool StripRichTextFormatter::TryEvaluateFormat(FormattingInfo& info) const {
    const Options options = ParseOptions(info.Options());
    info.Write(Strip(info.NestedOrValueText(), options));
    return true;
}

StripRichTextFormatter::Options StripRichTextFormatter::ParseOptions(std::string_view text) {
    const std::string lower = ToLower(text);
    const auto mentions = [&](std::string_view word) { return lower.find(word) != lower.npos; };

    Options options;
    // Tested first, so all wins over a tag list given with it.
    if (mentions("all")) options.Mode = Mode::All;
    else if (mentions("tags(")) options.Mode = Mode::Tags;
    if (mentions("self=space")) options.SelfHandling = SelfHandling::Space;
    else if (mentions("self=newline")) options.SelfHandling = SelfHandling::Newline;

    const std::string tags = Join("|", TagList(text).value_or(std::vector<std::string>()));
    if (tags.empty()) return options;
    try {
        // Set before CustomSelfCloseRx, so that the presence of the latter, which Strip tests,
        // means that both compiled.
        options.CustomOpenCloseRx = OpenOrClose(tags);
        options.CustomSelfCloseRx = SelfClosing(tags);
    } catch (const RegexError& error) {
        Log::Warning("striptags list invalid: {0}", error.what());
    }
    return options;
}

std::string StripRichTextFormatter::Strip(const std::string& text, const Options& options) {
    static const Regex EngineOpenCloseRx = OpenOrClose(EngineOpenCloseTags);
    static const Regex EngineSelfCloseRx = SelfClosing(EngineSelfClosingTags);
    // A letter has to begin the name, so "<3" stays in the text.
    static const Regex AllOpenCloseRx = Pattern(R"(</?\s*[A-Za-z][A-Za-z0-9]*\b[^>]*>)");
    static const Regex AllSelfCloseRx = Pattern(R"(<\s*[A-Za-z][A-Za-z0-9]*\b[^>]*/\s*>)");

    const std::string_view filler = options.SelfHandling == SelfHandling::Space     ? " "
                                    : options.SelfHandling == SelfHandling::Newline ? "\n"
                                                                                    : "";
    // Self-closing tags go first because the other expression can match them too: in All mode with
    // self=space, "a<br/>b" becomes "a b", while the reverse order would give "ab".
    const auto strip = [&](const Regex& selfClosing, const Regex& openOrClose) {
        return openOrClose.Replace(selfClosing.Replace(text, filler), "");
    };
    if (options.Mode == Mode::Tags && options.CustomSelfCloseRx)
        return strip(*options.CustomSelfCloseRx, *options.CustomOpenCloseRx);
    if (options.Mode == Mode::All) return strip(AllSelfCloseRx, AllOpenCloseRx);
    return strip(EngineSelfCloseRx, EngineOpenCloseRx);
}
