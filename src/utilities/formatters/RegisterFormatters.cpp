/*
 * Adds the four formatter classes to the registry it is given; another formatter joins by its
 * include and its place in the list.
 */
#include "utilities/formatters/RegisterFormatters.h"

#include "engine/serialization/Schema.h"
#include "utilities/formatters/CompareFormatter.h"
#include "utilities/formatters/LocalizedStringFormatter.h"
#include "utilities/formatters/StripRichTextFormatter.h"
#include "utilities/formatters/TrimEdgesFormatter.h"

void RegisterFormatters(TypeRegistry& types) {
    types.Add<LocalizedStringFormatter, TrimEdgesFormatter, StripRichTextFormatter, CompareFormatter>();
}
