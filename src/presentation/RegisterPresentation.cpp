/*
 * Fills a type registry with the presentation layer by handing the same reference to one register
 * function for each area, such as RegisterAudio, which adds AudioManager. It keeps no state of its
 * own.
 */
#include "presentation/RegisterPresentation.h"

#include "engine/serialization/Schema.h"
#include "presentation/audio/RegisterAudio.h"
#include "presentation/cards/RegisterCardPresentation.h"
#include "presentation/effects/RegisterVisualEffects.h"
#include "presentation/events/RegisterEvents.h"
#include "presentation/fighters/RegisterFighters.h"
#include "presentation/mobile/RegisterMobile.h"
#include "presentation/widgets/RegisterWidgets.h"

void RegisterPresentation(TypeRegistry& types) {
    RegisterMobile(types);
    RegisterWidgets(types);
    RegisterEvents(types);
    RegisterVisualEffects(types);
    RegisterAudio(types);
    RegisterFighters(types);
    RegisterCardPresentation(types);
}
