#pragma once

#include <vector>

#include "engine/core/Services.h"
#include "engine/scene/Transform.h"

class CloneMap;

/// The live entities of a launch: their roots, the components that want a frame's callbacks, and pending destruction.
class Scene {
public:
    static Scene& Current() { return Service<Scene>(); }

    const std::vector<Transform*>& Roots() const { return roots; }

    /// The first `T` in hierarchy order. It walks the scene, so keep the result.
    template <class T>
    static Ref<T> Find(bool includeInactive = false) {
        return Current().Search(includeInactive, &Entity::Is<T>).template As<T>();
    }
    template <class T>
    static std::vector<Ref<T>> FindAll(bool includeInactive = false) {
        std::vector<Ref<T>> all;
        for (const Transform* root : Current().roots)
            if (includeInactive || root->Owner().ActiveSelf())
                for (Ref<T>& match : root->GetComponentsInChildren<T>(includeInactive)) all.push_back(std::move(match));
        return all;
    }
    /// The first active entity with that tag.
    static Ref<Entity> FindWithTag(std::string_view tag);
    /// An entity, active or not, by the last names of its path, where levels may be left out: "Shop/Reroll".
    static Ref<Entity> FindByPath(std::string_view path);

    /// Makes the entity a root that outlives scene reloads.
    static void KeepAcrossReloads(const Ref<Entity>& entity);

    // The steps of a frame, for `Application`.
    void StartNewComponents();
    void Tick();
    void LateTick();
    void DestroyPending();
    void FreeDestroyed();
    void Unload(bool includingSurvivors);

    /// See `Instantiate` and `Destroy`.
    Ref<Object> Clone(const Object& original, const Ref<Transform>& parent,
                      const std::function<void(Transform&)>& place);
    void ScheduleDestruction(Ref<Object> object, double delay);

private:
    friend class Component;
    friend class Entity;
    friend class Transform;

    struct Doomed {
        Ref<Object> object;
        double time = 0;
    };

    Ref<Object> Search(bool includeInactive, Entity::Test test) const;
    Ref<Entity> CloneStructure(const Entity& original, const Ref<Transform>& parent, CloneMap& clones);
    void OnActivated(Component& component);
    void EnlistForTicks(Component& component);
    void DestroyNow(Component& component);
    void DestroyNow(std::vector<Ref<Entity>> entities);
    void RunRemovalCallbacks(const std::vector<Ref<Component>>& components);
    void Bury(Component& component);
    void Bury(Entity& entity);
    void TickList(std::vector<Ref<Component>>& list, void (Component::*callback)(), bool Component::* wanted,
                  bool Component::* listed);

    std::vector<Transform*> roots;
    std::vector<Transform*> storedRoots;
    std::vector<Ref<Component>> starting;
    std::vector<Ref<Component>> ticking;
    std::vector<Ref<Component>> lateTicking;
    std::vector<Doomed> doomed;
    std::vector<Pin> graveyard;
};

/// Clones the entity of `original` (an entity or a component, of a template or of the scene) with everything under it,
/// and returns the clone's counterpart of `original`. Authored fields are copied, and references among them that
/// point inside the original point inside the clone. The local placement is kept, unless `place` changes it, which it
/// does before any callback runs.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<Transform>& parent = {},
                   const std::function<void(Transform&)>& place = {}) {
    return Scene::Current().Clone(*original, parent, place).template As<T>();
}

template <class T>
Ref<T> Instantiate(const Ref<T>& original, Vec3 position, Quat rotation, const Ref<Transform>& parent = {}) {
    return Instantiate(original, parent, [&](Transform& root) { root.SetPositionAndRotation(position, rotation); });
}

/// Destroys an entity with everything under it, or a single component, later in this frame or after a scaled delay.
/// Nothing happens for an empty handle.
inline void Destroy(Ref<Object> object, float delay = 0) {
    Scene::Current().ScheduleDestruction(std::move(object), delay);
}
