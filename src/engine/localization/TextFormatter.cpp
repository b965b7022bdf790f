/*
 * Resolves the selectors of placeholders and puts values into words. Select follows a dotted path
 * from a numbered argument or from the nearest scope that knows its first name. ValueText chooses
 * the wording by the kind of value and calls itself for list elements and names. The methods of
 * FormattingInfo lead a formatter back into Localization::Fill, which is how nested texts recurse.
 */
#include "engine/localization/TextFormatter.h"

#include <charconv>

#include "engine/core/Format.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizedString.h"

namespace {

using Kind = TypeInfo::Kind;

/// Takes the next name off a dotted path.
std::string_view TakeName(std::string_view& path) {
    // "Owner.Name" gives "Owner" and leaves "Name". Without a dot the whole path is taken, and the
    // minimum keeps the removal from running past its end.
    const std::string_view name = path.substr(0, path.find('.'));
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    return name;
}

AnyValue Followed(const AnyValue& value) { return value ? value.Dereferenced() : value; }

AnyValue MemberOf(const AnyValue& holder, std::string_view name) {
    const AnyValue value = Followed(holder);
    if (!value) return {};
    if (value.type->kind == Kind::List && name == "Count") {
        // The count is no member in memory, so it is boxed, and the returned value shares
        // ownership of the box.
        const auto count = std::make_shared<std::int64_t>(value.type->size(value.data));
        return {&TypeOf<std::int64_t>(), count.get(), count};
    }
    AnyValue member = value.Member(name);
    // A member may point into a boxed holder; sharing the holder's storage keeps that memory alive
    // after the holder is gone.
    if (!member.storage) member.storage = value.storage;
    return member;
}

std::string EnumeratorText(const AnyValue& value, std::string_view pattern) {
    const int number = *static_cast<const int*>(value.data);
    // A pattern asks for the number even where it has a name; a number that matches no enumerator
    // is written as a number too.
    for (const auto& [name, candidate] : value.type->enumerators)
        if (candidate == number && pattern.empty()) return std::string(name);
    return FormatValue(number, pattern);
}

std::string ListText(const AnyValue& list, std::string_view pattern) {
    std::vector<std::string> texts;
    texts.reserve(list.type->size(list.data));
    // The pattern applies to each element, not to the list as a whole.
    for (std::size_t i = 0; i < list.type->size(list.data); ++i)
        texts.push_back(ValueText({&list.type->element(), list.type->at(list.data, i)}, pattern));
    return Join(", ", texts);
}

// Tries a localized text first, then the first of the three members that holds a text, and falls
// back on the type's name. A member of another type is passed over.
std::string RecordText(const AnyValue& record) {
    if (const auto* localized = ValueAs<LocalizedString>(record)) return localized->Text();
    for (const std::string_view member : {"Name", "_name", "name"}) {
        const AnyValue name = record.Member(member);
        if (ValueAs<std::string>(name) || ValueAs<LocalizedString>(name)) return ValueText(name);
    }
    return record.type->name;
}

} // namespace

std::optional<AnyValue> TextScope::Select(std::string_view selector) const {
    if (selector.empty()) return value;
    const std::string_view first = TakeName(selector);
    AnyValue found;
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), index);
    // All of the first name must be digits to count as an argument: "0" does, while "2nd" is
    // looked up as a member.
    if (error == std::errc() && end == first.data() + first.size()) {
        if (index >= arguments.size()) return std::nullopt;
        found = arguments[index];
    } else {
        // Only the first name climbs to the enclosing scopes; the rest of the path must resolve
        // from what it found.
        for (const TextScope* scope = this; scope && !found; scope = scope->parent)
            found = MemberOf(scope->value, first);
        if (!found) return std::nullopt;
    }
    while (!selector.empty()) {
        found = MemberOf(found, TakeName(selector));
        if (!found) return std::nullopt;
    }
    // An empty reference at the end of the path gives an absent value, which is written as
    // nothing; in the middle it makes the selector fail.
    return Followed(found);
}

std::string FormattingInfo::FormatWithValue(TextTemplate text) const {
    return Service<Localization>().Fill(text, scope);
}

std::string FormattingInfo::FormatWithParent(TextTemplate text) const {
    // The scope must have a parent, as the one from FillPlaceholder does, because Inner sets it.
    const TextScope& outer = *scope.parent;
    // The caller's arguments are replaced, so {0} in this text means the outer value.
    return Service<Localization>().Fill(text, {outer.value, outer.parent, {&outer.value, 1}});
}

std::string FormattingInfo::NestedOrValueText() const {
    return piece.nested.empty() ? ValueText(scope.value) : FormatWithValue(piece.nested);
}

std::string ValueText(const AnyValue& held, std::string_view pattern) {
    const AnyValue value = Followed(held);
    if (!value) return {};
    switch (value.type->kind) {
    // The pattern has no effect on truth values or strings.
    case Kind::Bool: return FormatValue(*ValueAs<bool>(value));
    case Kind::Int: return FormatValue(*ValueAs<int>(value), pattern);
    case Kind::Int64: return FormatValue(*ValueAs<std::int64_t>(value), pattern);
    case Kind::Float: return FormatValue(*ValueAs<float>(value), pattern);
    case Kind::Double: return FormatValue(*ValueAs<double>(value), pattern);
    case Kind::String: return *ValueAs<std::string>(value);
    case Kind::Enum: return EnumeratorText(value, pattern);
    case Kind::List: return ListText(value, pattern);
    default: return RecordText(value);
    }
}
