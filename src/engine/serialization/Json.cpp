/*
 * Converts values to and from JSON by walking their TypeInfo. Write builds an ordered document
 * through WriteValue and WriteRecord, which call each other for nested data, and dumps it as text.
 * Read measures the nesting of the raw text, parses it, then lets ReadValue fill the value in
 * place, turning the library's exceptions into JsonError. ReadSaved is Read with a per-thread flag
 * that makes ReadInt strict. The remaining functions answer questions about a text without filling
 * anything.
 */
#include "engine/serialization/Json.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"

namespace Json {
namespace {

using Kind = TypeInfo::Kind;
using Output = nlohmann::ordered_json;
using Input = nlohmann::json;

// Depth 64 still passes; the 65th open bracket is refused.
constexpr int DeepestNesting = 64;

Output WriteNumber(std::floating_point auto value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // By way of its shortest text, so that the float 0.1 is not written as 0.10000000149011612.
    std::array<char, 32> text{};
    double shortest = 0;
    std::from_chars(text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr, shortest);
    // The short double is used only if it converts back to the same value; otherwise the plain
    // widening keeps the number exact.
    return static_cast<decltype(value)>(shortest) == value ? shortest : static_cast<double>(value);
}

Output WriteValue(const TypeInfo& type, void* value);

Output WriteRecord(const TypeInfo& type, void* record) {
    // The hook may change the fields about to be written, so it has to run before the loop, and
    // the record cannot be const.
    if (type.beforeSerialize) type.beforeSerialize(record);
    Output object = Output::object();
    for (const FieldInfo& field : type.fields)
        object[std::string(field.name)] = WriteValue(field.type(), field.In(record));
    return object;
}

Output WriteValue(const TypeInfo& type, void* value) {
    switch (type.kind) {
    case Kind::Bool: return *static_cast<bool*>(value);
    case Kind::Int:
    case Kind::Enum: return *static_cast<int*>(value);
    case Kind::Int64: return *static_cast<std::int64_t*>(value);
    case Kind::Float: return WriteNumber(*static_cast<float*>(value));
    case Kind::Double: return WriteNumber(*static_cast<double*>(value));
    case Kind::String: return *static_cast<std::string*>(value);
    case Kind::Record: return WriteRecord(type, value);
    case Kind::List: {
        Output array = Output::array();
        for (std::size_t i = 0; i < type.size(value); ++i)
            array.push_back(WriteValue(type.element(), type.at(value, i)));
        return array;
    }
    case Kind::Reference: {
        const Object* target = type.getObject(value);
        return {{"asset", target ? target->ObjectName() : ""}};
    }
    case Kind::Inline:
        if (const AnyValue kind = AnyValue::Of(type.getInline(value)))
            return {{"kind", kind.type->name}, {"fields", WriteRecord(*kind.type, kind.data)}};
        break;
    case Kind::DesignerEvent: break;
    }
    // Designer events, and inline values for which no type is found, become an empty object rather
    // than a null.
    return Output::object();
}

void Expect(bool isRightShape, const Input& json, std::string_view wanted) {
    if (!isRightShape) throw JsonError("Expected " + std::string(wanted) + " in JSON, but found " + json.type_name());
}

double ReadNumber(const Input& json) {
    if (json == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (json == "Infinity") return std::numeric_limits<double>::infinity();
    if (json == "-Infinity") return -std::numeric_limits<double>::infinity();
    Expect(json.is_number(), json, "a number");
    return json.get<double>();
}

/// Set while a save is read, in which every int was written as one.
thread_local bool wholeInts = false;

// Any number text of an int reads, 3.0 as well as 3, and beyond the ints it saturates; but in a save, a number that no
// int can hold was never written for one.
int ReadInt(const Input& json) {
    const double number = ReadNumber(json);
    using Limits = std::numeric_limits<int>;
    // The bounds lie one beyond each end and are exclusive, so 2147483647.5 passes while
    // 2147483648 throws. NaN fails both comparisons and, through the negation, throws as well.
    if (wholeInts && !(number > Limits::min() - 1.0 && number < Limits::max() + 1.0))
        throw JsonError("Expected an int in JSON, but found " + json.dump());
    return ToInt(number);
}

std::int64_t ReadInt64(const Input& json) {
    // The double only picks the path: 9007199254740993 would round to 9007199254740992 in it, so
    // integers are taken from the JSON directly. 9223372036854775807 rounds up to 0x1p63 and
    // therefore goes through ToInt, as fractions do.
    const double rough = ReadNumber(json);
    return json.is_number_integer() && std::abs(rough) < 0x1p63 ? json.get<std::int64_t>() : ToInt<std::int64_t>(rough);
}

std::string TextAt(const Input& object, const char* key) {
    // On JSON that is not an object, find returns end(), so a wrong shape gives empty text here
    // instead of an exception.
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

void ReadValue(const Input& json, const TypeInfo& type, void* value);

void ReadRecord(const Input& json, const TypeInfo& type, void* record) {
    Expect(json.is_object(), json, "an object");
    for (const FieldInfo& field : type.fields) {
        auto found = json.find(field.name);
        if (found == json.end() && !field.formerName.empty()) found = json.find(field.formerName);
        // A null counts as absent. The former name is tried only when the current one has no key
        // at all, so a null under the current name does not fall back to it.
        const bool absent = found == json.end() || found->is_null();
        if (!absent) ReadValue(*found, field.type(), field.In(record));
        else if (field.required) throw JsonError("The key " + std::string(field.name) + " is missing");
    }
    if (type.afterDeserialize) type.afterDeserialize(record);
}

void ReadReference(const Input& json, const TypeInfo& type, void* field) {
    // Cleared first, so that a reference without a match ends up empty instead of keeping its old
    // target. Several assets can share a name; setObject returns true only if the field now holds
    // the candidate, so the first one of a fitting type wins.
    type.setObject(field, nullptr);
    for (const Ref<Object>& candidate : Resources::Named(TextAt(json, "asset")))
        if (type.setObject(field, candidate.Get())) return;
}

void ReadInline(const Input& json, const TypeInfo& type, void* field) {
    type.setInline(field, nullptr);
    // Kinds of unrelated families can share a name, so each is tried until one can be created and
    // fits the field's type. Without "fields" an empty object is read, which still checks required
    // fields and runs the hook. An unknown kind leaves the field empty.
    for (const TypeInfo* kind : TypeRegistry::Instance().Find(TextAt(json, "kind")))
        if (kind->createPolymorphic && type.setInline(field, kind->createPolymorphic()))
            return ReadRecord(json.value("fields", Input::object()), *kind, dynamic_cast<void*>(type.getInline(field)));
}

void ReadValue(const Input& json, const TypeInfo& type, void* value) {
    switch (type.kind) {
    case Kind::Bool:
        Expect(json.is_boolean(), json, "true or false");
        *static_cast<bool*>(value) = json.get<bool>();
        break;
    case Kind::Int:
    case Kind::Enum: *static_cast<int*>(value) = ReadInt(json); break;
    case Kind::Int64: *static_cast<std::int64_t*>(value) = ReadInt64(json); break;
    case Kind::Float: *static_cast<float*>(value) = static_cast<float>(ReadNumber(json)); break;
    case Kind::Double: *static_cast<double*>(value) = ReadNumber(json); break;
    case Kind::String:
        Expect(json.is_string(), json, "a string");
        *static_cast<std::string*>(value) = json.get<std::string>();
        break;
    case Kind::Record: ReadRecord(json, type, value); break;
    case Kind::List:
        Expect(json.is_array(), json, "an array");
        // Emptying the list first makes every element a fresh default. Otherwise a record whose
        // JSON lacks a key would keep that field from the element that stood there before.
        type.resize(value, 0);
        type.resize(value, json.size());
        for (std::size_t i = 0; i < json.size(); ++i) ReadValue(json[i], type.element(), type.at(value, i));
        break;
    case Kind::Reference: ReadReference(json, type, value); break;
    case Kind::Inline: ReadInline(json, type, value); break;
    case Kind::DesignerEvent: break;
    }
}

/// Measured on the text, before anything recursive has seen it.
bool NestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= DeepestNesting; ++i) {
        const char c = text[i];
        // Brackets count only outside strings. Within one, a backslash also skips the character
        // after it, so an escaped quote does not end the string.
        if (c == '"') inString = !inString;
        else if (inString) i += c == '\\' ? 1 : 0;
        else depth += int{c == '[' || c == '{'} - int{c == ']' || c == '}'};
    }
    return depth > DeepestNesting;
}

} // namespace

std::string Write(const TypeInfo& type, const void* value) {
    // The const_cast is needed because beforeSerialize hooks may modify the value. Invalid UTF-8
    // in a string is replaced in the output, where the library would otherwise throw.
    return WriteValue(type, const_cast<void*>(value)).dump(-1, ' ', false, Output::error_handler_t::replace);
}

// Fields are written as they are read, so an error partway leaves the earlier ones already
// changed.
void Read(std::string_view text, const TypeInfo& type, void* value) {
    if (NestsTooDeeply(text)) throw JsonError("JSON is nested too deeply");
    try {
        ReadValue(Input::parse(text), type, value);
    } catch (const Input::exception& error) {
        throw JsonError(error.what());
    }
}

void ReadSaved(std::string_view text, const TypeInfo& type, void* value) {
    struct Whole {
        Whole() { wholeInts = true; }
        // Clears the flag when Read throws, too, so that later plain reads on this thread are
        // lenient again.
        ~Whole() { wholeInts = false; }
        Whole(const Whole&) = delete;
        Whole& operator=(const Whole&) = delete;
    } whole;
    Read(text, type, value);
}

bool IsWellFormed(std::string_view text) { return !NestsTooDeeply(text) && Input::accept(text); }

bool NamesAnyField(std::string_view text, const TypeInfo& type) {
    if (NestsTooDeeply(text)) return false;
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // object and so gives false. Only current field names count below, not former ones.
    const Input value = Input::parse(text, nullptr, false);
    if (!value.is_object()) return false;
    return std::ranges::any_of(type.fields,
                               [&](const FieldInfo& field) { return value.contains(std::string(field.name)); });
}

// Outside its strings, JSON holds the letter n only in a null.
bool HoldsNull(std::string_view text) {
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The n in {"name":1} stands inside quotes and is passed over, while the one in [null] is
        // found.
        if (c == '"') inString = !inString;
        else if (inString) i += c == '\\' ? 1 : 0;
        else if (c == 'n') return true;
    }
    return false;
}

} // namespace Json
