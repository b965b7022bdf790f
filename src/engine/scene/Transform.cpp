/*
 * Keeps local placement as the truth and derives world matrices from it on demand. Setters mark a
 * transform and its descendants stale, and the next read refreshes it along with its ancestors.
 * Rectangles add a second layer: `Resolve` turns anchors, pivot and offsets into a local position
 * and size, and `OnPlaced` goes the other way when the position is set directly. Changes of parent
 * or order pass through `Siblings`, which picks the list that holds a transform, and are reported
 * to components through `Notify`.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace {

/// A collapsed axis cannot be undone, and must not fill the hierarchy with not-a-number.
Vec3 Divide(Vec3 value, Vec3 by) {
    return {by.x == 0 ? 0 : value.x / by.x, by.y == 0 ? 0 : value.y / by.y, by.z == 0 ? 0 : value.z / by.z};
}

} // namespace

void Transform::SetLocalPosition(Vec3 position) {
    if (position == localPosition) return;
    localPosition = position;
    Invalidate();
    // Lets a rectangle work out its anchored position again; otherwise the next `Resolve` would
    // undo this move.
    OnPlaced();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation, rotation) != rotation) Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) Invalidate();
}

Quat Transform::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

// Multiplied axis by axis, and turns between the levels do not enter into it. `SetParent` divides
// the same way: a world scale of 6 under a parent of 4 becomes 1.5.
Vec3 Transform::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

void Transform::SetPosition(Vec3 position) {
    if (position != Position()) SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // The conjugate undoes the parent's turn, as it equals the inverse for a unit quaternion.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

// Works from the root down, undoing move, turn and scale at each level. Under a root at 10 with
// scale 2, the world position 16 becomes (16 - 10) / 2 = 3.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return Divide(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

void Transform::SetParent(const Ref<Transform>& newParent, bool keepWorldPlacement) {
    if (newParent.Get() == parent || IsDestroyed()) return;
    // `IsChildOf` counts a transform as its own child, so this also catches being put under itself
    // directly.
    if (newParent && newParent->IsChildOf(*this)) throw std::logic_error(ObjectName() + " cannot be put under itself");

    // World placement must be read while the old parent is still linked.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Unlink();
    Link(newParent.Get());
    // Resolving a rectangle rewrites its local position, so it has to come before the world
    // placement is restored.
    OnParentResized();
    if (keepWorldPlacement) {
        SetPositionAndRotation(position, rotation);
        SetLocalScale(parent ? Divide(scale, parent->WorldScale()) : scale);
    }
    // An entity that is being destroyed must not be activated again by a move.
    if (!entity->dying) entity->RefreshActivation();
    NotifyParentChanged();
    if (parent) parent->Notify(&Component::OnChildrenChanged);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

// Unlike `Scene::FindByPath`, no level may be left out, and only the first child of a name is
// followed. If two are called "Panel" and just the second has a "Title", "Panel/Title" finds
// nothing.
Ref<Transform> Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const auto child = std::ranges::find(children, path.substr(0, slash), &Transform::ObjectName);
    if (child == children.end()) return {};
    return slash == std::string_view::npos ? *child : (*child)->Find(path.substr(slash + 1));
}

int Transform::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    // A destroyed transform is in no list, and the insertion below would put it back into one.
    if (IsDestroyed()) return;
    std::vector<Transform*>& siblings = Siblings();
    index = Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this) return;
    std::erase(siblings, this);
    // The index counts after removal, so it is the final place: moving the first of four to index
    // 2 leaves it third.
    siblings.insert(siblings.begin() + index, this);
    if (parent) parent->Notify(&Component::OnChildrenChanged);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

void Transform::CopyPlacement(const Transform& other) {
    localPosition = other.localPosition;
    localRotation = other.localRotation;
    localScale = other.localScale;
    Invalidate();
}

void Transform::Invalidate() {
    // A stale transform has no fresh descendants, since refreshing one refreshes all its ancestors.
    if (std::exchange(worldIsStale, true)) return;
    for (Transform* child : children) child->Invalidate();
}

// Asking the parent for its matrix refreshes the ancestors first. The columns are the turned axes
// times their scales, then the position: with scale 2 at x = 5 and no turn, local x = 1 lands at
// 7.
void Transform::RefreshWorld() const {
    const glm::mat3 turn = glm::mat3_cast(localRotation);
    const Mat4 local(Vec4(turn[0] * localScale.x, 0), Vec4(turn[1] * localScale.y, 0), Vec4(turn[2] * localScale.z, 0),
                     Vec4(localPosition, 1));
    localToWorld = parent ? parent->LocalToWorld() * local : local;
    worldIsStale = false;
}

std::vector<Transform*>& Transform::Siblings() const {
    if (parent) return parent->children;
    return entity->inScene ? Scene::Current().roots : Scene::Current().storedRoots;
}

void Transform::Link(Transform* newParent) {
    // `Siblings` depends on `parent`, so it is set before the list is looked up here, and cleared
    // after the removal in `Unlink`.
    parent = newParent;
    Siblings().push_back(this);
    Invalidate();
}

void Transform::Unlink() {
    std::erase(Siblings(), this);
    // These callbacks run while the transform is in neither the old list nor a new one.
    if (Transform* former = std::exchange(parent, nullptr)) former->Notify(&Component::OnChildrenChanged);
    Invalidate();
}

void Transform::Notify(void (Component::*callback)()) {
    // By index, since a callback may add a component.
    for (std::size_t i = 1; i < entity->components.size(); ++i)
        if (Component& component = *entity->components[i]; component.activated)
            Guarded(&component, [&] { (component.*callback)(); });
}

// Parents hear of it before their children, and an inactive entity ends the walk for everything
// below it.
void Transform::NotifyParentChanged() {
    if (!entity->activeInHierarchy) return;
    Notify(&Component::OnParentChanged);
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->NotifyParentChanged();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Resolve();
}

void RectTransform::SetPivot(Vec2 point) {
    if (std::exchange(pivot, point) != point) Resolve();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(anchoredPosition, position) != position) Resolve();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    if (std::exchange(sizeDelta, delta) != delta) Resolve();
}

// With anchors 300 apart, a size of 200 needs a delta of -100, which `Resolve` adds back to 300.
void RectTransform::SetSize(Vec2 newSize) { SetSizeDelta(newSize - AnchorRect().Size()); }

Rect RectTransform::WorldBounds() const {
    const Rect local = LocalRect();
    // Starts inside out, so that the first corner sets both ends. All four corners are needed,
    // since a turn can make any of them the outermost.
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& corner : {local.Min, local.Max, Vec2(local.Min.x, local.Max.y), Vec2(local.Max.x, local.Min.y)}) {
        const Vec2 world = TransformPoint(Vec3(corner, 0));
        bounds = {glm::min(bounds.Min, world), glm::max(bounds.Max, world)};
    }
    return bounds;
}

// The inverse of the position in `Resolve`. With both anchors at the right edge of a parent that
// spans -200 to 200, a local x of 170 gives -30.
void RectTransform::OnPlaced() {
    const Rect anchors = AnchorRect();
    anchoredPosition = Vec2(localPosition) - (anchors.Min + anchors.Size() * pivot);
}

void RectTransform::CopyPlacement(const Transform& other) {
    Transform::CopyPlacement(other);
    const auto& rect = static_cast<const RectTransform&>(other);
    anchorMin = rect.anchorMin;
    anchorMax = rect.anchorMax;
    pivot = rect.pivot;
    anchoredPosition = rect.anchoredPosition;
    sizeDelta = rect.sizeDelta;
    // The size is not copied but worked out again, because the new parent may have another size.
    Resolve();
}

Rect RectTransform::AnchorRect() const {
    const RectTransform* container = parent ? parent->AsRect() : nullptr;
    if (!container) return {};
    const Rect area = container->LocalRect();
    return {area.Min + area.Size() * anchorMin, area.Min + area.Size() * anchorMax};
}

// In a parent spanning -200 to 200, anchors 0 and 1 with a delta of -20 give a width of 380, and a
// middle pivot lands at 0.
void RectTransform::Resolve() {
    const Rect anchors = AnchorRect();
    const Vec3 position(anchors.Min + anchors.Size() * pivot + anchoredPosition, localPosition.z);
    // Written directly, since `SetLocalPosition` would derive the anchored position back from it.
    if (std::exchange(localPosition, position) != position) Invalidate();

    const Vec2 newSize = anchors.Size() + sizeDelta;
    // A new pivot shifts `LocalRect` even at the same size, and the children are anchored in that,
    // so both are compared. Stopping here keeps unchanged subtrees from being resolved.
    if (newSize == size && pivot == resolvedPivot) return;
    size = newSize;
    resolvedPivot = pivot;
    for (Transform* child : children) child->OnParentResized();
    Notify(&Component::OnRectChanged);
}
