/*
 * Makes the engine's types known to the registry: entities, transforms, the theme, skeletons, text
 * and audio are added here, those of the interface and of graphics by functions of their own.
 */
#include "engine/Application.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Theme.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/RegisterGraphics.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/ui/RegisterInterface.h"

void RegisterEngine(TypeRegistry& types) {
    types.Add<Entity, Transform, RectTransform, Theme>();
    types.Add<SkeletonData, SkeletonMoves, SkeletonAnimation, SkeletonView>();
    types.Add<Label, StringTable, LocalizationSettings>();
    types.Add<AudioClip, AudioSource, AudioMixer, AudioMixerGroup>();
    RegisterInterface(types);
    RegisterGraphics(types);
}
