#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/serialization/ContentReader.h"

namespace Quorvel::Utilkit {

/// Lets content assign a component or an asset to a field whose type is the interface `T`. Content writes its name.
template <class T>
class ComponentWrapper {
public:
    static void Describe(Schema<ComponentWrapper>& type) { type.Field("_component", &ComponentWrapper::_component); }

    bool ReadContent(const DataNode& node, ContentReader& reader) {
        if (node.IsMap()) return false;
        reader.Read(node, _component);
        return true;
    }

    Ref<T> Component() const {
        if (!cachedCast) cachedCast = _component ? _component.template As<T>() : nullptr;
        return cachedCast;
    }

    /// An asset is held only until the scene is reloaded.
    void SetComponent(const Ref<T>& value) {
        _component = value.template As<::Component>();
        cachedCast = value;
    }

    void SetComponent(T* value) {
        if (value && !dynamic_cast<Object*>(value))
            Log::Error("Type of value {0} is not of type {1}", FullTypeName(typeid(*value)), "Object");
        else SetComponent(Ref<T>(value));
    }

    bool Equals(const Ref<Object>& object) const { return _component == object; }
    bool Equals(const ComponentWrapper& other) const { return Equals(other._component); }
    std::size_t GetHashCode() const { return _component ? std::hash<Ref<Object>>{}(_component) : 0; }

private:
    Ref<Object> _component;
    mutable Ref<T> cachedCast;
};

} // namespace Quorvel::Utilkit

using Quorvel::Utilkit::ComponentWrapper;
