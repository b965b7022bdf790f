/*
 * Hands the visual effect types to the registry, in three calls that hold five, four and three
 * types. SkeletonSkinCyclerUI's nested PartUI and PartIndex are plain structs rather than
 * components and are not listed.
 */
#include "presentation/effects/RegisterVisualEffects.h"

#include "presentation/effects/ClickVFXEmitter2D.h"
#include "presentation/effects/FichaMover.h"
#include "presentation/effects/IdleMotion.h"
#include "presentation/effects/MaterialEffects.h"
#include "presentation/effects/SkeletonReactions.h"
#include "presentation/effects/SkeletonSkinCyclerUI.h"

void RegisterVisualEffects(TypeRegistry& types) {
    types.Add<DancingText, FloatingUI, InfiniteRotatingParticle, RandomRotation, UICursorTilt>();
    types.Add<Dissolve, MaterialPropertiesEvents, ClickVFXEmitter2D, FichaMover>();
    types.Add<SkeletonClickAnimation, SkeletonToggleAutoAnimator, SkeletonSkinCyclerUI>();
}
