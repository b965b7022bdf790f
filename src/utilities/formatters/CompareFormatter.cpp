#include "utilities/formatters/CompareFormatter.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <compare>
#include <iterator>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/WallClock.h"
#include "utilities/formatters/FormatterOptions.h"

using namespace Quorvel::Utilkit::FormatterOptions;

namespace {

/// Wide enough to tell any two 64-bit integers apart.
using Number = long double;

/// Takes a sign on either side, group separators, an exponent, a currency sign, and parentheses for a negative number.
std::optional<Number> ParseNumber(std::string_view text) {
    static const Regex ornaments(R"(\s*¤\s*|(?<=\d),)");
    static const Regex form(
        R"(^\s*(?|[+-]?\s*((?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?)|((?1))\s*[+-]|\(\s*((?1))\s*\))\s*$)");
    static const Regex negative(R"(^\s*[-(]|-\s*$)");
    const std::string plain = ornaments.Replace(text, "");
    const std::optional<std::string> digits = form.Find(plain, 1);
    Number number = 0;
    if (!digits || std::from_chars(digits->data(), digits->data() + digits->size(), number).ec != std::errc())
        return std::nullopt;
    return negative.IsMatch(plain) ? -number : number;
}

Number Group(const Regex& form, std::string_view text, unsigned group) {
    return ParseNumber(form.Find(text, group).value_or("0")).value_or(0);
}

/// "[-][days.]hours:minutes[:seconds]", in seconds.
std::optional<Number> ParseDuration(std::string_view text) {
    static const Regex form(R"(^\s*(-)?(?:(\d+)\.)?([01]?\d|2[0-3]):([0-5]?\d)(?::([0-5]?\d(?:\.\d+)?))?\s*$)");
    if (!form.IsMatch(text)) return std::nullopt;
    const Number minutes = (Group(form, text, 2) * 24 + Group(form, text, 3)) * 60 + Group(form, text, 4);
    return (minutes * 60 + Group(form, text, 5)) * (form.Find(text, 1) ? -1 : 1);
}

/// The pieces of a written date, in the order they came.
struct DateParts {
    struct Figure {
        int value;
        std::size_t digits;
    };

