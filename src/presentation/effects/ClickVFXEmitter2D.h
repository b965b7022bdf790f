#pragma once

#include "engine/scene/Component.h"

class Camera;
class GraphicRaycaster;

/// Places an effect where the player taps the world, unless the tap was meant for a control.
class ClickVFXEmitter2D final : public Component {
public:
    Ref<Entity> vfxTemplate;
    Ref<GraphicRaycaster> raycaster;
    /// By default the main one.
    Ref<Camera> mainCamera;
    /// A bit for each layer whose colliders count.
    int validLayers = 0;
    bool Debugging = false;

    static void Describe(Schema<ClickVFXEmitter2D>& type);

private:
    void Tick() override;
    bool IsOverControl(Vec2 pixel) const;
    void Trace(std::string_view line) const;
};
