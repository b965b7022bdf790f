#include "utilities/formatters/CompareFormatter.h"

#include <charconv>
#include <chrono>
#include <compare>

#include "engine/core/Format.h"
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

/// "year-month-day" or "month/day/year", with or without a time of day, in seconds.
std::optional<Number> ParseDate(std::string_view text) {
    static const Regex monthFirst(R"(^\s*(\d\d?)/(\d\d?)/(\d{4}))");
    static const Regex form(R"(^\s*(\d{4})[-/](\d\d?)[-/](\d\d?)(?:[T ]([\d:.]+)Z?)?\s*$)");
    const std::string written = monthFirst.Replace(text, "$3-$1-$2");
    if (!form.IsMatch(written)) return std::nullopt;
    const auto field = [&](unsigned group) { return std::stoi(*form.Find(written, group)); };
    const std::chrono::year_month_day date = std::chrono::year(field(1)) / field(2) / field(3);
    const std::optional<Number> time = ParseDuration(form.Find(written, 4).value_or("0:00"));
    if (!date.ok() || !time) return std::nullopt;
    return std::chrono::sys_days(date).time_since_epoch().count() * Number(86400) + *time;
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
    for (const auto parse : {ParseDate, ParseDuration})
        if (const auto a = parse(text), b = parse(right); a && b) return *a <=> *b;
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
