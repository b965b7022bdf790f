#pragma once

#include "engine/core/Regex.h"
#include "engine/localization/TextFormatter.h"

namespace Quorvel::Utilkit {

/// Removes empty pairs of rich-text tags and trims the edges of a text. Its options are `l` or `r` for one side,
/// `chars="..."`, `strip=engine|all|none`, `tags("a|b")` and `regex("...")`.
class TrimEdgesFormatter final : public TextFormatter {
public:
    std::vector<std::string> Names() const override { return {"trim"}; }
    bool TryEvaluateFormat(FormattingInfo& info) const override;

private:
    enum class TrimSide { Both, Left, Right };
    enum class StripMode { None, Engine, All, Tags, Regex };

    struct TrimOptions {
        TrimSide Side = TrimSide::Both;
        std::string TrimChars;
        enum StripMode StripMode = StripMode::Engine;
        std::optional<Regex> CustomRegex;
        std::optional<Regex> TagListRegex;
    };

    static TrimOptions ParseOptions(std::string_view text);
    static const Regex* EmptyPairs(const TrimOptions& options);
    static std::string Trim(const std::string& text, const TrimOptions& options);
};

} // namespace Quorvel::Utilkit

using Quorvel::Utilkit::TrimEdgesFormatter;
