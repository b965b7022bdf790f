/*
 * Adds the components and assets of the fighters' presentation to the type registry in one call,
 * including the shake settings, which are declared under the settings screens.
 */
#include "presentation/fighters/RegisterFighters.h"

#include "presentation/fighters/CameraImpulseTrigger.h"
#include "presentation/fighters/CloneSkeletonMesh.h"
#include "presentation/fighters/FighterVisual.h"
#include "presentation/fighters/ScreenEffectsManager.h"
#include "presentation/fighters/UIShake.h"
#include "screens/settings/UiShakeSettings.h"

void RegisterFighters(TypeRegistry& types) {
    types.Add<FighterVisual, CloneSkeletonMesh, CameraImpulseTrigger, ScreenEffectsManager>();
    types.Add<UIShake, UiShakePreset, UiShakeSettings>();
}
