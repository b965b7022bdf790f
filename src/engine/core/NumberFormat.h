#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The number half of `FormatValue`. Halves round away from zero, and what rounds to zero has no sign.
std::string FormatNumber(std::int64_t value, std::string_view pattern);
std::string FormatNumber(float value, std::string_view pattern);
std::string FormatNumber(double value, std::string_view pattern);
