/*
 * Registers a graphic with its entity while it is active, gives its drawing and touch rectangles,
 * and asks for a new layout when something fits to it.
 */
#include "engine/ui/Graphic.h"

#include <glm/common.hpp>

#include "engine/graphics/Material.h"
#include "engine/ui/Layout.h"

void Graphic::Describe(Schema<Graphic>& type) {
    type.Field("Color", &Graphic::color);
    type.Field("Material", &Graphic::material);
    type.Field("RaycastTarget", &Graphic::RaycastTarget);
    type.Field("MinTouchSize", &Graphic::MinTouchSize);
    type.Operation("SetColor", &Graphic::SetColor);
    type.Operation("SetAlpha", &Graphic::SetAlpha);
}

void Graphic::SetMaterial(const Ref<Material>& value) {
    materialPin = Pin(value.GetLifeline());
    material = value;
}

Rect Graphic::LocalRect() const {
    const RectTransform* rect = GetTransform()->AsRect();
    return rect ? rect->LocalRect() : Rect{};
}

Rect Graphic::TouchRect() const {
    const Rect rect = LocalRect();
    // Each axis grows by itself: a 20 by 100 rectangle with a minimum of 60 by 60 takes touches
    // over 60 by 100.
    const Vec2 half = glm::max(rect.Size(), MinTouchSize) * 0.5f;
    return {rect.Center() - half, rect.Center() + half};
}

void Graphic::Draw(DrawList& list) {
    // At alpha 0 nothing is drawn, but the graphic can still be hit.
    if (color.a > 0) Draw(list, GetTransform()->LocalToWorld(), color);
}

void Graphic::MarkLayoutDirty() {
    if (IsActiveAndEnabled() && GetEntity()->Interface.fit) Layout::MarkDirty(*GetTransform());
}

void Graphic::OnActivated() {
    GetEntity()->Interface.graphic = this;
    MarkLayoutDirty();
}

void Graphic::OnDeactivated() {
    InterfaceParts& parts = GetEntity()->Interface;
    // Another graphic may have registered since, and must not be cleared.
    if (parts.graphic == this) parts.graphic = nullptr;
    if (parts.fit) Layout::MarkDirty(*GetTransform());
}
