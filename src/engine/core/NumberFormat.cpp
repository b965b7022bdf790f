/*
 * Writes numbers by pattern, working on decimal digits instead of binary values. FormatNumber
 * turns the value into a Decimal, and WritePattern expands a standard pattern such as "N2" into a
 * custom one. WriteCustom then picks the section for the sign, lets it round the number and has it
 * write the result. Round must come before Write, since it also finds the exponent that Write
 * shows.
 */
#include "engine/core/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Format.h"

namespace {

/// A number as 0.digits x 10^point. Rounding these digits instead of the binary value makes 0.285 come out as 0.29.
struct Decimal {
    bool negative = false;
    std::string digits; ///< Without trailing zeros, so empty for zero.
    // 123.4 has the digits 1234 and point 3; 0.05 has the digit 5 and point -1.
    int point = 0;

    bool IsZero() const { return digits.empty(); }
    // Gives zeros beyond both ends, which Whole and Fraction use as padding.
    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    void Normalize() {
        // When there are only zeros the search gives npos, and npos + 1 is 0, so the whole text
        // goes. Zero then loses its sign and point as well.
        digits.erase(digits.find_last_not_of('0') + 1);
        if (IsZero()) *this = {};
    }

    void Shift(int places) {
        if (!IsZero()) point += places;
    }

    // Rounds halves away from zero. The count may be zero or negative: 0.5 with none kept becomes
    // 1, and 0.05 with -1 becomes 0.
    void KeepDigits(int count) {
        if (count >= std::ssize(digits)) return;
        const bool roundUp = DigitAt(count) >= '5';
        digits.resize(std::max(count, 0));
        if (roundUp) {
            // Trailing nines carry over. 9.96 cut to two digits leaves "99", which empties, so it
            // becomes "1" with the point one further: 10.
            digits.erase(digits.find_last_not_of('9') + 1);
            if (digits.empty()) {
                digits = "1";
                ++point;
            } else {
                ++digits.back();
            }
        }
        Normalize();
    }

    std::string Whole(int leastDigits) const {
        std::string text;
        // Starts before the first digit when more places are asked for: 5 with three digits begins
        // at -2 and gives "005".
        for (int i = std::min(0, point - leastDigits); i < point; ++i) text += DigitAt(i);
        return text;
    }

    std::string Fraction(int leastDigits) const {
        std::string text;
        for (int i = point; i < std::max<int>(std::ssize(digits), point + leastDigits); ++i) text += DigitAt(i);
        return text;
    }
};

Decimal DecimalOf(std::int64_t value) {
    // The sign is cut from the text instead of negating the value, which would overflow for the
    // lowest integer.
    Decimal number{value < 0, std::to_string(value).substr(value < 0 ? 1 : 0)};
    number.point = static_cast<int>(number.digits.size());
    number.Normalize();
    return number;
}

/// The fewest digits that give the value back.
template <std::floating_point T>
Decimal DecimalOf(T value) {
    char buffer[40];
    char* const end = std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific).ptr;
    char* const mark = std::find(buffer, end, 'e');
    Decimal number{value < 0, std::string(buffer, mark)};
    // 0.285 arrives as "2.85e-01", so the digits are 285; the exponent -1 plus one gives point 0,
    // as the digits are taken to stand behind the point.
    std::erase(number.digits, '.');
    // from_chars accepts no plus sign, so it is skipped.
    std::from_chars(mark + (mark[1] == '+' ? 2 : 1), end, number.point);
    ++number.point;
    number.Normalize();
    return number;
}

/// One section of a custom pattern, such as "x#,0.##".
class Section {
public:
    explicit Section(std::string_view pattern) {
        for (std::size_t at = 0; at < pattern.size();) at = ReadToken(pattern, at);
    }

    /// The number as this section will show it; for a scientific one, `exponent` takes up the rest.
    Decimal Round(Decimal number) {
        number.Shift(shift);
        // Counts digits from the first one: 12.345 with two decimals keeps 2 + 2 digits and
        // becomes 12.35. A scientific number keeps as many as there are placeholders, whatever its
        // size.
        number.KeepDigits((scientific ? wholePlaces : number.point) + fractionPlaces);
        // 12345 in "0.###E+0" is rounded to the digits 1235 with point 5; the point becomes 1 and
        // the exponent 4, for 1.235E+4.
        if (scientific && !number.IsZero()) exponent = std::exchange(number.point, wholePlaces) - wholePlaces;
        return number;
    }

