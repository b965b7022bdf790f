/*
 * Helpers for writing to labels and for spacing out identifiers.
 */
#include "utilities/UIUtils.h"

#include "engine/core/Regex.h"
#include "engine/text/Label.h"

void Quorvel::Utilkit::UIUtils::TrySetText(const Ref<Label>& label, const FormatArgument& textToSet) {
    if (label) label->SetText(FormatValue(textToSet));
}

std::string Quorvel::Utilkit::UIUtils::SplitCamelCase(std::string_view input) {
    static const Regex capital("([A-Z])");
    static const Regex outerBlanks(R"(^\s+|\s+$)");
    // "FullscreenMode" first becomes " Fullscreen Mode", so the trim must come second; "HUD"
    // becomes "H U D".
    return outerBlanks.Replace(capital.Replace(input, " $1"), "");
}
