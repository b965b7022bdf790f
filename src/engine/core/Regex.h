#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// A pattern that does not compile.
class RegexError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

struct RegexOptions {
    bool IgnoreCase = false;
    /// A dot also matches a line break.
    bool SingleLine = false;
};

/// A compiled regular expression over UTF-8 text, with named groups. A search that takes too long finds nothing.
class Regex {
public:
    /// Throws `RegexError`.
    explicit Regex(std::string_view pattern, RegexOptions options = {});

    bool IsMatch(std::string_view text) const { return Find(text).has_value(); }
    /// The text of a group in the first match; group 0 is the whole match.
    std::optional<std::string> Find(std::string_view text, unsigned group = 0) const;
    /// Replaces every match. In `replacement`, "$1" and "${name}" stand for groups and "$$" for a dollar sign.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    struct Compiled;
    std::shared_ptr<const Compiled> compiled;
};
