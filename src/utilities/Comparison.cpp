/*
 * Evaluates an authored comparison of two numbers and registers the names of its operators. The
 * float overload reduces its operands to -1, 0 or 1 and hands that to the integer overload against
 * 0, so one switch decides what each operator means.
 */
#include "utilities/Comparison.h"

#include "engine/serialization/Schema.h"

namespace Quorvel::Utilkit {

void Describe(Schema<Comparison>& type) {
    type.Enumerator("Equal", Comparison::Equal);
    type.Enumerator("GreaterThan", Comparison::GreaterThan);
    type.Enumerator("GreaterThanOrEqual", Comparison::GreaterThanOrEqual);
    type.Enumerator("LessThan", Comparison::LessThan);
    type.Enumerator("LessThanOrEqual", Comparison::LessThanOrEqual);
    type.Enumerator("NotEqual", Comparison::NotEqual);
}

bool ComparisonExtension::Compare(Comparison comparison, int leftHand, int rightHand) {
    switch (comparison) {
    case Comparison::GreaterThan: return leftHand > rightHand;
    case Comparison::GreaterThanOrEqual: return leftHand >= rightHand;
    case Comparison::LessThan: return leftHand < rightHand;
    case Comparison::LessThanOrEqual: return leftHand <= rightHand;
    case Comparison::NotEqual: return leftHand != rightHand;
    default: return leftHand == rightHand;
    }
}

bool ComparisonExtension::Compare(Comparison comparison, float leftHand, float rightHand) {
    // For 2.5 against not-a-number only this flag is set, so the switch sees 1 against 0 and
    // `GreaterThan` holds. Two not-a-numbers set neither flag, which compares as equal.
    const bool leftIsAbove = leftHand > rightHand || (std::isnan(rightHand) && !std::isnan(leftHand));
    const bool leftIsBelow = leftHand < rightHand || (std::isnan(leftHand) && !std::isnan(rightHand));
    return Compare(comparison, int{leftIsAbove} - int{leftIsBelow}, 0);
}

} // namespace Quorvel::Utilkit
