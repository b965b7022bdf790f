/*
 * Describes the pair's fields to the schema, with Value as a computed property, and turns Value
 * into text: base 2 and multiplier 3 are formatted as 6.
 */
#include "utilities/BaseAndMultiplier.h"

#include "engine/core/Format.h"
#include "engine/serialization/Schema.h"

namespace Quorvel::Utilkit {

void BaseAndMultiplier::Describe(Schema<BaseAndMultiplier>& type) {
    type.Field("baseValue", &BaseAndMultiplier::baseValue);
    type.Field("multiplier", &BaseAndMultiplier::multiplier);
    type.Property("Value", &BaseAndMultiplier::Value);
}

std::string BaseAndMultiplier::ToString() const { return FormatValue(Value()); }

} // namespace Quorvel::Utilkit
