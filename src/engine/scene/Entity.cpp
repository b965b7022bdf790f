/*
 * Builds entities, searches components along the hierarchy, and keeps `activeInHierarchy` in step
 * with the ancestors. A change of activation first updates the flags of the whole subtree while
 * collecting its components, and only then runs their callbacks, so these see a consistent
 * hierarchy.
 */
#include "engine/scene/Entity.h"

#include "engine/scene/Scene.h"

void Entity::Describe(Schema<Entity>& type) { type.Operation("SetActive", &Entity::SetActive); }

Ref<Entity> Entity::Construct(std::string name, bool withRect, bool inScene, const Ref<Transform>& parent) {
    Ref<Entity> entity = new Entity;
    // The entity pins itself, so it does not depend on the caller keeping the returned handle.
    entity->untilDestroyed = Pin(entity.GetLifeline());
    entity->name = std::move(name);
    entity->inScene = inScene;
    entity->hasRect = withRect;

    const Pinned<Transform> transform = withRect ? Pinned<Transform>(Make<RectTransform>()) : Make<Transform>();
    entity->transform = transform;
    // `Attach` gives the transform its entity before it is linked to a parent.
    entity->Attach(transform);
    transform->Link(parent.Get());
    transform->OnParentResized();
    return entity;
}

Ref<Entity> Entity::Create(std::string name, const Ref<Transform>& parent) {
    Ref<Entity> entity = Construct(std::move(name), false, true, parent);
    entity->RefreshActivation();
    return entity;
}

Ref<Entity> Entity::CreateRect(std::string name, const Ref<Transform>& parent) {
    Ref<Entity> entity = Construct(std::move(name), true, true, parent);
    entity->RefreshActivation();
    return entity;
}

Ref<Entity> Entity::CreateStored(std::string name, bool withRect, const Ref<Transform>& parent) {
    // With `inScene` false, `PropagateActivation` can never make it active, so its components are
    // not created either.
    return Construct(std::move(name), withRect, false, parent);
}

std::string Entity::Path() const {
    const Transform* parent = transform ? transform->parent : nullptr;
    return parent ? parent->Owner().Path() + '/' + name : name;
}

Ref<RectTransform> Entity::GetRectTransform() const { return transform->AsRect(); }

void Entity::SetActive(bool active) {
    // A dying entity still records the flag but sets off no more activation callbacks.
    if (std::exchange(activeSelf, active) != active && !dying) RefreshActivation();
}

void Entity::Attach(Pinned<Component> component) {
    if (IsDestroyed()) throw MissingObjectError("Added a component to " + name + ", which has been destroyed");
    component->entity = Ref<Entity>(this);
    components.push_back(std::move(component));
}

void Entity::Awaken(Component& component) {
    // Must come first, because a component counts as active only once it is created. On an
    // inactive entity both calls change nothing, and `RefreshActivation` of the entity wakes the
    // component later.
    component.Create();
    component.RefreshActivation();
}

// When collecting into `all`, every level returns null, even after matches, and that is what keeps
// the walk going to the end.
Ref<Object> Entity::Search(Reach reach, Test test, std::vector<Ref<Object>>* all) const {
    for (const Pinned<Component>& component : components) {
        if (!test(*component)) continue;
        if (!all) return component;
        all->push_back(component);
    }
    if (reach == Reach::Self || IsDestroyed()) return {};
    if (reach == Reach::Ancestors)
        return transform->parent ? transform->parent->Owner().Search(reach, test, all) : nullptr;

    for (const Transform* child : transform->children) {
        // Tests only the child's own flag, so a search that starts at an inactive entity still
        // covers it and its active children.
        if (reach == Reach::ActiveDescendants && !child->Owner().activeSelf) continue;
        if (Ref<Object> match = child->Owner().Search(reach, test, all)) return match;
    }
    return {};
}

void Entity::RefreshActivation() {
    std::vector<Ref<Component>> affected;
    PropagateActivation(affected);
    if (affected.empty()) return;

    // All are created before any is activated, so `OnActivated` can rely on the others'
    // `OnCreated`. The flag is read anew for each one, as an earlier callback may have changed it.
    // Where the entity went inactive, routines stop before `OnDeactivated` runs.
    for (const Ref<Component>& component : affected) {
        if (component->entity->activeInHierarchy) component->Create();
        else component->StopAllRoutines();
    }
    for (const Ref<Component>& component : affected) component->RefreshActivation();
    if (transform->parent) transform->parent->Notify(&Component::OnChildrenChanged);
}

void Entity::PropagateActivation(std::vector<Ref<Component>>& affected) {
    const Transform* parent = transform->parent;
    const bool active = inScene && activeSelf && (!parent || parent->Owner().activeInHierarchy);
    // Descendants depend on this entity only through this flag, so an unchanged one ends the
    // descent: a child switched off by itself stays inactive when its parent is activated, and
    // nothing below it is visited.
    if (std::exchange(activeInHierarchy, active) == active) return;
    // Adding its own components before descending gives the order of parents first.
    affected.insert(affected.end(), components.begin(), components.end());
    for (const Transform* child : transform->children) child->Owner().PropagateActivation(affected);
}
