/*
 * Starts routines on a component and tests whether scene objects are active. `WaitAll` starts its
 * whole batch through `RunRoutine`, then returns a routine that awaits the handles.
 */
#include "utilities/Utils.h"

#include "engine/core/Log.h"

namespace Quorvel::Utilkit::Utils {
namespace {

// Awaiting in turn ends with the slowest, as all were started beforehand. The handles are taken by
// value so that they live in the coroutine's frame.
Routine AwaitEach(std::vector<RoutineHandle> handles) {
    for (const RoutineHandle& handle : handles) co_await handle;
}

} // namespace

RoutineHandle RunRoutine(const Ref<Component>& owner, Routine routine) {
    if (!owner) {
        Log::Error("Can't start Routine because component has been destroyed");
        return {};
    }
    return routine ? owner->StartRoutine(std::move(routine)) : RoutineHandle();
}

Routine WaitAll(const Ref<Component>& owner, std::vector<Routine> routines) {
    // Checked here too, so a batch logs one error, not one per routine.
    if (!owner) {
        Log::Error("Can't start Routines because component has been destroyed");
        return {};
    }
    std::vector<RoutineHandle> handles;
    handles.reserve(routines.size());
    for (Routine& routine : routines) handles.push_back(RunRoutine(owner, std::move(routine)));
    return AwaitEach(std::move(handles));
}

bool IsAliveAndActive(const Ref<Object>& object) {
    if (const Ref<Component> component = object.As<Component>())
        return component->Enabled() && component->GetEntity()->ActiveInHierarchy();
    const Ref<Entity> entity = object.As<Entity>();
    return entity && entity->ActiveSelf();
}

} // namespace Quorvel::Utilkit::Utils
