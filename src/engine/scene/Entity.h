#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/InterfaceParts.h"
#include "engine/serialization/Schema.h"

class Component;
class RectTransform;
class Transform;

/// A named node of the scene, or of a stored template, holding a transform and any number of components.
class Entity final : public Object {
public:
    std::string Tag;
    int Layer = 0;
    InterfaceParts Interface;

    static void Describe(Schema<Entity>& type);

    /// A new active entity in the scene, with a plain transform.
    static Ref<Entity> Create(std::string name, const Ref<Transform>& parent = {});
    /// The same with a `RectTransform`.
    static Ref<Entity> CreateRect(std::string name, const Ref<Transform>& parent = {});
    /// The root of a stored template, or a part of one when `parent` is: it is never active, and only there to be
    /// cloned.
    static Ref<Entity> CreateStored(std::string name, bool withRect, const Ref<Transform>& parent = {});

    const std::string& ObjectName() const override { return name; }
    void SetObjectName(std::string newName) { name = std::move(newName); }
    /// The names from the root down, joined by "/".
    std::string Path() const;

    Ref<Transform> GetTransform() const { return transform; }
    /// Empty when the transform is a plain one.
    Ref<RectTransform> GetRectTransform() const;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);
    /// False for a stored template.
    bool IsInScene() const { return inScene; }
    /// Its components are getting their last callbacks.
    bool IsDying() const { return dying; }

    /// `setUp` fills the fields before any callback runs.
    template <class T>
    Ref<T> AddComponent(const std::function<void(T&)>& setUp = {}) {
        static const bool registered = (TypeRegistry::Instance().Add<T>(), true);
        (void)registered;
        Pinned<T> component = Make<T>();
        Attach(component);
        if (setUp) setUp(*component);
        Awaken(*component);
        return component;
    }
    /// Adds a component without running any of its callbacks; for loading and cloning.
    void Attach(Pinned<Component> component);

    /// The transform comes first.
    const std::vector<Pinned<Component>>& Components() const { return components; }

    /// `T` is a component type or an interface.
    template <class T>
    Ref<T> GetComponent() const {
        return Search(Reach::Self, &Is<T>, nullptr).template As<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return SearchAll<T>(Reach::Self);
    }
    /// From this entity upwards, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return Search(Reach::Ancestors, &Is<T>, nullptr).template As<T>();
    }
    /// This entity and everything under it, depth first.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return Search(Below(includeInactive), &Is<T>, nullptr).template As<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return SearchAll<T>(Below(includeInactive));
    }

private:
    friend class Scene;
    friend class Transform;

    enum class Reach { Self, Ancestors, ActiveDescendants, AllDescendants };
    using Test = bool (*)(const Object&);

    Entity() = default;
    static Ref<Entity> Construct(std::string name, bool withRect, bool inScene, const Ref<Transform>& parent);

    template <class T>
    static bool Is(const Object& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    }
    static Reach Below(bool includeInactive) {
        return includeInactive ? Reach::AllDescendants : Reach::ActiveDescendants;
    }

    /// The first match; with `all`, collects every match there instead.
    Ref<Object> Search(Reach reach, Test test, std::vector<Ref<Object>>* all) const;

    template <class T>
    std::vector<Ref<T>> SearchAll(Reach reach) const {
        std::vector<Ref<Object>> found;
        Search(reach, &Is<T>, &found);
        std::vector<Ref<T>> matches;
        matches.reserve(found.size());
        for (const Ref<Object>& match : found) matches.push_back(match.As<T>());
        return matches;
    }

    void Awaken(Component& component);
    void RefreshActivation();
    void PropagateActivation(std::vector<Ref<Component>>& affected);

    std::string name;
    std::vector<Pinned<Component>> components;
    Ref<Transform> transform;
    Pin untilDestroyed;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool inScene = false;
    bool hasRect = false;
    bool dying = false;
    bool survivesReload = false;
};
