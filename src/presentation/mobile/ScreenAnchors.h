#pragma once

#include "engine/scene/Component.h"

class Camera;

/// Keeps a world object at one horizontal place of the screen: -1 is the left edge and 1 the right.
class ScreenAnchor : public Component {
public:
    static void Describe(Schema<ScreenAnchor>& type);

    void EnableFollowX() { followX = true; }
    void DisableFollowX() { followX = false; }

protected:
    void Follow(const Camera& camera, float offset);

    float xOffsetScreen = 0;
    bool followX = true;
};

/// A screen anchor that may have a different place on a phone.
class WorldObjectScreenXOffset final : public ScreenAnchor {
public:
    static void Describe(Schema<WorldObjectScreenXOffset>& type);

private:
    void OnStarted() override;
    void LateTick() override;

    Ref<Camera> uiCamera;
    bool useMobileOffset = false;
    float xOffsetScreenMobile = 0;
};

/// A screen anchor whose object also grows on wide screens and shrinks on square ones.
class FollowCameraXOffset final : public ScreenAnchor {
public:
    static void Describe(Schema<FollowCameraXOffset>& type);

    void EnableScaleWithAspect() { scaleWithAspect = true; }
    void DisableScaleWithAspect() { scaleWithAspect = false; }

private:
    void OnStarted() override;
    void LateTick() override;

    Ref<Camera> targetCamera;
    bool scaleWithAspect = true;
    float referenceAspectRatio = 1.777f;
    float minScaleFactor = 0.75f;
    float maxScaleFactor = 1.25f;
    Vec3 initialLocalScale{1};
};
