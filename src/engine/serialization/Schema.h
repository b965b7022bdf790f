#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/serialization/TypeInfo.h"

class Asset;
class Component;
class Entity;
template <class... Args>
class DesignerEvent;

template <class T>
const TypeInfo& TypeOf();

/// Lets a class list its authored fields and bindable operations, in `static void Describe(Schema<T>& type)`.
/// A class without a `Describe` of its own is described by its nearest base that has one. An enumeration is described
/// by a free `void Describe(Schema<E>& type)` beside it; without one, content writes its numbers.
///
/// A field is a bool, int, int64_t, float, double, string, enumeration, vector type, `Color`, `Ref`, `Inline`,
/// `DesignerEvent`, described record, or a `std::vector` of these.
///
/// These public members are called where a class has them:
///   `void Validate(ContentProblems&) const`       once all content is loaded
///   `void OnAfterDeserialize()`                   after it was read or cloned (what it refers to may not be read yet)
///   `void OnBeforeSerialize()`                    before it is written as JSON
///   `bool ReadContent(const DataNode&, ContentReader&)`   a shorthand in YAML; false falls back to the fields
template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& described) : info(described) {}

    /// Takes over the members of a base class. Comes first.
    template <class Parent>
    void Base() {
        static_assert(std::is_base_of_v<Parent, T>);
        char T::* start = std::bit_cast<char Parent::*>(std::ptrdiff_t{0});
        Inherit(info, TypeOf<Parent>(), std::bit_cast<std::ptrdiff_t>(start));
    }

    template <class Value, class Owner>
    FieldInfo& Field(std::string_view name, Value Owner::* member) {
        // A pointer to a data member is its offset in the Itanium ABI, which every platform we build for follows.
        Value T::* own = member;
        return info.fields.emplace_back(name, &TypeOf<Value>, std::bit_cast<std::ptrdiff_t>(own));
    }

    /// `getter` is a const method, or a function of `const T&`.
    template <class Getter>
    void Property(std::string_view name, Getter getter) {
        using Value = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        info.properties.emplace_back(name, 0, [getter](void* self) {
            auto value = std::make_shared<Value>(std::invoke(getter, *static_cast<const T*>(self)));
            return AnyValue{&TypeOf<Value>(), value.get(), value};
        });
    }

    template <class Result, class Owner, class... Parameter>
    void Operation(std::string_view name, Result (Owner::*method)(Parameter...)) {
        Bind<Parameter...>(name, method);
    }
    template <class Result, class Owner, class... Parameter>
    void Operation(std::string_view name, Result (Owner::*method)(Parameter...) const) {
        Bind<Parameter...>(name, method);
    }

    /// Lets content write the record as a list of its fields' values, in order.
    void Positional() { info.positional = true; }

    void Enumerator(std::string_view name, std::same_as<T> auto value) {
        info.enumerators.emplace_back(name, static_cast<int>(value));
    }

private:
    template <class Parameter>
    using Stored =
        std::conditional_t<std::is_same_v<Parameter, std::string_view>, std::string, std::remove_cvref_t<Parameter>>;

    template <class... Parameter, class Method>
    void Bind(std::string_view name, Method method) {
        static_assert(sizeof...(Parameter) <= 1, "A designer event passes one argument at most");
        TypeGetter parameter = nullptr;
        ((parameter = &TypeOf<Stored<Parameter>>), ...);
        info.operations.emplace_back(name, parameter, 0, [method](void* self, [[maybe_unused]] void* argument) {
            (static_cast<T*>(self)->*method)(*static_cast<Stored<Parameter>*>(argument)...);
        });
    }

    TypeInfo& info;
};

void Inherit(TypeInfo& derived, const TypeInfo& base, std::ptrdiff_t offset);

void Describe(Schema<Vec2>& type);
void Describe(Schema<Vec3>& type);
void Describe(Schema<Vec4>& type);
void Describe(Schema<Color>& type);

