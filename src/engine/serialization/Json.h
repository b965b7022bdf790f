#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/serialization/Schema.h"

/// Text that is cut off, of the wrong shape, or nested absurdly deep.
class JsonError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Described records as compact JSON, with keys in declaration order. Floats always carry a fraction ("0.0"), and
/// those that are not finite are written as the strings "Infinity", "-Infinity" and "NaN". A reference to an asset is
/// written as {"asset":"Name"}, which survives a restart; one that cannot be found again reads as empty.
namespace Json {

std::string Write(const TypeInfo& type, const void* value);
/// A missing key, or a null, leaves its field as it is, unless the field is required; an unknown key is ignored.
/// Throws `JsonError`.
void Read(std::string_view text, const TypeInfo& type, void* value);
/// As `Read`, for a file the game wrote: a number that no int can hold, or no number, where an int goes is an error.
void ReadSaved(std::string_view text, const TypeInfo& type, void* value);

/// Whether the text is JSON at all, of whatever shape.
bool IsWellFormed(std::string_view text);
/// Whether a null stands anywhere in text that reads as JSON. `Write` never puts one there.
bool HoldsNull(std::string_view text);
/// Whether the text is an object with at least one key that names a field of the type.
bool NamesAnyField(std::string_view text, const TypeInfo& type);

template <class T>
std::string ToText(const T& record) {
    return Write(TypeOf<T>(), &record);
}

template <class T>
T FromText(std::string_view text) {
    T record{};
    Read(text, TypeOf<T>(), &record);
    return record;
}

template <class T>
T FromSavedText(std::string_view text) {
    T record{};
    ReadSaved(text, TypeOf<T>(), &record);
    return record;
}

} // namespace Json
