/*
 * Fills typed C++ values from parsed content nodes, guided by the TypeInfo of the destination.
 * ReadValue picks a reader by kind, and records, lists and inline objects call back into it for
 * their parts, so reading follows the nesting of the data. A mistake is reported at its node and
 * reading goes on with the next entry, so one pass can show several. A type's own validation is
 * put off through CheckLater, while its afterDeserialize runs as soon as the record is read.
 */
#include <charconv>

#include "engine/assets/Resources.h"
#include "engine/assets/Theme.h"
#include "engine/assets/loading/ContentLoader.h"

namespace {

using Kind = TypeInfo::Kind;

// std::from_chars accepts no leading plus, so that is removed first. The whole text has to be used
// up: `12` parses, but `12px`, an empty text and a number out of range give nothing.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// `~`, or a tag with nothing after it.
bool IsBlank(const DataNode& node) { return node.IsNull() || (node.IsScalar() && node.text.empty()); }

// Decides whether a required field counts as missing. Besides null, only an empty list or text
// does; a written 0 or false is a value.
bool IsLeftEmpty(const DataNode* node, const TypeInfo& type) {
    if (!node || node->IsNull()) return true;
    return type.kind == Kind::List ? node->children.empty() : type.kind == Kind::String && node->text.empty();
}

bool IsVector(const TypeInfo& type) {
    return *type.id == typeid(Vec2) || *type.id == typeid(Vec3) || *type.id == typeid(Vec4);
}

std::vector<std::string> FieldNames(const TypeInfo& type) {
    std::vector<std::string> names;
    names.reserve(type.fields.size());
    for (const FieldInfo& field : type.fields) names.emplace_back(field.name);
    return names;
}

} // namespace

void ContentLoader::Report(const DataNode& node, std::string whatIsWrong) {
    mistakes.Report(node.location, std::move(whatIsWrong));
}

void ContentLoader::ReportWrongType(const DataNode& node, std::string_view wanted) {
    const std::string found = node.IsScalar() ? '"' + node.text + '"'
                              : node.IsList() ? "a list"
                              : node.IsMap()  ? "a map"
                                              : "nothing";
    // Reads like: Volume must be a number, not "loud".
    Report(node, Format("{0} must be {1}, not {2}", node.key.empty() ? "this" : node.key, wanted, found));
}

// The check runs after this call has returned, so whatever it captures must still be alive by
// then.
void ContentLoader::CheckLater(const DataNode& node, std::function<void(ContentProblems&)> check) {
    laterChecks.emplace_back(node.location, std::move(check));
}

template <class Number>
void ContentLoader::ReadNumber(const DataNode& node, void* value, std::string_view wanted) {
    if (const std::optional<Number> number = Parse<Number>(node.text)) *static_cast<Number*>(value) = *number;
    else ReportWrongType(node, wanted);
}

// `value` must point to an object of exactly the type that `type` describes, because the cases
// cast it unchecked.
void ContentLoader::ReadValue(const DataNode& node, const TypeInfo& type, void* value) {
    switch (type.kind) {
    case Kind::Bool: return ReadBool(node, *static_cast<bool*>(value));
    case Kind::Int: return ReadNumber<int>(node, value, "a whole number");
    case Kind::Int64: return ReadNumber<std::int64_t>(node, value, "a whole number");
    case Kind::Float: return ReadNumber<float>(node, value, "a number");
    case Kind::Double: return ReadNumber<double>(node, value, "a number");
    case Kind::String:
        // Only lists and maps are refused, so an unquoted 12 or true is stored as the text it was
        // written as.
        if (node.IsList() || node.IsMap()) return ReportWrongType(node, "a text");
        *static_cast<std::string*>(value) = node.text;
        return;
    // The enum is written through an int pointer, so its underlying type has to be int.
    case Kind::Enum: return ReadEnum(node, type, *static_cast<int*>(value));
    case Kind::Record: return ReadRecord(node, type, value);
    case Kind::List: return ReadList(node, type, value);
    case Kind::Reference: return ReadReference(node, type, value);
    case Kind::Inline: return ReadInline(node, type, value);
    case Kind::DesignerEvent: return ReadDesignerEvent(node, type, *static_cast<BoundCalls*>(value));
    }
}

void ContentLoader::ReadBool(const DataNode& node, bool& value) {
    if (node.text == "true" || node.text == "false") value = node.text == "true";
    else ReportWrongType(node, "true or false");
}

// Takes an enumerator by name or by number: with Left = 2, both `Left` and `2` store 2. A type
// without listed enumerators takes any whole number.
void ContentLoader::ReadEnum(const DataNode& node, const TypeInfo& type, int& value) {
    if (type.enumerators.empty()) return ReadNumber<int>(node, &value, "a whole number");
    std::vector<std::string> names;
    for (const auto& [name, number] : type.enumerators) {
        // Text that is no number parses to an empty optional, which equals no enumerator.
        if (name == node.text || Parse<int>(node.text) == number) {
            value = number;
            return;
        }
        names.emplace_back(name);
    }
    mistakes.ReportUnknown(node.location, type.name, node.text, std::move(names));
}

// Reads a name and, after the first blank, an optional opacity that scales the colour's own alpha:
// `Red 0.5` on an alpha of 0.8 gives 0.4. The colour stays as it was when either part fails.
void ContentLoader::ReadColor(const DataNode& node, Color& color) {
    const std::size_t blank = node.text.find(' ');
    const std::string name = node.text.substr(0, blank);
    const std::optional<float> opacity = blank == std::string::npos ? 1.0f : Parse<float>(node.text.substr(blank + 1));
    if (!opacity) return ReportWrongType(node, "a colour and an opacity");
    if (const std::optional<Color> found = Theme::FindColor(name)) {
        color = found->WithAlpha(found->a * *opacity);
        return;
    }
    std::vector<std::string> names;
    for (const Ref<Theme>& theme : Resources::All<Theme>())
        for (const auto& entry : theme->Colors) names.push_back(entry.Key);
    mistakes.ReportUnknown(node.location, "colour", name, std::move(names));
}

