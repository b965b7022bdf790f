/*
 * Finds what lies under a world point by testing it against the box of each collider in the scene,
 * in that entity's local space.
 */
#include "engine/scene/Collider2D.h"

#include "engine/scene/Scene.h"

void Collider2D::Describe(Schema<Collider2D>& type) {
    type.Field("Size", &Collider2D::Size);
    type.Field("Offset", &Collider2D::Offset);
}

std::optional<RaycastHit2D> Collider2D::Raycast(Vec2 point, int layerMask) {
    Ref<Collider2D> nearest;
    for (const Ref<Collider2D>& collider : Scene::FindAll<Collider2D>()) {
        const int layer = collider->GetEntity()->Layer;
        // Layers outside 0 to 31 have no bit and never match; shifting by them would be undefined.
        // Layer 3 needs a mask containing 8.
        const bool inMask = layer >= 0 && layer < 32 && (layerMask >> layer & 1);
        if (!inMask || !collider->IsActiveAndEnabled() || !collider->Contains(point)) continue;
        // Smaller z is closer to the eye. On a tie the collider found first stays.
        if (!nearest || collider->GetTransform()->Position().z < nearest->GetTransform()->Position().z)
            nearest = collider;
    }
    if (!nearest) return std::nullopt;
    return RaycastHit2D{nearest->GetEntity(), point};
}

bool Collider2D::Contains(Vec2 worldPoint) const {
    const Ref<Transform> transform = GetTransform();
    // Using the entity's own z puts the point at its depth, whatever that is.
    const Vec2 local = transform->InverseTransformPoint(Vec3(worldPoint, transform->Position().z));
    return Rect{Offset - Size / 2.0f, Offset + Size / 2.0f}.Contains(local);
}
