#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/Scene.h"

void Component::Describe(Schema<Component>& type) {
    type.Field("Enabled", &Component::enabled);
    type.Operation("SetEnabled", &Component::SetEnabled);
}

const std::string& Component::ObjectName() const { return entity->ObjectName(); }

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) != value) RefreshActivation();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Callbacks still run while a scene is taken down, and what they would start has no frame left to run in.
    if (!routine || removed || entity->IsDying()) return {};
    if (!entity->ActiveInHierarchy()) {
        Log::Error("{0} cannot start a routine, because {1} is not active", ShortTypeName(typeid(*this)),
                   entity->Path());
        return {};
    }
    return Scheduler::Current().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (runningRoutines > 0) Scheduler::Current().StopAllOf(*this);
}

void Component::Create() {
    if (created || removed || !entity->ActiveInHierarchy()) return;
    created = true;
    Guarded(this, [this] { OnCreated(); });
}

void Component::SetLateTicking(bool on) {
    lateTicks = on;
    // A paused one leaves the list at its next walk, and an inactive one joins it when it is activated.
    if (on && activated && started) Scene::Current().EnlistForTicks(*this);
}

void Component::RefreshActivation() {
    const bool active = enabled && created && !removed && entity->ActiveInHierarchy();
    if (std::exchange(activated, active) == active) return;
    if (active) Scene::Current().OnActivated(*this);
    Guarded(this, [&] { active ? OnActivated() : OnDeactivated(); });
}
