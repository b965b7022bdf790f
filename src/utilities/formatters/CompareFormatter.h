#pragma once

#include "engine/localization/TextFormatter.h"

namespace Quorvel::Utilkit {

/// Chooses a text by a comparison: "{value:cmp(>=):right-hand side|then|else}". With no text to choose it writes 1 or
/// 0.
class CompareFormatter final : public TextFormatter {
public:
    std::vector<std::string> Names() const override { return {"compare", "cmp"}; }
    bool TryEvaluateFormat(FormattingInfo& info) const override;

    /// It provides no format for any type: this always throws `std::logic_error`.
    AnyValue GetFormat(const TypeInfo& formatType) const;
};

} // namespace Quorvel::Utilkit

using Quorvel::Utilkit::CompareFormatter;
