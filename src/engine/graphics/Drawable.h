#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/scene/Component.h"

/// A component that takes part in drawing. The scene is walked in hierarchy order: on each active entity every enabled
/// drawable gets `Enter`, then every one gets `Draw`, and then come the children. Nothing is walked without a renderer.
class Drawable : public Component {
public:
    /// Changes how this entity and everything under it is drawn, as a canvas, a mask or a fading group does.
    virtual void Enter(DrawState&) const {}
    virtual void Draw(DrawList&) {}

    Drawable* AsDrawable() final { return this; }
};

/// A drawable that can stand in the world as well as under a canvas.
class Renderer : public Drawable {
public:
    /// Outside a canvas: the place of this entity, and of those under it that name none, among all that is drawn.
    int SortingOrder = Inherited;

    static void Describe(Schema<Renderer>& type) { type.Field("SortingOrder", &Renderer::SortingOrder); }

    void Enter(DrawState& state) const override {
        if (!state.InCanvas && SortingOrder != Inherited) state.SortingOrder = SortingOrder;
    }

private:
    static constexpr int Inherited = std::numeric_limits<int>::min();
};
