#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/serialization/Schema.h"

/// A reference to an entry of the string tables. Content writes just the key.
class LocalizedString {
public:
    LocalizedString() = default;
    explicit LocalizedString(std::string entry) : key(std::move(entry)) {}
    /// Keys are unique over all tables; naming one only insists that the entry is there.
    LocalizedString(std::string tableName, std::string entry) : table(std::move(tableName)), key(std::move(entry)) {}

    static void Describe(Schema<LocalizedString>& type);
    bool ReadContent(const DataNode& node, ContentReader& reader);

    /// True when it names no entry.
    bool IsEmpty() const { return key.empty(); }
    const std::string& Key() const { return key; }

    /// The entry with its placeholders filled; empty when this is. An argument is a number, a text, an object (`*this`,
    /// a pointer or a `Ref`), any other described value, or an `AnyValue`. Never throws: a fault is logged.
    template <class... Args>
    std::string Text(const Args&... arguments) const {
        const std::array<AnyValue, sizeof...(Args)> values{Argument(arguments)...};
        return TextWith(values);
    }
    std::string TextWith(std::span<const AnyValue> arguments) const;
    std::string ToString() const { return Text(); }

private:
    template <class T>
    static AnyValue Argument(const T& value) {
        if constexpr (std::is_same_v<T, AnyValue>) return value;
        else if constexpr (std::is_convertible_v<const T&, std::string_view>) return Boxed(std::string(value));
        else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) return Boxed<std::int64_t>(value);
        else if constexpr (std::is_pointer_v<T>) return AnyValue::Of(value);
        else if constexpr (requires { value.PeekObject(); }) return AnyValue::Of(value.PeekObject());
        else return ViewOf(value);
    }

    template <class T>
    static AnyValue Boxed(T value) {
        auto box = std::make_shared<T>(std::move(value));
        return {&TypeOf<T>(), box.get(), box};
    }

    std::string table;
    std::string key;
    /// The asset that holds this field, whose members placeholders can always read.
    Ref<Object> owner;
};