    std::vector<Figure> figures;
    std::optional<unsigned> month;
    std::optional<Number> timeOfDay;
    std::optional<bool> afternoon;
    /// How far ahead of universal time the written time is, in seconds.
    std::optional<Number> offset;
};

constexpr std::string_view MonthNames[] = {"january", "february", "march",     "april",   "may",      "june",
                                           "july",    "august",   "september", "october", "november", "december"};
constexpr std::string_view DayNames[] = {"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};

/// A whole name, or its first three letters.
bool Names(std::string_view word, std::string_view name) {
    return word == name || (word.size() == 3 && name.starts_with(word));
}

bool ReadWord(std::string_view word, DateParts& parts) {
    for (unsigned month = 0; month < std::size(MonthNames); ++month)
        if (Names(word, MonthNames[month])) {
            if (parts.month) return false;
            parts.month = month + 1;
            return true;
        }
    if (std::ranges::any_of(DayNames, [&](std::string_view day) { return Names(word, day); })) return true;
    if (word == "am" || word == "pm") {
        if (parts.afternoon) return false;
        parts.afternoon = word == "pm";
        return true;
    }
    return word == "t" || word == "z" || word == "gmt" || word == "utc";
}

/// "hours:minutes[:seconds[.fraction]]" from `at`, in seconds.
std::optional<Number> ReadTime(std::string_view text, std::size_t& at) {
    static const Regex form(R"(^(\d\d?):(\d\d)(?::(\d\d(?:\.\d+)?))?)");
    const std::optional<std::string> written = form.Find(text.substr(at));
    if (!written) return std::nullopt;
    at += written->size();
    const Number hours = Group(form, *written, 1), minutes = Group(form, *written, 2),
                 seconds = Group(form, *written, 3);
    if (hours > 23 || minutes > 59 || seconds >= 60) return std::nullopt;
    return (hours * 60 + minutes) * 60 + seconds;
}

/// "+hours[[:]minutes]" or "-hours[[:]minutes]" from `at`, in seconds.
std::optional<Number> ReadOffset(std::string_view text, std::size_t& at) {
    static const Regex form(R"(^([+-])(\d\d?)(?::?(\d\d))?)");
    const std::optional<std::string> written = form.Find(text.substr(at));
    if (!written) return std::nullopt;
    at += written->size();
    const Number hours = Group(form, *written, 2), minutes = Group(form, *written, 3);
    if (hours > 14 || minutes > 59) return std::nullopt;
    return (hours * 60 + minutes) * 60 * ((*written)[0] == '-' ? -1 : 1);
}

std::optional<DateParts> SplitDate(std::string_view text) {
    DateParts parts;
    std::optional<std::size_t> timeEnd;
    const auto isDigit = [&](std::size_t i) {
        return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
    };
    const auto isLetter = [&](std::size_t i) {
        return i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]));
    };
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (std::isspace(static_cast<unsigned char>(c)) || c == ',') ++at;
        else if ((c == '+' || c == '-') && !parts.offset && timeEnd &&
                 TrimBlanks(text.substr(*timeEnd, at - *timeEnd)).empty()) {
            // Right after the time of day, a sign begins its distance from universal time.
            parts.offset = ReadOffset(text, at);
            if (!parts.offset) return std::nullopt;
        } else if (c == '-' || c == '/' || c == '.') {
            // Only between the figures of a date, so that "-1:00" stays a duration.
            if (parts.figures.empty() || !isDigit(at + 1)) return std::nullopt;
            ++at;
        } else if (isDigit(at)) {
            std::size_t end = at;
            while (isDigit(end)) ++end;
            if (end < text.size() && text[end] == ':') {
                if (parts.timeOfDay) return std::nullopt;
                parts.timeOfDay = ReadTime(text, at);
                if (!parts.timeOfDay) return std::nullopt;
                timeEnd = at;
                continue;
            }
            if (end - at > 4) return std::nullopt;
            parts.figures.push_back({std::stoi(std::string(text.substr(at, end - at))), end - at});
            at = end;
        } else if (isLetter(at)) {
            std::size_t end = at;
            while (isLetter(end)) ++end;
            if (!ReadWord(ToLower(text.substr(at, end - at)), parts)) return std::nullopt;
            at = end;
        } else return std::nullopt;
    }
    return parts;
}

/// A year written with two figures falls between 1950 and 2049.
int FullYear(const DateParts::Figure& year) {
    if (year.digits > 2) return year.value;
    return year.value + (year.value < 50 ? 2000 : 1900);
}

/// Which figures are day, month and year: a named month takes the day and the year around it, and figures alone are
/// "year-month-day" when the year comes first and "month/day/year" otherwise.
std::optional<std::chrono::year_month_day> DateOf(const DateParts& parts, std::chrono::year_month_day today) {
    using namespace std::chrono;
    const auto& figures = parts.figures;
    const auto isYear = [](const DateParts::Figure& figure) { return figure.digits > 2 || figure.value > 31; };
    if (parts.month) {
        const month named{*parts.month};
        if (figures.size() == 1 && isYear(figures[0])) return year(FullYear(figures[0])) / named / 1;
        if (figures.size() == 1) return today.year() / named / figures[0].value;
        if (figures.size() != 2) return std::nullopt;
        const bool yearFirst = isYear(figures[0]) && !isYear(figures[1]);
        const auto& dayFigure = figures[yearFirst ? 1 : 0];
        return year(FullYear(figures[yearFirst ? 0 : 1])) / named / dayFigure.value;
    }
    const bool yearFirst = !figures.empty() && figures[0].digits > 2;
    switch (figures.size()) {
    case 0:
        if (!parts.timeOfDay) return std::nullopt;
        return today;
    case 2:
        if (yearFirst) return year(figures[0].value) / figures[1].value / 1;
        return today.year() / figures[0].value / figures[1].value;
    case 3:
        if (yearFirst) return year(figures[0].value) / figures[1].value / figures[2].value;
        return year(FullYear(figures[2])) / figures[0].value / figures[1].value;
    default: return std::nullopt;
    }
}

