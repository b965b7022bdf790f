#pragma once

#include "utilities/Utils.h"

namespace ExtensionMethods {

/// Carries a value from the first range into the second. Not clamped.
constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
    return Utils::Remap(value, from1, to1, from2, to2);
}

} // namespace ExtensionMethods
