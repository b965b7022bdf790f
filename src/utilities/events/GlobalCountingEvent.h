#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/serialization/DesignerEvent.h"
#include "utilities/Comparison.h"

namespace Quorvel::Utilkit {

class GlobalCountingEventListener;

/// A channel that holds a count, which it can keep in the preference store.
class GlobalCountingEvent final : public Asset {
public:
    /// Its key in the preference store.
    std::string Guid;
    bool initialEnabled = true;
    int initialCount = 0;
    bool SaveInPreferences = false;
    std::vector<Ref<GlobalCountingEventListener>> Listeners;

    static void Describe(Schema<GlobalCountingEvent>& type);
    void Validate(ContentProblems& problems) const;
    void OnLoaded() override;

    int Count() const { return currentCount; }
    /// `Set` and `Add` do nothing while it is disabled.
    void Set(int amount);
    int Add(int amount);
    void SetEnabled(bool enabled);
    void ResetToInitial();

private:
    std::string EnabledKey() const { return Guid + "_Enabled"; }
    void SetCount(int count);

    bool currentlyEnabled = true;
    int currentCount = 0;
};

/// Raises designer events when a channel's count meets their thresholds.
class GlobalCountingEventListener : public Component {
public:
    struct CountingEvent {
        std::string name;
        DesignerEvent<> OnTriggered;
        /// Raised in its place when the count meets the threshold already as the listener is enabled.
        DesignerEvent<> OnAlreadyTriggered;
        enum Comparison Comparison = Comparison::Equal;
        int RequiredCount = 1;
        bool TriggerOnce = false;
        bool Triggered = false;

        static void Describe(Schema<CountingEvent>& type);
    };

    Ref<class GlobalCountingEvent> GlobalCountingEvent;
    std::vector<CountingEvent> Events;

    static void Describe(Schema<GlobalCountingEventListener>& type);

    virtual void OnCountChanged(int count) { Raise(count, &CountingEvent::OnTriggered); }
    /// Enables or disables the channel, not this component.
    void SetEnabled(bool enabled) { GlobalCountingEvent->SetEnabled(enabled); }

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void Raise(int count, DesignerEvent<> CountingEvent::* response);
};

/// Lets the scene's controls change a counting channel.
class GlobalCountingEventTrigger final : public Component {
public:
    Ref<GlobalCountingEvent> CountingEvent;

    static void Describe(Schema<GlobalCountingEventTrigger>& type);

    void AddCount(int count) { CountingEvent->Add(count); }
    void SetCount(int count) { CountingEvent->Set(count); }
    /// Enables or disables the channel, not this component.
    void SetEnabled(bool enabled) { CountingEvent->SetEnabled(enabled); }
};

} // namespace Quorvel::Utilkit
