#pragma once

#include "engine/core/Regex.h"
#include "engine/localization/TextFormatter.h"

namespace Quorvel::Utilkit {

/// Removes rich-text tags. Its options are `engine`, `all` or `tags("a|b")`, and `self=space` or `self=newline` for
/// what replaces a self-closing tag.
class StripRichTextFormatter final : public TextFormatter {
public:
    std::vector<std::string> Names() const override { return {"striptags", "striprt"}; }
    bool TryEvaluateFormat(FormattingInfo& info) const override;

private:
    enum class Mode { Engine, All, Tags };
    enum class SelfHandling { Remove, Space, Newline };

    struct Options {
        enum Mode Mode = Mode::Engine;
        enum SelfHandling SelfHandling = SelfHandling::Remove;
        std::optional<Regex> CustomOpenCloseRx;
        std::optional<Regex> CustomSelfCloseRx;
    };

    static Options ParseOptions(std::string_view text);
    static std::string Strip(const std::string& text, const Options& options);
};

} // namespace Quorvel::Utilkit

using Quorvel::Utilkit::StripRichTextFormatter;
