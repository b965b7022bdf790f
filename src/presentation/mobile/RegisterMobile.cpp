/*
 * Adds the phone interface's component types to the registry that the caller passes in.
 */
#include "presentation/mobile/RegisterMobile.h"

#include "presentation/mobile/CanvasRenderModeSwitcher.h"
#include "presentation/mobile/ConsumableGroupMobile.h"
#include "presentation/mobile/MobileButtonSwapper.h"
#include "presentation/mobile/MobileCardsBehavior.h"
#include "presentation/mobile/MobileUIManager.h"
#include "presentation/mobile/ScreenAnchors.h"
#include "presentation/mobile/StoreManager.h"
#include "presentation/mobile/TapAndHoldDetector.h"

// ScreenAnchor is not listed: it is the base of two types here, whose Describe functions take in
// its fields through Base.
void RegisterMobile(TypeRegistry& types) {
    types.Add<MobileUIManager, MobileButtonSwapper, MobileCardsBehavior, ConsumableGroupMobile, TapAndHoldDetector>();
    types.Add<WorldObjectScreenXOffset, FollowCameraXOffset, CanvasRenderModeSwitcher, StoreManager>();
}
