/*
 * Holds the parts of the event channels that are not generic: the trigger without a value, the
 * trigger with a localized text, and the registration of the channel types. Typed triggers and the
 * delivery to listeners are templates in the header.
 */
#include "utilities/events/GlobalEvent.h"

#include "utilities/events/GlobalCountingEvent.h"

namespace Quorvel::Utilkit {

void GlobalEventTriggerBase<>::Describe(Schema<GlobalEventTriggerBase>& type) {
    type.Field("TriggerOnEnable", &GlobalEventTriggerBase::TriggerOnEnable);
    type.Field("GlobalEvent", &GlobalEventTriggerBase::GlobalEvent).Required();
    type.Operation("Trigger", &GlobalEventTriggerBase::Trigger);
}

// Reaches only listeners that are registered by now; the channel keeps nothing for those activated
// later.
void GlobalEventTriggerBase<>::OnActivated() {
    if (TriggerOnEnable) Trigger();
}

void GlobalLocalizedStringEventTrigger::Describe(Schema<GlobalLocalizedStringEventTrigger>& type) {
    // The channel field comes from the string trigger's description; only the text is added here.
    type.Base<GlobalEventTriggerBase>();
    type.Field("LocalizedString", &GlobalLocalizedStringEventTrigger::LocalizedString);
}

void RegisterEventChannels(TypeRegistry& types) {
    types.Add<GlobalEvent<>, GlobalEventListener<>, GlobalEventTriggerBase<>>();
    types.Add<GlobalIntEvent, GlobalIntEventListener, GlobalIntEventTrigger>();
    types.Add<GlobalFloatEvent, GlobalFloatEventListener, GlobalFloatEventTrigger>();
    types.Add<GlobalStringEvent, GlobalStringEventListener, GlobalStringEventTrigger,
              GlobalLocalizedStringEventTrigger>();
    types.Add<GlobalEntityEvent, GlobalEntityEventListener, GlobalEntityEventTrigger>();
    types.Add<GlobalTransformEvent, GlobalTransformEventListener, GlobalTranformEventTrigger>();
    types.Add<GlobalCountingEvent, GlobalCountingEventListener, GlobalCountingEventTrigger>();
}

} // namespace Quorvel::Utilkit
