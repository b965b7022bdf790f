#pragma once

#include "engine/platform/Screen.h"
#include "engine/scene/Transform.h"

/// Undoes the scale of the entities above it, so that a small card's texts and buttons keep their size.
class KeepCanvasScale final : public Component {
    void OnActivated() override { LateTick(); }

    void LateTick() override {
        const float inherited = GetTransform()->Parent()->WorldScale().x * Screen::UnitsPerWorldUnit;
        if (inherited > 0) GetTransform()->SetLocalScale(Vec3(1 / inherited));
    }
};
