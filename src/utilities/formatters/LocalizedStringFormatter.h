#pragma once

#include "engine/localization/TextFormatter.h"

namespace Quorvel::Utilkit {

/// Writes a localised string that is placed as a value.
class LocalizedStringFormatter final : public TextFormatter {
public:
    std::vector<std::string> DefaultNames{"loc", ""};

    std::vector<std::string> Names() const override { return DefaultNames; }
    bool TryEvaluateFormat(FormattingInfo& info) const override;
};

} // namespace Quorvel::Utilkit

using Quorvel::Utilkit::LocalizedStringFormatter;
