/*
 * Builds texts from a format and its arguments. FormatList copies plain text and hands what stands
 * between braces to Fill, which reads the index, width and pattern and gets the text from
 * FormatValue; that picks a Write overload by the type held. Whatever cannot be read ends in
 * Refuse, which throws.
 */
#include "engine/core/Format.h"

#include <charconv>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/NumberFormat.h"

namespace {

std::string Write(const std::string& text, std::string_view) { return text; }

std::string Write(FormatArgument::TimePoint time, std::string_view) {
    using namespace std::chrono;
    using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // Rounds down before 1970 too, so the time of day is never negative: one second before the
    // epoch is 23:59:59 on 1969-12-31.
    const auto midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(floor<Ticks>(time - midnight));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count(), clock.subseconds().count());
}

template <class Number>
std::string Write(Number number, std::string_view pattern) {
    return FormatNumber(number, pattern);
}

[[noreturn]] void Refuse(std::string_view format, std::string_view reason) {
    throw FormatError(fmt::format("The format \"{}\" {}", format, reason));
}

short ReadNumber(std::string_view text, std::string_view format) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    // A short bounds the width, since from_chars reports a number that does not fit as an error.
    short number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) Refuse(format, "has a malformed placeholder");
    return number;
}

std::string Fill(std::string_view placeholder, std::string_view format, std::span<const FormatArgument> arguments) {
    // The first colon ends the head, so the pattern may hold commas and colons of its own:
    // "0,8:#,0.0" splits into "0,8" and "#,0.0".
    const std::size_t colon = placeholder.find(':');
    const std::string_view head = placeholder.substr(0, colon);
    const std::size_t comma = head.find(',');
    const int index = ReadNumber(head.substr(0, comma), format);
    if (index < 0 || index >= std::ssize(arguments)) Refuse(format, "asks for an argument that is not there");

    std::string text = FormatValue(arguments[index], colon == head.npos ? "" : placeholder.substr(colon + 1));
    if (comma == head.npos) return text;
    const int width = ReadNumber(head.substr(comma + 1), format);
    // A negative width pads on the right, a positive one on the left; a longer text is not cut.
    return width < 0 ? fmt::format("{:<{}}", text, -width) : fmt::format("{:>{}}", text, width);
}

} // namespace

std::string FormatValue(const FormatArgument& value, std::string_view pattern) {
    return std::visit([&](const auto& held) { return Write(held, pattern); }, value.Value);
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        if (c != '{' && c != '}') {
            text += c;
        } else if (at + 1 < format.size() && format[at + 1] == c) {
            // Writes one brace of the pair and steps over the other.
            text += format[at++];
        } else {
            // The first closing brace ends the placeholder, so a pattern cannot contain one, even
            // in quotes.
            const std::size_t end = format.find('}', at);
            if (c == '}' || end == format.npos) Refuse(format, "has an unmatched brace");
            text += Fill(format.substr(at + 1, end - at - 1), format, arguments);
            at = end;
        }
    }
    return text;
}