/// Seconds into the day, with "AM" and "PM" on a twelve-hour clock; "10 PM" is a time without minutes.
std::optional<Number> TimeOf(DateParts& parts) {
    if (!parts.afternoon) return parts.timeOfDay.value_or(0);
    if (!parts.timeOfDay) {
        if (parts.figures.empty()) return std::nullopt;
        parts.timeOfDay = Number(parts.figures.back().value) * 3600;
        parts.figures.pop_back();
    }
    const Number hours = std::floor(*parts.timeOfDay / 3600);
    if (hours > 12) return std::nullopt;
    return *parts.timeOfDay + ((*parts.afternoon ? 12 : 0) - (hours == 12 ? 12 : 0)) * Number(3600);
}

/// A date, a time of day or both, in seconds, read as loosely as the invariant culture reads them: "2024-03-05",
/// "3/5/2024 10:30 PM", "Tuesday, 5 March 2024", "Mar 5 2024 22:30", "2024-03-05T22:30+01:00". A time of day alone
/// falls on `today`, as does a date without its year in `today`'s year; one written with its distance from universal
/// time is taken back to universal time.
std::optional<Number> ParseDate(std::string_view text, std::chrono::year_month_day today) {
    std::optional<DateParts> parts = SplitDate(text);
    if (!parts) return std::nullopt;
    const std::optional<Number> time = TimeOf(*parts);
    const std::optional<std::chrono::year_month_day> date = DateOf(*parts, today);
    if (!time || !date || !date->ok()) return std::nullopt;
    return std::chrono::sys_days(*date).time_since_epoch().count() * Number(86400) + *time - parts->offset.value_or(0);
}

/// A number or an enumerator as the number that a text would show, so that 0.1f equals "0.1".
std::optional<Number> NumberOf(const AnyValue& value) {
    const std::string text = ValueText(value);
    if (!value || value.type->kind == TypeInfo::Kind::String) return ParseNumber(text);
    if (value.type->kind == TypeInfo::Kind::Enum) return *static_cast<const int*>(value.data);
    if (text == "Infinity" || text == "-Infinity")
        return std::numeric_limits<Number>::infinity() * (text[0] == '-' ? -1 : 1);
    return ParseNumber(text);
}

std::partial_ordering Compare(const AnyValue& left, const std::string& right) {
    if (!left) return std::partial_ordering::less;
    if (const auto a = NumberOf(left), b = ParseNumber(right); a && b) return *a <=> *b;
    const std::string text = ValueText(left);
    // Once for both sides, so that a comparison made at midnight does not put them on two days.
    const std::chrono::year_month_day today{std::chrono::floor<std::chrono::days>(WallClock::Current().Now())};
    if (const auto a = ParseDate(text, today), b = ParseDate(right, today); a && b) return *a <=> *b;
    if (const auto a = ParseDuration(text), b = ParseDuration(right); a && b) return *a <=> *b;
    return text <=> right;
}

bool Holds(const std::string& op, std::partial_ordering order) {
    if (op == "==" || op == "eq") return order == 0;
    if (op == "!=" || op == "ne") return order != 0;
    if (op == ">" || op == "gt") return order > 0;
    if (op == ">=" || op == "gte") return order >= 0;
    if (op == "<" || op == "lt") return order < 0;
    if (op == "<=" || op == "lte") return order <= 0;
    throw FormatError("Compare: unknown operator '" + op + "'.");
}

} // namespace

bool CompareFormatter::TryEvaluateFormat(FormattingInfo& info) const {
    const std::string op = ToLower(TrimBlanks(info.Options()));
    if (op.empty()) throw FormatError("Compare: missing operator in options.");
    const std::vector<TextTemplate> sections = SplitAtBars(info.NestedFormat());
    if (sections.empty()) throw FormatError("Compare: missing child format sections. Expected {RHS|then|else}.");

    const bool holds = Holds(op, Compare(info.CurrentValue(), info.FormatWithParent(sections[0])));
    const std::size_t chosen = holds ? 1 : 2;
    if (sections.size() == 1) info.Write(holds ? "1" : "0");
    else if (chosen < sections.size()) info.Write(info.FormatWithValue(sections[chosen]));
    return true;
}

AnyValue CompareFormatter::GetFormat(const TypeInfo&) const {
    throw std::logic_error("CompareFormatter::GetFormat is not implemented");
}