void ContentLoader::ReadRecord(const DataNode& node, const TypeInfo& type, void* record) {
    // When readContent returns true it has dealt with the node itself, and only the search for
    // repeated keys is left. Otherwise the shape of the node decides. A null colour gets its own
    // report because ReadFields would accept it as a blank map and say nothing.
    if (type.readContent && type.readContent(record, node, *this)) mistakes.ReportRepeatedKeys(node);
    else if (*type.id == typeid(Color) && node.IsScalar()) ReadColor(node, *static_cast<Color*>(record));
    else if (*type.id == typeid(Color) && node.IsNull()) ReportWrongType(node, "a colour (a code needs quotes)");
    else if (node.IsList() ? type.positional : node.IsScalar() && IsVector(type)) ReadPositional(node, type, record);
    else ReadFields(node, type, record);

    // afterDeserialize runs even when a mistake was reported above. The queued check keeps the
    // record's address, so the record must not move before the checks have run.
    if (type.afterDeserialize) type.afterDeserialize(record);
    if (type.validate)
        CheckLater(node, [&type, record](ContentProblems& problems) { type.validate(record, problems); });
}

// Assigns list entries to fields in their declared order; fields beyond a short list keep their
// values. A single scalar goes to every field, so `2` makes a Vec3 of 2, 2, 2.
void ContentLoader::ReadPositional(const DataNode& node, const TypeInfo& type, void* record) {
    if (node.children.size() > type.fields.size())
        return ReportWrongType(node, '[' + Join(", ", FieldNames(type)) + "] at most");
    // Channels that a short list leaves out come from black, not from the colour that was there
    // before.
    if (*type.id == typeid(Color)) *static_cast<Color*>(record) = Color::Black();
    const std::size_t count = node.IsScalar() ? type.fields.size() : node.children.size();
    for (std::size_t i = 0; i < count; ++i)
        ReadValue(node.IsScalar() ? node : node.children[i], type.fields[i].type(), type.fields[i].In(record));
}

void ContentLoader::ReadFields(const DataNode& node, const TypeInfo& type, void* record) {
    // A blank node passes as a map without entries: the fields keep their values, but missing
    // required ones are still reported below.
    if (!node.IsMap() && !IsBlank(node)) return ReportWrongType(node, "a map of the fields of " + type.name);
    // Catches repeated keys. The first entry is kept, and later ones are reported without being
    // read.
    std::vector<const FieldInfo*> seen;
    for (const DataNode& entry : node.children) {
        const FieldInfo* field = type.FindField(entry.key);
        if (!field) mistakes.ReportUnknown(entry.location, "field of " + type.name, entry.key, FieldNames(type));
        else if (std::ranges::find(seen, field) != seen.end())
            Report(entry, Format("\"{0}\" is written twice", entry.key));
        else ReadValue(entry, field->type(), field->In(record));
        seen.push_back(field);
    }
    // Looks at what is written, not at the value in the record, so a default set in C++ does not
    // satisfy a required field.
    for (const FieldInfo& field : type.fields)
        if (field.required && IsLeftEmpty(node.Find(field.name), field.type()))
            Report(node, Format("{0} needs its {1}", type.name, field.name));
}

void ContentLoader::ReadList(const DataNode& node, const TypeInfo& type, void* list) {
    if (!node.IsList() && !node.IsNull()) return ReportWrongType(node, "a list");
    // Going through 0 drops the old elements, so entries start fresh instead of being read over
    // earlier values. A null node thus empties the list.
    type.resize(list, 0);
    // The full size is set before any entry is read, since growing the list later could move
    // elements whose addresses queued checks hold.
    type.resize(list, node.children.size());
    const TypeInfo& element = type.element();
    for (std::size_t i = 0; i < node.children.size(); ++i) {
        const DataNode& entry = node.children[i];
        // A field may be left without a kind, but whoever walks a list calls every entry.
        if (element.kind == Kind::Inline && entry.IsNull()) ReportWrongType(entry, "a kind of " + element.name);
        else ReadValue(entry, element, type.at(list, i));
    }
}

void ContentLoader::ReadInline(const DataNode& node, const TypeInfo& type, void* field) {
    // Puts a new object of that kind into the field; false when the kind cannot be created or the
    // field does not take it.
    const auto tryKind = [&](const TypeInfo* kind) {
        return kind->createPolymorphic && type.setInline(field, kind->createPolymorphic());
    };
    type.setInline(field, nullptr);
    if (node.IsNull()) return;
    if (node.tag.empty()) return ReportWrongType(node, "a kind of " + type.name + ", written as !Kind {...}");

    // Several types may share a tag, and the first one the field takes is used. The dynamic_cast
    // to void* gives the start of the whole object, which can differ from the address of its base
    // and is what ReadRecord needs for a record of this kind.
    for (const TypeInfo* kind : TypeRegistry::Instance().Find(node.tag))
        if (tryKind(kind)) return ReadRecord(node, *kind, dynamic_cast<void*>(type.getInline(field)));

    // The choices are found by really creating each kind and trying it in the field, so their
    // constructors run. The field is cleared afterwards, or the last kind that fitted would stay
    // in it.
    std::vector<std::string> choices;
    for (const auto& [name, kind] : TypeRegistry::Instance().All())
        if (tryKind(kind)) choices.push_back(name);
    type.setInline(field, nullptr);
    mistakes.ReportUnknown(node.location, "kind of " + type.name, node.tag, std::move(choices));
}
