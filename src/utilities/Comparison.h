#pragma once

#include <cmath>

#include "utilities/Utilkit.h"

template <class T>
class Schema;

namespace Quorvel::Utilkit {

/// An authored test of a left value against a right one. Any other stored number behaves as `Equal`.
enum class Comparison { Equal, GreaterThan, GreaterThanOrEqual, LessThan, LessThanOrEqual, NotEqual };

void Describe(Schema<Comparison>& type);

namespace ComparisonExtension {

bool Compare(Comparison comparison, int leftHand, int rightHand);
/// Not-a-number equals itself and is below every number.
bool Compare(Comparison comparison, float leftHand, float rightHand);

} // namespace ComparisonExtension
} // namespace Quorvel::Utilkit
