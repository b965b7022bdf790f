/*
 * Turns C++ runtime types into dotted names, and lets a caller step through described values by
 * name. A reference or inline field is first replaced by the object it points at, whose
 * description is looked up by its dynamic type; the name is then tried as a list index, or as a
 * property and after that a field. Fields and list elements carry on the `storage` of the value
 * they came from, so they stay valid after it is gone.
 */
#include "engine/serialization/TypeInfo.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cxxabi.h>

#include "engine/serialization/Schema.h"

namespace {

template <class Root>
AnyValue MostDerived(const Root* object) {
    const TypeInfo* type = object ? TypeRegistry::Instance().Find(typeid(*object)) : nullptr;
    // The cast to void gives the start of the whole object, which field offsets count from; with
    // several bases, `object` itself may point further in.
    return type ? AnyValue{type, const_cast<void*>(dynamic_cast<const void*>(object))} : AnyValue{};
}

std::string Demangled(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `free`. It gives null on failure, and the raw
    // name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

} // namespace

std::string FullTypeName(const std::type_info& type) {
    std::string name = Demangled(type);
    for (std::size_t at = 0; (at = name.find("::", at)) != std::string::npos;) name.replace(at, 2, ".");
    constexpr std::string_view unnamed = "(anonymous namespace).";
    // Only a leading unnamed namespace is cut; one inside a named namespace stays in the text.
    return name.starts_with(unnamed) ? name.substr(unnamed.size()) : name;
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    int depth = 0;
    std::size_t start = 0;
    // Dots inside angle brackets do not count. For "A.List<B.C>" `start` ends at 2, and cutting at
    // the first '<' from there gives "List".
    for (std::size_t i = 0; i < name.size(); ++i) {
        depth += int{name[i] == '<'} - int{name[i] == '>'};
        if (name[i] == '.' && depth == 0) start = i + 1;
    }
    return name.substr(start, name.find('<', start) - start);
}

std::string Polymorphic::ToString() const { return FullTypeName(typeid(*this)); }

AnyValue AnyValue::Create(const TypeInfo& type) {
    const std::shared_ptr<void> value = type.create();
    return {&type, value.get(), value};
}

AnyValue AnyValue::Of(const Object* object) { return MostDerived(object); }

AnyValue AnyValue::Of(const Polymorphic* object) { return MostDerived(object); }

AnyValue AnyValue::Dereferenced() const {
    if (!type || (!type->getObject && !type->getInline)) return *this;
    AnyValue target = type->getObject ? Of(type->getObject(data)) : Of(type->getInline(data));
    // When the field sits in a temporary value, that value may be the only owner of the target, so
    // it is kept alive too.
    target.storage = storage;
    return target;
}

AnyValue AnyValue::Member(std::string_view name) const {
    const AnyValue self = Dereferenced();
    if (!self) return {};

    if (self.type->kind == TypeInfo::Kind::List) {
        std::size_t index = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
        // The whole name must be a number within the list: "2" can work, while "", "-1" and "2x"
        // give nothing.
        if (error != std::errc() || end != name.data() + name.size() || index >= self.type->size(self.data)) return {};
        return {&self.type->element(), self.type->at(self.data, index), self.storage};
    }
    // From the back, so that a kind's property hides its base's.
    for (auto property = self.type->properties.rbegin(); property != self.type->properties.rend(); ++property)
        if (property->name == name) return property->get(static_cast<std::byte*>(self.data) + property->offset);
    // Reached only when no property has this name, so a property hides a field that shares it.
    if (const FieldInfo* field = self.type->FindField(name))
        return {&field->type(), field->In(self.data), self.storage};
    return {};
}

const FieldInfo* TypeInfo::FindField(std::string_view key) const {
    // Each field is tried under both its keys before the next, so an earlier field's former name
    // wins over a later field's current one. An empty key is kept from matching fields that have
    // no former name.
    for (const FieldInfo& field : fields)
        if (field.name == key || (!key.empty() && field.formerName == key)) return &field;
    return nullptr;
}
