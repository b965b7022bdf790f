#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

class ContentProblems;
class ContentReader;
struct DataNode;
struct TypeInfo;

/// The base of a family of authored kinds (effects, criteria) that live inside their owner, picked by a YAML tag.
class Polymorphic {
public:
    virtual ~Polymorphic() = default;
    /// A text for the log; by default the kind's full name.
    virtual std::string ToString() const;
};

/// A field that holds one kind of a `Polymorphic` family, or nothing.
template <class T>
using Inline = std::shared_ptr<T>;

/// Types are named through a function so that a type can mention itself.
using TypeGetter = const TypeInfo& (*)();

/// A value of any described type: borrowed from its owner, or kept alive by `storage`.
struct AnyValue {
    const TypeInfo* type = nullptr;
    void* data = nullptr;
    std::shared_ptr<void> storage;

    explicit operator bool() const { return type != nullptr; }

    /// A default value of the type.
    static AnyValue Create(const TypeInfo& type);
    /// An object as its most derived registered type; nothing for null.
    static AnyValue Of(const Object* object);
    static AnyValue Of(const Polymorphic* object);

    /// What a `Ref` or an `Inline` points at (nothing when it is empty); any other value is itself.
    AnyValue Dereferenced() const;
    /// A record's field or property, or a list's element by its number; nothing when there is none.
    AnyValue Member(std::string_view name) const;
};

struct FieldInfo {
    std::string_view name;
    TypeGetter type = nullptr;
    std::ptrdiff_t offset = 0;
    bool required = false;
    std::string_view formerName;

    /// Leaving it out, or empty, is a content mistake.
    FieldInfo& Required() {
        required = true;
        return *this;
    }
    /// Another key that is read into this field.
    FieldInfo& Formerly(std::string_view key) {
        formerName = key;
        return *this;
    }

    void* In(void* record) const { return static_cast<std::byte*>(record) + offset; }
    const void* In(const void* record) const { return static_cast<const std::byte*>(record) + offset; }
};

/// A computed value that placeholders in texts can read.
struct PropertyInfo {
    std::string_view name;
    std::ptrdiff_t offset = 0; ///< Of the class that declares it.
    std::function<AnyValue(void* self)> get;
};

/// A method that designer events can call, with one argument at most.
struct OperationInfo {
    std::string_view name;
    TypeGetter parameter = nullptr;
    std::ptrdiff_t offset = 0; ///< Of the class that declares it.
    std::function<void(void* self, void* argument)> invoke;
};

/// Everything that loading, cloning, saving and placeholders know about a type. Built by `TypeOf<T>()` in Schema.h.
struct TypeInfo {
    enum class Kind { Bool, Int, Int64, Float, Double, String, Enum, Record, List, Reference, Inline, DesignerEvent };
    /// What a reference may point at, which decides where its name is looked up.
    enum class Target { Asset, SceneObject, Any };

    Kind kind = Kind::Record;
    const std::type_info* id = nullptr;
    std::string fullName; ///< With its namespaces, joined by dots.
    std::string name;     ///< As content writes it. For a reference or an inline field, the name of its target.

    // Values. Entities, components and assets have none of these.
    std::shared_ptr<void> (*create)() = nullptr;
    void (*assign)(void* to, const void* from) = nullptr;

    // Records. Inherited members are included.
    std::vector<FieldInfo> fields;
    std::vector<PropertyInfo> properties;
    std::vector<OperationInfo> operations;
    bool positional = false;
    Pinned<Object> (*createObject)() = nullptr;
    std::shared_ptr<Polymorphic> (*createPolymorphic)() = nullptr;
    bool (*readContent)(void* record, const DataNode&, ContentReader&) = nullptr;
    void (*validate)(void* record, ContentProblems&) = nullptr;
    void (*beforeSerialize)(void* record) = nullptr;
    void (*afterDeserialize)(void* record) = nullptr;

    // Enumerations, which are all stored as an int.
    std::vector<std::pair<std::string_view, int>> enumerators;

    // Lists; for a designer event, `element` is its argument, if any.
    TypeGetter element = nullptr;
    std::size_t (*size)(const void* list) = nullptr;
    void (*resize)(void* list, std::size_t count) = nullptr;
    void* (*at)(void* list, std::size_t index) = nullptr;

    // References and inline fields. Storing an object of the wrong kind empties the field and returns false.
    Target target = Target::Any;
    Object* (*getObject)(const void* field) = nullptr;
    bool (*setObject)(void* field, Object* object) = nullptr;
    Polymorphic* (*getInline)(const void* field) = nullptr;
    bool (*setInline)(void* field, const std::shared_ptr<Polymorphic>& object) = nullptr;

    const FieldInfo* FindField(std::string_view key) const;
};

/// A type's name with its namespaces joined by dots, and without them.
std::string FullTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

/// Where a type's `Validate` reports a content mistake. Each is given the file and line of the value being checked.
class ContentProblems {
public:
    virtual ~ContentProblems() = default;
    virtual void Report(std::string whatIsWrong) = 0;
};