    std::string Write(const Decimal& rounded) const {
        const std::string whole = rounded.Whole(leastWhole);
        const std::string fraction = rounded.Fraction(leastFraction);
        std::string text;
        std::size_t wholeWritten = 0;
        std::size_t fractionWritten = 0;
        int placesLeft = wholePlaces;
        // The first placeholder takes all the digits that the others leave.
        const auto writeWholeLeaving = [&](std::size_t digitsLeft) {
            while (wholeWritten + digitsLeft < whole.size()) {
                text += whole[wholeWritten++];
                const std::size_t rest = whole.size() - wholeWritten;
                if (grouped && rest > 0 && rest % 3 == 0) text += ',';
            }
        };
        for (const Token& token : tokens) {
            switch (token.kind) {
            case Kind::Literal: text += token.text; break;
            case Kind::WholeDigit: writeWholeLeaving(--placesLeft); break;
            case Kind::Point:
                // Writes what is still owed when no placeholder stands before the point, so 12.5
                // in ".00" keeps its 12.
                writeWholeLeaving(0);
                if (!fraction.empty()) text += '.';
                break;
            case Kind::FractionDigit:
                if (fractionWritten < fraction.size()) text += fraction[fractionWritten++];
                break;
            case Kind::Exponent: text += WriteExponent(token.text); break;
            }
        }
        return text;
    }

private:
    enum class Kind { Literal, WholeDigit, Point, FractionDigit, Exponent };
    struct Token {
        Kind kind;
        // A view into the pattern, which must outlive the section.
        std::string_view text;
    };

    /// Returns where the next token starts.
    std::size_t ReadToken(std::string_view pattern, std::size_t at) {
        const char c = pattern[at];
        if (c == '\'' || c == '"') {
            // A quote that is never closed runs to the end of the pattern.
            const std::size_t end = std::min(pattern.find(c, at + 1), pattern.size());
            tokens.emplace_back(Kind::Literal, pattern.substr(at + 1, end - at - 1));
            return end + 1;
        }
        if (c == '\\') {
            tokens.emplace_back(Kind::Literal, pattern.substr(at + 1, 1));
            return at + 2;
        }
        if (const std::size_t length = ExponentLength(pattern.substr(at))) {
            scientific = true;
            tokens.emplace_back(Kind::Exponent, pattern.substr(at, length));
            return at + length;
        }
        // A comma turns on grouping only between a whole placeholder and the point. Elsewhere it
        // is dropped, as is a second point.
        if (c == '0' || c == '#') AddDigit(c == '0');
        else if (c == ',') grouped |= wholePlaces > 0 && !pastPoint;
        else if (c != '.') tokens.emplace_back(Kind::Literal, pattern.substr(at, 1));
        else if (!std::exchange(pastPoint, true)) tokens.emplace_back(Kind::Point);
        // The sign has also been added as a literal above, so 0.25 in "0%" shows as 25%.
        if (c == '%') shift += 2;
        return at + 1;
    }

    void AddDigit(bool always) {
        tokens.emplace_back(pastPoint ? Kind::FractionDigit : Kind::WholeDigit);
        ++(pastPoint ? fractionPlaces : wholePlaces);
        // A zero makes the places between it and the point obligatory too: ".#0" shows at least
        // two decimals, and "0##" at least three whole digits.
        if (pastPoint && always) leastFraction = fractionPlaces;
        if (!pastPoint && (always || leastWhole > 0)) ++leastWhole;
    }

    static std::size_t ExponentLength(std::string_view rest) {
        if (rest.size() < 2 || (rest[0] != 'E' && rest[0] != 'e')) return 0;
        const std::size_t zeros = rest[1] == '+' || rest[1] == '-' ? 2 : 1;
        // Without a zero after it the letter is no exponent and stays a literal.
        const std::size_t end = std::min(rest.find_first_not_of('0', zeros), rest.size());
        return end > zeros ? end : 0;
    }

    std::string WriteExponent(std::string_view token) const {
        // A plus shows only if the pattern has one, a minus whenever the exponent is negative: 4
        // in "E+00" gives "E+04".
        const char* sign = exponent < 0 ? "-" : token[1] == '+' ? "+" : "";
        return token[0] + (sign + DecimalOf(std::int64_t{exponent}).Whole(std::ranges::count(token, '0')));
    }

