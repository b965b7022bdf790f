/*
 * Wraps PCRE2 so that searches take string views and give back strings of their own. The
 * constructor compiles the pattern once, together with a match context that carries the step
 * limit; copies of a Regex share both, which stay unchanged from then on, and each search makes
 * its own match data. Only a bad pattern throws a RegexError: an error while matching, such as a
 * spent step limit, gives nullopt from Find and the unchanged text from Replace.
 */
#include "engine/core/Regex.h"

// Has to come before the PCRE2 header, which uses it to map the plain function names to their
// 8-bit versions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace {

/// Ends catastrophic backtracking within a few milliseconds.
constexpr std::uint32_t StepLimit = 200'000;

// An empty view may hold a null pointer, so an empty literal takes its place.
PCRE2_SPTR Units(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data()); }

std::string ErrorText(int code) {
    PCRE2_UCHAR message[256] = {};
    pcre2_get_error_message(code, message, sizeof message);
    return reinterpret_cast<const char*>(message);
}

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

} // namespace

struct Regex::Compiled {
    Owned<pcre2_code> code{nullptr, &pcre2_code_free};
    Owned<pcre2_match_context> limits{pcre2_match_context_create(nullptr), &pcre2_match_context_free};
};

Regex::Regex(std::string_view pattern, RegexOptions options) {
    // Malformed bytes in the searched text then simply fail to match, instead of turning the whole
    // search into an error.
    const std::uint32_t flags = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_NEVER_BACKSLASH_C |
                                (options.IgnoreCase ? PCRE2_CASELESS : 0) | (options.SingleLine ? PCRE2_DOTALL : 0);
    int error = 0;
    PCRE2_SIZE offset = 0;
    auto made = std::make_shared<Compiled>();
    made->code.reset(pcre2_compile(Units(pattern), pattern.size(), flags, &error, &offset, nullptr));
    if (!made->code) throw RegexError(ErrorText(error) + " at offset " + std::to_string(offset));
    pcre2_set_match_limit(made->limits.get(), StepLimit);
    compiled = std::move(made);
}

std::optional<std::string> Regex::Find(std::string_view text, unsigned group) const {
    const pcre2_code* code = compiled->code.get();
    const Owned<pcre2_match_data> match(pcre2_match_data_create_from_pattern(code, nullptr), &pcre2_match_data_free);
    const int groups = pcre2_match(code, Units(text), text.size(), 0, 0, match.get(), compiled->limits.get());
    // The count is one more than the highest group that took part. For "(a)|(b)" on "a" it is 2,
    // so group 2 is refused here; on "b" it is 3, and group 1 is caught by its unset bound below.
    if (groups <= 0 || group >= static_cast<unsigned>(groups)) return std::nullopt;
    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(match.get()) + 2 * group;
    if (bounds[0] == PCRE2_UNSET) return std::nullopt;
    return std::string(text.substr(bounds[0], bounds[1] - bounds[0]));
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    constexpr std::uint32_t flags =
        PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH | PCRE2_SUBSTITUTE_UNSET_EMPTY;
    std::string result;
    // The extra byte is for the closing zero that PCRE2 writes. Replacing "a" by "bb" in "aaa"
    // starts with 4 bytes, learns that 7 are needed, and ends with a length of 6.
    PCRE2_SIZE length = text.size() + 1;
    int outcome = 0;
    // When the room is too small, the first round only finds out how much is needed.
    for (int round = 0; round < 2; ++round) {
        result.resize(length);
        outcome = pcre2_substitute(compiled->code.get(), Units(text), text.size(), 0, flags, nullptr,
                                   compiled->limits.get(), Units(replacement), replacement.size(),
                                   reinterpret_cast<PCRE2_UCHAR*>(result.data()), &length);
        if (outcome != PCRE2_ERROR_NOMEMORY) break;
    }
    if (outcome < 0) return std::string(text);
    // After success the length leaves out the closing zero, so this trims the string to the text
    // alone.
    result.resize(length);
    return result;
}