namespace SchemaDetail {

using Kind = TypeInfo::Kind;

TypeInfo Named(Kind kind, const std::type_info& id, const std::type_info& namedAfter);

template <class Described>
Described* DescribedBy(void (*)(Schema<Described>&));

template <class T>
void AddHooks(TypeInfo& info) {
    if constexpr (requires(T& t, const DataNode& node, ContentReader& reader) { t.ReadContent(node, reader); })
        info.readContent = [](void* self, const DataNode& node, ContentReader& reader) {
            return static_cast<T*>(self)->ReadContent(node, reader);
        };
    if constexpr (requires(T& t, ContentProblems& problems) { t.Validate(problems); })
        info.validate = [](void* self, ContentProblems& problems) { static_cast<T*>(self)->Validate(problems); };
    if constexpr (requires(T& t) { t.OnBeforeSerialize(); })
        info.beforeSerialize = [](void* self) { static_cast<T*>(self)->OnBeforeSerialize(); };
    if constexpr (requires(T& t) { t.OnAfterDeserialize(); })
        info.afterDeserialize = [](void* self) { static_cast<T*>(self)->OnAfterDeserialize(); };
}

template <class T>
TypeInfo Build(T*) {
    constexpr Kind kind = std::is_same_v<T, bool>           ? Kind::Bool
                          : std::is_same_v<T, int>          ? Kind::Int
                          : std::is_same_v<T, std::int64_t> ? Kind::Int64
                          : std::is_same_v<T, float>        ? Kind::Float
                          : std::is_same_v<T, double>       ? Kind::Double
                          : std::is_same_v<T, std::string>  ? Kind::String
                          : std::is_enum_v<T>               ? Kind::Enum
                                                            : Kind::Record;
    static_assert(kind != Kind::Enum || sizeof(T) == sizeof(int));
    TypeInfo info = Named(kind, typeid(T), typeid(T));
    Schema<T> schema(info);
    if constexpr (requires { T::Describe(schema); }) T::Describe(schema);
    else if constexpr (requires { DescribedBy(&T::Describe); })
        schema.template Base<std::remove_pointer_t<decltype(DescribedBy(&T::Describe))>>();
    else if constexpr (requires { Describe(schema); }) Describe(schema);
    else static_assert(kind != Kind::Record || std::is_polymorphic_v<T>, "This type needs a Describe");

    if constexpr (std::is_base_of_v<Component, T>)
        if (!info.FindField("Enabled")) schema.template Base<Component>();
    AddHooks<T>(info);
    if constexpr (std::is_default_constructible_v<T> && std::is_base_of_v<Object, T>)
        info.createObject = []() -> Pinned<Object> { return Ref<Object>(new T); };
    if constexpr (std::is_default_constructible_v<T> && std::is_base_of_v<Polymorphic, T>)
        info.createPolymorphic = [] { return std::shared_ptr<Polymorphic>(static_cast<Polymorphic*>(new T)); };
    return info;
}

template <class T>
TypeInfo Build(std::vector<T>*) {
    using List = std::vector<T>;
    TypeInfo info = Named(Kind::List, typeid(List), typeid(List));
    info.element = &TypeOf<T>;
    info.size = [](const void* list) { return static_cast<const List*>(list)->size(); };
    info.resize = [](void* list, std::size_t count) { static_cast<List*>(list)->resize(count); };
    info.at = [](void* list, std::size_t index) -> void* { return &(*static_cast<List*>(list))[index]; };
    return info;
}

template <class T>
TypeInfo Build(Ref<T>*) {
    using Target = TypeInfo::Target;
    TypeInfo info = Named(Kind::Reference, typeid(Ref<T>), typeid(T));
    info.target = std::is_convertible_v<T*, Asset*>                                    ? Target::Asset
                  : std::is_convertible_v<T*, Component*> || std::is_same_v<T, Entity> ? Target::SceneObject
                                                                                       : Target::Any;
    info.getObject = [](const void* field) { return static_cast<const Ref<T>*>(field)->PeekObject(); };
    info.setObject = [](void* field, Object* object) {
        return (*static_cast<Ref<T>*>(field) = Ref<Object>(object).As<T>()).PeekObject() == object;
    };
    return info;
}

template <class T>
TypeInfo Build(Inline<T>*) {
    TypeInfo info = Named(Kind::Inline, typeid(Inline<T>), typeid(T));
    info.getInline = [](const void* field) -> Polymorphic* { return static_cast<const Inline<T>*>(field)->get(); };
    info.setInline = [](void* field, const std::shared_ptr<Polymorphic>& object) {
        return (*static_cast<Inline<T>*>(field) = std::dynamic_pointer_cast<T>(object)) == object;
    };
    return info;
}

template <class... Args>
TypeInfo Build(DesignerEvent<Args...>*) {
    TypeInfo info = Named(Kind::DesignerEvent, typeid(DesignerEvent<Args...>), typeid(DesignerEvent<Args...>));
    info.element = std::array<TypeGetter, sizeof...(Args) + 1>{&TypeOf<std::remove_cvref_t<Args>>...}.front();
    return info;
}

} // namespace SchemaDetail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo type = [] {
        TypeInfo info = SchemaDetail::Build(static_cast<T*>(nullptr));
        if constexpr (!std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
            info.create = [] { return std::shared_ptr<void>(new T()); };
            info.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
        }
        return info;
    }();
    return type;
}

/// Borrows a value, for example as the argument of a localised text.
template <class T>
AnyValue ViewOf(const T& value) {
    if constexpr (std::is_base_of_v<Object, T> || std::is_base_of_v<Polymorphic, T>) return AnyValue::Of(&value);
    else return {&TypeOf<T>(), const_cast<T*>(&value), nullptr};
}

/// The kinds that content may name: components, assets and inline kinds. The list holds no state of a launch, so it is
/// filled once for the process, by each folder's `Register…` function.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    /// Registers each kind under its class name.
    template <class... Kinds>
    void Add() {
        (Insert(TypeOf<Kinds>(), TypeOf<Kinds>().name), ...);
    }
    /// For a kind whose class name will not do, such as an instance of a template.
    template <class Kind>
    void AddAs(std::string name) {
        Insert(TypeOf<Kind>(), std::move(name));
    }

    void Insert(const TypeInfo& type, std::string name);
    const TypeInfo* Find(const std::type_info& id) const;
    /// Unrelated families may each have a kind of this name.
    std::vector<const TypeInfo*> Find(std::string_view name) const;
    const std::vector<std::pair<std::string, const TypeInfo*>>& All() const;

private:
    TypeRegistry();
    ~TypeRegistry();

    struct Tables;
    std::unique_ptr<Tables> tables;
};
