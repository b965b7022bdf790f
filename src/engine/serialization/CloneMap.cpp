/*
 * Clones groups of objects in two passes, so that references among them, cycles included, end up
 * inside the copies. The first pass makes default objects and pairs each with its original;
 * CopyFields then assigns the listed fields, and Redirect walks each copied value, swapping paired
 * originals for their clones. All pairs must be added before CopyFields runs, because a reference
 * to an object without a pair keeps pointing at the original.
 */
#include "engine/serialization/CloneMap.h"

#include "engine/serialization/DesignerEvent.h"

using Kind = TypeInfo::Kind;

Pinned<Object> CloneMap::AddBlankClone(const Object& original) {
    const AnyValue from = AnyValue::Of(&original);
    if (!from || !from.type->createObject)
        throw std::logic_error(ShortTypeName(typeid(original)) + " is not registered, so it cannot be cloned");
    Pinned<Object> clone = from.type->createObject();
    AddPair(original, *clone);
    // Field offsets count from the start of the most derived object, which the dynamic_cast to
    // void* finds.
    blanks.emplace_back(AnyValue{from.type, dynamic_cast<void*>(clone.Get())}, from);
    return clone;
}

void CloneMap::CopyFields() const {
    for (const auto& [to, from] : blanks) CopyRecord(*from.type, to.data, from.data);
}

Object* CloneMap::CloneOf(Object* original) const {
    const auto found = clones.find(original);
    return found == clones.end() ? original : found->second;
}

void CloneMap::CopyRecord(const TypeInfo& type, void* to, void* from) const {
    for (const FieldInfo& field : type.fields) CopyValue(field.type(), field.In(to), field.In(from));
    if (type.afterDeserialize) type.afterDeserialize(to);
}

void CloneMap::CopyValue(const TypeInfo& type, void* to, void* from) const {
    // Assigning the whole value also carries over what a shorthand has read into members that are not listed.
    type.assign(to, from);
    Redirect(type, to);
}

void CloneMap::Redirect(const TypeInfo& type, void* value) const {
    switch (type.kind) {
    case Kind::Reference: type.setObject(value, CloneOf(type.getObject(value))); break;
    case Kind::List:
        for (std::size_t i = 0, count = type.size(value); i < count; ++i) Redirect(type.element(), type.at(value, i));
        break;
    case Kind::Record:
        for (const FieldInfo& field : type.fields) Redirect(field.type(), field.In(value));
        break;
    case Kind::Inline:
        // Gives the copy an inline object of its own; CopyRecord redirects the references inside
        // it while filling it.
        if (const AnyValue original = AnyValue::Of(type.getInline(value))) {
            const std::shared_ptr<Polymorphic> clone = original.type->createPolymorphic();
            CopyRecord(*original.type, dynamic_cast<void*>(clone.get()), original.data);
            type.setInline(value, clone);
        }
        break;
    case Kind::DesignerEvent:
        for (BoundCalls::Call& call : static_cast<BoundCalls*>(value)->Calls) {
            call.target = CloneOf(call.target.Peek());
            if (!call.argument) continue;
            // The argument is first swapped for a new value and then filled from the old one, so
            // that references within it are redirected too.
            const AnyValue shared = std::exchange(call.argument, AnyValue::Create(*call.argument.type));
            CopyValue(*shared.type, call.argument.data, shared.data);
        }
        break;
    default: break;
    }
}
