#pragma once

#include <string>
#include <string_view>

#include "engine/core/Format.h"

class Label;

namespace Quorvel::Utilkit::UIUtils {

/// Sets the text of a label that may be absent, to a text, a number or an object's text form (empty for none).
void TrySetText(const Ref<Label>& label, const FormatArgument& textToSet);

/// "FullscreenMode" becomes "Fullscreen Mode".
std::string SplitCamelCase(std::string_view input);

} // namespace Quorvel::Utilkit::UIUtils

namespace UIUtils = Quorvel::Utilkit::UIUtils;
