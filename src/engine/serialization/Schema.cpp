/*
 * Holds the parts of the schema system that need no template: merging a base's members into a
 * derived description, describing vectors and colours, and the registry. The registry keeps
 * pointers to the TypeInfo objects, which must therefore outlive it, and indexes them by type id
 * and by name, next to a list in order of registration.
 */
#include "engine/serialization/Schema.h"

#include <map>
#include <typeindex>
#include <unordered_map>

namespace {

template <class Member>
void Append(std::vector<Member>& to, const std::vector<Member>& from, std::ptrdiff_t offset) {
    // Base offsets count from the base's start: a field at 8 in a base that lies at 16 gets 24.
    for (const Member& member : from) to.emplace_back(member).offset += offset;
}

template <class Vector>
void DescribeVector(Schema<Vector>& type) {
    type.Positional();
    type.Field("x", &Vector::x);
    type.Field("y", &Vector::y);
    if constexpr (Vector::length() > 2) type.Field("z", &Vector::z);
    if constexpr (Vector::length() > 3) type.Field("w", &Vector::w);
}

} // namespace

void Inherit(TypeInfo& derived, const TypeInfo& base, std::ptrdiff_t offset) {
    Append(derived.fields, base.fields, offset);
    Append(derived.properties, base.properties, offset);
    // In front, whenever they come: of two operations with one name, the later one is bound.
    const std::ptrdiff_t own = std::ssize(derived.operations);
    Append(derived.operations, base.operations, offset);
    // With own operations A, B and base operations C, D, the list goes from A, B, C, D to C, D, A,
    // B.
    std::ranges::rotate(derived.operations, derived.operations.begin() + own);
    // This overwrites the flag, so Positional has to be called after Base to have an effect.
    derived.positional = base.positional;
}

void Describe(Schema<Vec2>& type) { DescribeVector(type); }
void Describe(Schema<Vec3>& type) { DescribeVector(type); }
void Describe(Schema<Vec4>& type) { DescribeVector(type); }

void Describe(Schema<Color>& type) {
    type.Positional();
    type.Field("r", &Color::r);
    type.Field("g", &Color::g);
    type.Field("b", &Color::b);
    type.Field("a", &Color::a);
}

// The two ids differ for wrappers: a Ref<T> is identified as itself but carries the name of T.
TypeInfo SchemaDetail::Named(Kind kind, const std::type_info& id, const std::type_info& namedAfter) {
    return {.kind = kind, .id = &id, .fullName = FullTypeName(namedAfter), .name = ShortTypeName(namedAfter)};
}

struct TypeRegistry::Tables {
    std::vector<std::pair<std::string, const TypeInfo*>> all;
    std::unordered_map<std::type_index, const TypeInfo*> byId;
    std::map<std::string, std::vector<const TypeInfo*>, std::less<>> byName;
};

TypeRegistry::TypeRegistry() : tables(std::make_unique<Tables>()) {}

TypeRegistry::~TypeRegistry() = default;

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Insert(const TypeInfo& type, std::string name) {
    std::vector<const TypeInfo*>& named = tables->byName[name];
    // Registering a type again under the same name does nothing. Under a second name it is listed
    // once more, while byId keeps its first entry.
    if (std::ranges::find(named, &type) != named.end()) return;
    named.push_back(&type);
    tables->byId.emplace(*type.id, &type);
    tables->all.emplace_back(std::move(name), &type);
}

const TypeInfo* TypeRegistry::Find(const std::type_info& id) const {
    const auto found = tables->byId.find(id);
    return found == tables->byId.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> TypeRegistry::Find(std::string_view name) const {
    const auto found = tables->byName.find(name);
    return found == tables->byName.end() ? std::vector<const TypeInfo*>() : found->second;
}

const std::vector<std::pair<std::string, const TypeInfo*>>& TypeRegistry::All() const { return tables->all; }
