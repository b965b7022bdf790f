/*
 * Hands fourteen component types to the registry, in calls grouped by the header that declares
 * them. SequencedDelayedEvents' nested DelayedEvent is a plain struct and is not listed.
 */
#include "presentation/events/RegisterEvents.h"

#include "presentation/events/ControlEvents.h"
#include "presentation/events/Followers.h"
#include "presentation/events/TimedEvents.h"

void RegisterEvents(TypeRegistry& types) {
    types.Add<AnimatorEvent, SequencedDelayedEvents, ButtonDisabledTimer, EnableCanvasAfterTime, DestroyCanvas>();
    types.Add<InteractableButtonsList, ToggleEvents, ToggleInteractableEvents, ToggleLockOnSelected>();
    types.Add<ToggleSequenceActivator, ForwardScrollToParent>();
    types.Add<FollowCursorUI, FollowTransform, CursorManager>();
}
