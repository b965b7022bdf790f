/*
 * Writes the text of a value that is a LocalizedString, and otherwise returns false without
 * writing.
 */
#include "utilities/formatters/LocalizedStringFormatter.h"

#include "engine/localization/LocalizedString.h"

bool LocalizedStringFormatter::TryEvaluateFormat(FormattingInfo& info) const {
    const auto* reference = ValueAs<LocalizedString>(info.CurrentValue());
    if (reference) info.Write(reference->Text());
    return reference != nullptr;
}
