#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/localization/TextTemplate.h"
#include "engine/serialization/TypeInfo.h"

/// Where selectors are looked up: in a value, then in those of the placeholders around it.
struct TextScope {
    AnyValue value;
    const TextScope* parent = nullptr;
    std::span<const AnyValue> arguments;

    /// Nothing when the selector does not resolve; an absent value when it ends at an empty reference.
    std::optional<AnyValue> Select(std::string_view selector) const;
    TextScope Inner(AnyValue inner) const { return {std::move(inner), this, arguments}; }
};

/// One placeholder, as a formatter sees it.
class FormattingInfo {
public:
    FormattingInfo(const TextPiece& placeholder, const TextScope& ownScope, std::string& text)
        : piece(placeholder), scope(ownScope), output(text) {}

    const AnyValue& CurrentValue() const { return scope.value; }
    const std::string& Options() const { return piece.options; }
    /// Empty when there is none.
    TextTemplate NestedFormat() const { return piece.nested; }

    /// The nested format, or a section of it, filled from the current value.
    std::string FormatWithValue(TextTemplate text) const;
    /// The same with the value of the enclosing scope as the one argument.
    std::string FormatWithParent(TextTemplate text) const;
    /// The nested format filled from the current value or, when there is none, the value's own text.
    std::string NestedOrValueText() const;

    void Write(std::string_view text) { output += text; }

private:
    const TextPiece& piece;
    const TextScope& scope;
    std::string& output;
};

/// An extension that placeholders call by name. The localisation settings list the ones in use.
class TextFormatter : public Polymorphic {
public:
    /// With the empty name among them, it is also offered the placeholders that name no formatter.
    virtual std::vector<std::string> Names() const = 0;
    /// Whether it handled the placeholder and wrote its output. May throw `FormatError`.
    virtual bool TryEvaluateFormat(FormattingInfo& info) const = 0;
};

/// The value as a `T`, or null when it is something else.
template <class T>
const T* ValueAs(const AnyValue& value) {
    return value && *value.type->id == typeid(T) ? static_cast<const T*>(value.data) : nullptr;
}

/// A value in words: a number in `pattern`, an enumerator or an asset by its name, a list with commas.
std::string ValueText(const AnyValue& value, std::string_view pattern = {});