    std::vector<Token> tokens;
    int wholePlaces = 0;
    int leastWhole = 0;
    int fractionPlaces = 0;
    int leastFraction = 0;
    int shift = 0;
    int exponent = 0;
    bool pastPoint = false;
    bool grouped = false;
    bool scientific = false;
};

std::vector<std::string_view> SplitSections(std::string_view pattern) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        // Semicolons in quotes or after a backslash do not split.
        if (quote) quote = c == quote ? 0 : quote;
        else if (c == '\'' || c == '"') quote = c;
        else if (c == '\\') ++at;
        else if (c == ';') {
            sections.push_back(pattern.substr(start, at - start));
            start = at + 1;
        }
    }
    // Added even when empty, so there is at least one section.
    sections.push_back(pattern.substr(start));
    return sections;
}

/// The sections are for positive, negative and zero values; the first stands in for one that is not there.
std::string WriteCustom(const Decimal& number, std::string_view pattern) {
    const std::vector<std::string_view> sections = SplitSections(pattern);
    // A negative section brings its own sign, so no minus is put before it.
    const bool ownSign = number.negative && sections.size() > 1 && !sections[1].empty();
    Section section(sections[ownSign ? 1 : 0]);
    const Decimal rounded = section.Round(number);
    // Tested after rounding, so -0.001 in "0.00" reads 0.00 without a minus.
    if (rounded.IsZero()) return Section(sections[sections.size() > 2 ? 2 : 0]).Write(rounded);
    return (number.negative && !ownSign ? "-" : "") + section.Write(rounded);
}

/// The custom pattern that a letter with an optional precision, such as "N4", stands for.
std::optional<std::string> ExpandStandard(std::string_view pattern) {
    // Makes the letter upper case. The pattern must not be empty; the callers treat that case
    // before.
    const char letter = static_cast<char>(pattern[0] & ~0x20);
    if (letter < 'A' || letter > 'Z' || pattern.size() > 3) return std::nullopt;
    if (pattern.find_first_not_of("0123456789", 1) != pattern.npos) return std::nullopt;
    unsigned precision = letter == 'D' ? 1 : 2;
    // Leaves the default precision alone when no digits follow: "N" becomes "#,0.00" and "P0"
    // becomes "#,0.%", whose point is not shown.
    std::from_chars(pattern.data() + 1, pattern.data() + pattern.size(), precision);
    const std::string zeros(precision, '0');
    switch (letter) {
    case 'D': return "#" + zeros;
    case 'F': return "0." + zeros;
    case 'N': return "#,0." + zeros;
    case 'P': return "#,0." + zeros + "%";
    default: throw FormatError("Unknown number format \"" + std::string(pattern) + "\"");
    }
}

std::string WritePattern(const Decimal& number, std::string_view pattern) {
    const std::optional<std::string> standard = ExpandStandard(pattern);
    return WriteCustom(number, standard ? *standard : pattern);
}

std::string WriteDefault(const Decimal& number) {
    // 1e15 has point 16 and becomes 1E+15; 0.0001 has point -3 and is still written out.
    if (number.point > 15 || number.point < -3) return WriteCustom(number, "0.################E+00");
    const std::string fraction = number.Fraction(0);
    return (number.negative ? "-" : "") + number.Whole(1) + (fraction.empty() ? "" : ".") + fraction;
}

template <std::floating_point T>
std::string WriteFloating(T value, std::string_view pattern, int reliableDigits) {
    // These have no digits or exponent for DecimalOf to read, so they leave early and ignore the
    // pattern.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    Decimal number = DecimalOf(value);
    // Digits beyond these are the noise of binary arithmetic: 1.1f - 1 should read 0.1.
    number.KeepDigits(std::max(reliableDigits, number.point));
    return pattern.empty() ? WriteDefault(number) : WritePattern(number, pattern);
}

} // namespace

std::string FormatNumber(std::int64_t value, std::string_view pattern) {
    return pattern.empty() ? std::to_string(value) : WritePattern(DecimalOf(value), pattern);
}

std::string FormatNumber(float value, std::string_view pattern) { return WriteFloating(value, pattern, 7); }
// With 15 digits 0.1 + 0.2 reads 0.3, though the nearest double has a 4 in its 17th decimal.
std::string FormatNumber(double value, std::string_view pattern) { return WriteFloating(value, pattern, 15); }
