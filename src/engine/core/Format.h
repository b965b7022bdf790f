#pragma once

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/Object.h"

/// A format that is malformed or asks for an argument that is not there.
class FormatError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// One value on its way into a text. Numbers and times keep their precision; everything else is text already.
struct FormatArgument {
    using TimePoint = std::chrono::system_clock::time_point;

    std::variant<std::string, std::int64_t, float, double, TimePoint> Value;

    template <class T>
    FormatArgument(const T& value) : Value(Convert(value)) {}

private:
    template <class T>
    static auto Convert(const T& value) {
        if constexpr (std::is_same_v<T, bool>) return std::string(value ? "True" : "False");
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) return static_cast<std::int64_t>(value);
        else if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, TimePoint>) return value;
        else if constexpr (std::is_convertible_v<T, std::string_view>) return std::string(std::string_view(value));
        else if constexpr (requires { value.PeekObject(); }) return TextOf(value.PeekObject());
        else if constexpr (requires { value->ToString(); }) return TextOf(value ? std::to_address(value) : nullptr);
        else return std::string(value.ToString());
    }

    template <class T>
    static std::string TextOf(const T* object) {
        return object ? object->ToString() : std::string();
    }
};

/// A number in a standard ("N4", "P0", "F2") or custom ("#,0.###", "0.###E+0", "+#;-#;''") pattern. The empty pattern
/// gives the default text (4, 1.5, 0.1). The system's locale plays no part. A time is written in UTC, in the
/// round-trip form of ISO 8601 ("o").
std::string FormatValue(const FormatArgument& value, std::string_view pattern = {});

/// Fills "{index[,width][:pattern]}" placeholders; "{{" and "}}" are literal braces. Throws `FormatError`.
std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    const std::initializer_list<FormatArgument> list{FormatArgument(arguments)...};
    return FormatList(format, {list.begin(), list.size()});
}

/// The texts of a range's elements with a separator between them.
template <class Range>
std::string Join(std::string_view separator, Range&& range) {
    std::string text;
    bool first = true;
    for (const auto& element : range) {
        if (!std::exchange(first, false)) text += separator;
        text += FormatValue(element);
    }
    return text;
}
