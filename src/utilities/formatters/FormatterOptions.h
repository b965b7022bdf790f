#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Regex.h"

/// What the formatters share in reading their options.
namespace Quorvel::Utilkit::FormatterOptions {

/// A case-insensitive expression whose dot also matches a line break.
Regex Pattern(std::string_view pattern);

std::string ToLower(std::string_view text);
std::string TrimBlanks(std::string_view text);
std::string LettersAndDigits(std::string_view text);

/// The first double-quoted string after `prefix`, which is lower-case and found in either case.
std::optional<std::string> QuotedAfter(std::string_view options, std::string_view prefix);
/// The entries of `tags("a|b")` that hold a letter or a digit, as written; nothing when there is no such list.
std::optional<std::vector<std::string>> TagList(std::string_view options);

} // namespace Quorvel::Utilkit::FormatterOptions
