#pragma once

#include <vector>

#include "engine/scene/Transform.h"

/// Turns the scene's desktop layout into the phone's on the first frame.
class MobileUIManager final : public Component {
public:
    /// A live element, and a marker that holds its place on a phone.
    template <class T>
    struct PlacementPair {
        Ref<T> original;
        Ref<T> mobile;

        static void Describe(Schema<PlacementPair>& type) {
            type.Field("original", &PlacementPair::original);
            type.Field("mobile", &PlacementPair::mobile);
        }
    };
    using RectTransformPair = PlacementPair<RectTransform>;
    using TransformPair = PlacementPair<Transform>;

    struct TogglePair {
        Ref<Entity> desktopObject;
        Ref<Entity> mobileObject;
        bool revertOnNonMobile = true;

        static void Describe(Schema<TogglePair>& type);
    };

    static void Describe(Schema<MobileUIManager>& type);
    void TryApply();

private:
    void OnStarted() override { TryApply(); }

    std::vector<RectTransformPair> rectPairs;
    std::vector<TransformPair> transformPairs;
    std::vector<TogglePair> toggles;
};
