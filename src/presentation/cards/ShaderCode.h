#pragma once

#include <vector>

#include "engine/scene/Transform.h"

class Image;
class Material;

/// Gives a card's images materials of their own, and tells those how its parent is tilted, so that editions shimmer.
class ShaderCode final : public Component {
public:
    /// By default, every image under it.
    std::vector<Ref<Image>> images;

    static void Describe(Schema<ShaderCode>& type);

private:
    void OnCreated() override;
    void Tick() override;

    std::vector<Pinned<Material>> ms;
    Quat lastRotation{1, 0, 0, 0};
};
