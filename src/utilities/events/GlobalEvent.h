#pragma once

#include <algorithm>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/localization/LocalizedString.h"
#include "engine/scene/Transform.h"
#include "engine/serialization/DesignerEvent.h"
#include "utilities/Utilkit.h"

// A channel is an asset through which scene objects signal each other without referring to each other. With no type
// argument it carries nothing; with one, a value of that type.
namespace Quorvel::Utilkit {

template <class... T>
class GlobalEventListener;

/// A listener is registered once for each time it was enabled, so leaving takes one of them away.
template <class Listener>
void EraseFirst(std::vector<Ref<Listener>>& listeners, std::type_identity_t<Listener>* leaving) {
    if (const auto at = std::find(listeners.begin(), listeners.end(), leaving); at != listeners.end())
        listeners.erase(at);
}

template <class... T>
class GlobalEvent : public Asset {
public:
    std::vector<Ref<GlobalEventListener<T...>>> Listeners;

    static void Describe(Schema<GlobalEvent>& type) { type.Operation("Trigger", &GlobalEvent::Trigger); }
    /// A channel starts with no listeners whenever it is loaded (and it is unloaded only with the store, which frees
    /// the list with it).
    void OnLoaded() override { Listeners.clear(); }

    /// Listeners that come or go meanwhile count from the next time on.
    void Trigger(T... argument) const {
        for (const auto snapshot = Listeners; const auto& listener : snapshot)
            if (listener) listener->OnTrigger.Invoke(argument...);
    }
};

/// Raises its designer event when its channel fires, for as long as it is enabled.
template <class... T>
class GlobalEventListener : public Component {
public:
    Ref<Utilkit::GlobalEvent<T...>> GlobalEvent;
    DesignerEvent<T...> OnTrigger;

    static void Describe(Schema<GlobalEventListener>& type) {
        type.Field("GlobalEvent", &GlobalEventListener::GlobalEvent);
        type.Field("OnTrigger", &GlobalEventListener::OnTrigger);
    }

private:
    void OnActivated() override {
        if (GlobalEvent) GlobalEvent->Listeners.emplace_back(this);
    }
    void OnDeactivated() override {
        if (GlobalEvent) EraseFirst(GlobalEvent->Listeners, this);
    }
};

/// Fires a channel with a value: the one it is given, or else one that its kind supplies.
template <class... T>
class GlobalEventTriggerBase : public Component {
public:
    Ref<Utilkit::GlobalEvent<T...>> GlobalEvent;

    static void Describe(Schema<GlobalEventTriggerBase>& type) {
        type.Field("GlobalEvent", &GlobalEventTriggerBase::GlobalEvent).Required();
        type.Operation("Trigger", static_cast<void (GlobalEventTriggerBase::*)()>(&GlobalEventTriggerBase::Trigger));
        type.Operation("Trigger",
                       static_cast<void (GlobalEventTriggerBase::*)(T...)>(&GlobalEventTriggerBase::Trigger));
    }

    virtual void Trigger() = 0;
    virtual void Trigger(T... argument) { GlobalEvent->Trigger(argument...); }
};

/// Fires a plain channel.
template <>
class GlobalEventTriggerBase<> : public Component {
public:
    bool TriggerOnEnable = false;
    Ref<Utilkit::GlobalEvent<>> GlobalEvent;

    static void Describe(Schema<GlobalEventTriggerBase>& type);
    void Trigger() { GlobalEvent->Trigger(); }

private:
    void OnActivated() override;
};

/// Fires a channel with an authored value.
template <class T>
class GlobalEventTrigger : public GlobalEventTriggerBase<T> {
public:
    T Value{};

    static void Describe(Schema<GlobalEventTrigger>& type) {
        type.template Base<GlobalEventTriggerBase<T>>();
        type.Field("Value", &GlobalEventTrigger::Value);
    }

    using GlobalEventTriggerBase<T>::Trigger;
    void Trigger() override { Trigger(Value); }
};

/// Fires a string channel with a text in the current language.
class GlobalLocalizedStringEventTrigger final : public GlobalEventTriggerBase<std::string> {
public:
    class LocalizedString LocalizedString;

    static void Describe(Schema<GlobalLocalizedStringEventTrigger>& type);

    using GlobalEventTriggerBase::Trigger;
    void Trigger() override { Trigger(LocalizedString.Text()); }
};

class GlobalIntEvent final : public GlobalEvent<int> {};
class GlobalFloatEvent final : public GlobalEvent<float> {};
class GlobalStringEvent final : public GlobalEvent<std::string> {};
class GlobalEntityEvent final : public GlobalEvent<Ref<Entity>> {};
class GlobalTransformEvent final : public GlobalEvent<Ref<Transform>> {};

// These two have no channel and no behaviour.
class GlobalIntEventListener final : public Component {};
class GlobalFloatEventListener final : public Component {};

class GlobalStringEventListener final : public GlobalEventListener<std::string> {};
class GlobalEntityEventListener final : public GlobalEventListener<Ref<Entity>> {};
class GlobalTransformEventListener final : public GlobalEventListener<Ref<Transform>> {};

class GlobalIntEventTrigger final : public GlobalEventTrigger<int> {};
class GlobalFloatEventTrigger final : public GlobalEventTrigger<float> {};
class GlobalStringEventTrigger final : public GlobalEventTrigger<std::string> {};
class GlobalEntityEventTrigger final : public GlobalEventTrigger<Ref<Entity>> {};
class GlobalTranformEventTrigger final : public GlobalEventTrigger<Ref<Transform>> {};

/// Registers the plain, typed and counting channels with their listeners and triggers.
void RegisterEventChannels(TypeRegistry& types);

} // namespace Quorvel::Utilkit
