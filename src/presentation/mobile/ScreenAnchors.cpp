/*
 * Holds world objects at a chosen horizontal place of the screen, whatever its width. Both
 * components pick a camera when they start, falling back on the main one, and then correct the
 * object's x in each LateTick through the shared Follow. One of them can switch to a second
 * offset, and the other also scales its object with the screen's shape.
 */
#include "presentation/mobile/ScreenAnchors.h"

#include "engine/graphics/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Transform.h"

void ScreenAnchor::Describe(Schema<ScreenAnchor>& type) {
    type.Field("xOffsetScreen", &ScreenAnchor::xOffsetScreen);
    type.Field("followX", &ScreenAnchor::followX);
    type.Operation("EnableFollowX", &ScreenAnchor::EnableFollowX);
    type.Operation("DisableFollowX", &ScreenAnchor::DisableFollowX);
}

// Turns the offset into a pixel column and that column back into a world x. On a screen 1000 wide,
// offset -1 gives pixel 0, 0 gives 500 and 0.5 gives 750. The object keeps its own y and z.
void ScreenAnchor::Follow(const Camera& camera, float offset) {
    if (!followX) return;
    Vec3 position = GetTransform()->Position();
    const Vec2 pixel((offset * 0.5f + 0.5f) * Screen::Width(), camera.WorldToScreenPoint(position).y);
    // The camera answers for the plane z = 0, and sees more the further behind it the object is.
    const float depth = Screen::EyeDistance + position.z;
    // At z = 0 the factor is 1. An object as far behind that plane as the eye is before it needs
    // twice the x to appear in the same column.
    position.x = camera.ScreenToWorldPoint(pixel).x * depth / Screen::EyeDistance;
    GetTransform()->SetPosition(position);
}

void WorldObjectScreenXOffset::Describe(Schema<WorldObjectScreenXOffset>& type) {
    type.Base<ScreenAnchor>();
    type.Field("uiCamera", &WorldObjectScreenXOffset::uiCamera);
    type.Field("useMobileOffset", &WorldObjectScreenXOffset::useMobileOffset);
    type.Field("xOffsetScreenMobile", &WorldObjectScreenXOffset::xOffsetScreenMobile);
}

void WorldObjectScreenXOffset::OnStarted() {
    if (!uiCamera) uiCamera = Camera::Main();
}

void WorldObjectScreenXOffset::LateTick() {
    if (uiCamera) Follow(*uiCamera, useMobileOffset ? xOffsetScreenMobile : xOffsetScreen);
}

void FollowCameraXOffset::Describe(Schema<FollowCameraXOffset>& type) {
    type.Base<ScreenAnchor>();
    type.Field("targetCamera", &FollowCameraXOffset::targetCamera);
    type.Field("scaleWithAspect", &FollowCameraXOffset::scaleWithAspect);
    type.Field("referenceAspectRatio", &FollowCameraXOffset::referenceAspectRatio);
    type.Field("minScaleFactor", &FollowCameraXOffset::minScaleFactor);
    type.Field("maxScaleFactor", &FollowCameraXOffset::maxScaleFactor);
    type.Operation("EnableScaleWithAspect", &FollowCameraXOffset::EnableScaleWithAspect);
    type.Operation("DisableScaleWithAspect", &FollowCameraXOffset::DisableScaleWithAspect);
}

void FollowCameraXOffset::OnStarted() {
    if (!targetCamera) targetCamera = Camera::Main();
    // Scaling starts from this value each frame, so the factor never builds up on itself.
    initialLocalScale = GetTransform()->LocalScale();
}

void FollowCameraXOffset::LateTick() {
    if (!targetCamera) return;
    Follow(*targetCamera, xOffsetScreen);
    if (!scaleWithAspect) return;
    // A 2400 by 1080 screen gives 2.222 / 1.777, about 1.25. A square one gives about 0.56, which
    // the default minimum raises to 0.75.
    const float widening = Screen::Width() / Screen::Height() / referenceAspectRatio;
    GetTransform()->SetLocalScale(initialLocalScale * Clamp(widening, minScaleFactor, maxScaleFactor));
}
