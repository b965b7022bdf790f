/*
 * Searches, clones, ticks and destroys the entities of the hierarchy. An activated component waits
 * in `starting` for its start callback, then sits in the tick lists while it is active and wants
 * them. Destruction goes in stages: a request waits in `doomed` until it is due, removal callbacks
 * run before anything is buried, and what is buried stays pinned in `graveyard` until
 * `FreeDestroyed`. Callbacks may add to these lists during a walk, so the loops over them go by
 * index.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/serialization/CloneMap.h"

namespace {

// Depth first: an entity is tested before its children, and they before its next sibling. A test
// that always returns an empty handle turns the search into a visit of the whole tree, which is
// how `DestroyNow` gathers entities.
template <class Test>
Ref<Entity> FindEntity(const std::vector<Transform*>& transforms, const Test& test) {
    for (const Transform* transform : transforms) {
        if (Ref<Entity> match = test(*transform)) return match;
        if (Ref<Entity> match = FindEntity(transform->Children(), test)) return match;
    }
    return {};
}

// For "Shop/Reroll", each entity named "Shop" has its whole subtree searched for "Reroll". If that
// fails, the empty result sends the outer search on to the next "Shop", so an earlier namesake
// does not hide the right one.
Ref<Entity> FindByPathUnder(const std::vector<Transform*>& transforms, std::string_view path) {
    const std::size_t slash = path.find('/');
    return FindEntity(transforms, [&](const Transform& transform) -> Ref<Entity> {
        if (transform.ObjectName() != path.substr(0, slash)) return {};
        return slash == std::string_view::npos ? transform.GetEntity()
                                               : FindByPathUnder(transform.Children(), path.substr(slash + 1));
    });
}

} // namespace

Ref<Entity> Scene::FindWithTag(std::string_view tag) {
    return FindEntity(Current().roots, [&](const Transform& transform) {
        return transform.Owner().ActiveInHierarchy() && transform.Owner().Tag == tag ? transform.GetEntity() : nullptr;
    });
}

Ref<Entity> Scene::FindByPath(std::string_view path) { return FindByPathUnder(Current().roots, path); }

Ref<Object> Scene::Search(bool includeInactive, Entity::Test test) const {
    for (const Transform* root : roots) {
        if (!includeInactive && !root->Owner().activeSelf) continue;
        if (Ref<Object> match = root->Owner().Search(Entity::Below(includeInactive), test, nullptr)) return match;
    }
    return {};
}

void Scene::KeepAcrossReloads(const Ref<Entity>& entity) {
    entity->survivesReload = true;
    // `Unload` reads the flag on roots only, so the entity has to become one; its children come
    // along.
    entity->transform->SetParent({});
}

// The order matters. Fields are copied once the whole structure is paired, so that a reference to
// a later sibling finds its clone too. Activation comes last, when fields and placement are final.
Ref<Object> Scene::Clone(const Object& original, const Ref<Transform>& parent,
                         const std::function<void(Transform&)>& place) {
    const auto* component = dynamic_cast<const Component*>(&original);
    const Entity& source = component ? *component->entity : dynamic_cast<const Entity&>(original);

    CloneMap clones;
    const Ref<Entity> root = CloneStructure(source, parent, clones);
    clones.CopyFields();
    if (place) place(*root->transform);
    root->RefreshActivation();
    return clones.CloneOf(const_cast<Object*>(&original));
}

Ref<Entity> Scene::CloneStructure(const Entity& original, const Ref<Transform>& parent, CloneMap& clones) {
    // A copy, in case the clone is being put under its own original.
    const std::vector<Transform*> children = original.transform->children;

    // `hasRect` is handed on because `RectTransform::CopyPlacement` casts its source without a
    // check.
    Ref<Entity> clone = Entity::Construct(original.name, original.hasRect, true, parent);
    clone->Tag = original.Tag;
    clone->Layer = original.Layer;
    clone->activeSelf = original.activeSelf;
    clone->transform->CopyPlacement(*original.transform);
    clones.AddPair(original, *clone);
    clones.AddPair(*original.transform, *clone->transform);

    // Component 0 is the transform, which the new entity already has; it was paired above instead.
    for (std::size_t i = 1; i < original.components.size(); ++i)
        clone->Attach(clones.AddBlankClone(*original.components[i]).As<Component>());
    for (const Transform* child : children) CloneStructure(child->Owner(), clone->transform, clones);
    return clone;
}

// A component that has started before goes straight back to the tick lists, so it gets its start
// callback only once.
void Scene::OnActivated(Component& component) {
    if (component.started) EnlistForTicks(component);
    else starting.emplace_back(&component);
}

// The flags keep a component from being listed twice. Each is set only if the component wants that
// callback, since the exchange is not reached otherwise.
void Scene::EnlistForTicks(Component& component) {
    if (component.ticks && !std::exchange(component.listedForTick, true)) ticking.emplace_back(&component);
    if (component.lateTicks && !std::exchange(component.listedForLateTick, true)) lateTicking.emplace_back(&component);
}

void Scene::StartNewComponents() {
    // By index, since starting one may activate more.
    for (std::size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i].Get();
        // An inactive component is dropped with `started` still false, so its next activation
        // lists it again. One that was listed twice is skipped the second time.
        if (!component || !component->activated || std::exchange(component->started, true)) continue;
        EnlistForTicks(*component);
        Guarded(component, [&] { component->OnStarted(); });
    }
    starting.clear();
}

void Scene::Tick() { TickList(ticking, &Component::Tick, &Component::ticks, &Component::listedForTick); }

void Scene::LateTick() {
    TickList(lateTicking, &Component::LateTick, &Component::lateTicks, &Component::listedForLateTick);
}

// The count is taken up front, so a component enlisted by a callback first ticks on the next pass.
// Entries are removed only after the loop, which keeps the indices valid.
void Scene::TickList(std::vector<Ref<Component>>& list, void (Component::*callback)(), bool Component::* wanted,
                     bool Component::* listed) {
    bool anyLeft = false;
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->activated) Guarded(component, [&] { (component->*callback)(); });
        anyLeft |= !component || !component->activated || !(component->*wanted);
    }
    if (!anyLeft) return;
    std::erase_if(list, [&](const Ref<Component>& entry) {
        Component* component = entry.Get();
        // Also updates the listed flag: a component that leaves the list must have it cleared, or
        // `EnlistForTicks` would refuse it later.
        return !component || !(component->*listed = component->activated && component->*wanted);
    });
}

void Scene::ScheduleDestruction(Ref<Object> object, double delay) {
    if (object) doomed.emplace_back(std::move(object), Time::Now() + delay);
}

void Scene::DestroyPending() {
    // By index, since a destruction may ask for more.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        // With a delay of 2 asked for at 10, the entry is passed over at 11.9 and taken at 12. A
        // request without delay made by a callback here is still met in this same loop.
        if (doomed[i].time > Time::Now()) continue;
        // Held locally, because a callback may grow `doomed` and move its entries. The sweep below
        // relies on this move to leave the entry empty.
        const Ref<Object> object = std::move(doomed[i].object);
        if (const Ref<Entity> entity = object.As<Entity>()) DestroyNow({entity});
        else if (const Ref<Component> component = object.As<Component>()) DestroyNow(*component);
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
}

void Scene::FreeDestroyed() { graveyard.clear(); }

void Scene::Unload(bool includingSurvivors) {
    // Last callbacks may detach entities or make new ones, so this goes on until none are left.
    for (;;) {
        std::vector<Ref<Entity>> entities;
        for (const Transform* root : roots)
            if (includingSurvivors || !root->Owner().survivesReload) entities.push_back(root->GetEntity());
        // Stored roots go only when no scene root is left.
        if (entities.empty() && includingSurvivors)
            for (const Transform* root : storedRoots) entities.push_back(root->GetEntity());
        if (entities.empty()) break;
        DestroyNow(std::move(entities));
    }
    FreeDestroyed();
}

void Scene::DestroyNow(Component& component) {
    if (component.entity->transform == &component)
        return Log::Error("The transform of {0} cannot be destroyed by itself", component.ObjectName());
    RunRemovalCallbacks({&component});
    // The graveyard takes its pin before the entity's list lets go of the component.
    Bury(component);
    std::erase(component.entity->components, &component);
}

void Scene::DestroyNow(std::vector<Ref<Entity>> entities) {
    std::vector<Ref<Entity>> dying;
    std::vector<Ref<Component>> components;
    const auto gather = [&](const Transform& transform) -> Ref<Entity> {
        Entity& entity = transform.Owner();
        // An entity is gathered once, so a repeated pass collects only newcomers, and the loop
        // below ends when there are none.
        if (std::exchange(entity.dying, true)) return {};
        dying.emplace_back(&entity);
        components.insert(components.end(), entity.components.begin(), entity.components.end());
        return {};
    };

    // Again and again, in case a callback has put something new under an entity that is going.
    do {
        components.clear();
        for (const Ref<Entity>& entity : entities) FindEntity({entity->transform.Get()}, gather);
        RunRemovalCallbacks(components);
    } while (!components.empty());

    // Burying a parent buries its children, whose own handles then test empty. The full list is
    // still needed, since a callback may have moved an entity out from under its parent.
    for (const Ref<Entity>& entity : dying)
        if (entity) Bury(*entity);
}

// Everything is deactivated before the first `OnRemoved` runs. Clearing `created` limits that
// callback to one call, and to components that were created.
void Scene::RunRemovalCallbacks(const std::vector<Ref<Component>>& components) {
    for (const Ref<Component>& component : components) {
        component->removed = true;
        component->StopAllRoutines();
        component->RefreshActivation();
    }
    for (const Ref<Component>& component : components)
        if (std::exchange(component->created, false)) Guarded(component.Get(), [&] { component->OnRemoved(); });
}

void Scene::Bury(Component& component) {
    component.removed = true;
    component.MarkDestroyed();
    graveyard.emplace_back(component.GetLifeline());
}

void Scene::Bury(Entity& entity) {
    Transform& transform = *entity.transform;
    while (!transform.children.empty()) Bury(transform.children.back()->Owner());

    // Whoever still holds a pin reads the place where it was last seen.
    const Vec3 position = transform.Position();
    // Without a parent, local and world position are the same: a child at 3 under a parent at 10
    // ends with a local position of 13. The position must therefore be read before this.
    transform.Unlink();
    transform.localPosition = position;

    for (const Pinned<Component>& component : entity.components) Bury(*component);
    entity.components.clear();
    entity.activeInHierarchy = false;
    entity.dying = true;
    entity.MarkDestroyed();
    graveyard.push_back(std::move(entity.untilDestroyed));
}
