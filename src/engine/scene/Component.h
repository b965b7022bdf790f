#pragma once

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Entity.h"
#include "engine/serialization/Schema.h"

/// A piece of behaviour on an entity. Its callbacks begin when the entity is first active in the scene.
class Component : public Object {
public:
    /// The field "Enabled" and the operation `SetEnabled`. Every component has them, whether or not it names this base.
    static void Describe(Schema<Component>& type);

    const std::string& ObjectName() const final;
    Ref<Entity> GetEntity() const { return entity; }
    Ref<Transform> GetTransform() const { return entity->GetTransform(); }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Between `OnActivated` and `OnDeactivated`: enabled, on an entity that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return activated; }

    // These search from this component's entity, as the operations of the same name in Entity.h do.
    template <class T>
    Ref<T> GetComponent() const {
        return entity->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return entity->GetComponentInParent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return entity->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return entity->GetComponentsInChildren<T>(includeInactive);
    }

    /// Runs the routine up to its first wait. It stops when this component is destroyed or its entity deactivated;
    /// starting one on an inactive entity is an error.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// This as a `Drawable`, or null: quicker than a cast, for the walk over the whole scene.
    virtual class Drawable* AsDrawable() { return nullptr; }

protected:
    /// Once, when the entity is first active, also if the component is disabled. When many come to life together, all
    /// get this call (parents first, in authored order) before any gets `OnActivated`.
    virtual void OnCreated() {}
    virtual void OnActivated() {}
    /// Once, before the first `Tick`.
    virtual void OnStarted() {}
    virtual void OnDeactivated() {}
    /// On destruction, if `OnCreated` ran. Handles to what is destroyed along with it still test true.
    virtual void OnRemoved() {}

    /// Stops the calls of `LateTick` until it is resumed, for a component with nothing to do for a while: the frame
    /// then costs it nothing.
    void SetLateTicking(bool on);

    // For the interface toolkit. They reach only components that are active and enabled.
    /// The size of the entity's rectangle has changed.
    virtual void OnRectChanged() {}
    /// A direct child came, went, moved to another index, or was activated or deactivated.
    virtual void OnChildrenChanged() {}
    /// The entity, or one of its ancestors, has a new parent.
    virtual void OnParentChanged() {}

private:
    friend class Entity;
    friend class Scene;
    friend class Scheduler;
    friend class Transform;
    friend class RectTransform;

    // A component that does not override these drops out of the frame's list at the first call, which is why a
    // subclass cannot call them.
    virtual void Tick() { ticks = false; }
    virtual void LateTick() { lateTicks = false; }

    void Create();
    void RefreshActivation();

    Pinned<Entity> entity;
    int runningRoutines = 0;
    bool enabled = true;
    bool created = false;
    bool activated = false;
    bool started = false;
    bool removed = false;
    bool ticks = true;
    bool lateTicks = true;
    bool listedForTick = false;
    bool listedForLateTick = false;
};
