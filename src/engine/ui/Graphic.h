#pragma once

#include "engine/core/Color.h"
#include "engine/graphics/Drawable.h"
#include "engine/scene/Transform.h"

class Material;

/// Something that a canvas draws in its entity's rectangle, and that pointers can hit. An entity has one at most.
class Graphic : public Drawable {
public:
    /// Whether it stops pointers. Off unless authored, so that decoration never covers a control.
    bool RaycastTarget = false;
    /// Touches are taken over at least this size, around the rectangle's centre.
    Vec2 MinTouchSize{0};

    /// The fields Color, Material, RaycastTarget and MinTouchSize, and the operations SetColor and SetAlpha.
    static void Describe(Schema<Graphic>& type);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Empty for the default one.
    const Ref<Material>& GetMaterial() const { return material; }
    /// Keeps a material that was made at run time alive.
    void SetMaterial(const Ref<Material>& value);

    Ref<RectTransform> GetRectTransform() const { return GetEntity()->GetRectTransform(); }
    /// In its own space. Empty on a plain transform.
    Rect LocalRect() const;
    /// In its own space.
    Rect TouchRect() const;

    /// What `FitToContent` makes of the rectangle. The height is asked for once the width is settled.
    virtual float PreferredWidth() { return 0; }
    virtual float PreferredHeight(float /*width*/) { return 0; }

    void Draw(DrawList& list) final;
    /// Adds its geometry to the list. `tint` is its colour.
    virtual void Draw(DrawList& list, const Mat4& toWorld, Color tint) = 0;

protected:
    /// To be called when the preferred size may have changed. It costs nothing unless something fits to it.
    void MarkLayoutDirty();

    // An override of these calls them.
    void OnActivated() override;
    void OnDeactivated() override;

    Color color = Color::White();

private:
    Ref<Material> material;
    Pin materialPin;
};
