#pragma once

#include "engine/scene/Component.h"
#include "engine/serialization/DesignerEvent.h"

class Button;

/// Lets an authored animation raise one of several designer events by its number.
class AnimatorEvent final : public Component {
public:
    std::vector<DesignerEvent<>> events;

    static void Describe(Schema<AnimatorEvent>& type);
    void PlayEvent(int i);
};

/// Raises designer events one after another, each after its own delay. Several runs may overlap.
class SequencedDelayedEvents final : public Component {
public:
    struct DelayedEvent {
        float delay = 0;
        DesignerEvent<> engineEvent;

        static void Describe(Schema<DelayedEvent>& type);
    };

    Ref<Button> triggerButton;
    std::vector<DelayedEvent> eventSequence;

    static void Describe(Schema<SequencedDelayedEvents>& type);
    void StartSequence();

private:
    void OnStarted() override;
    Routine RunSequence();
};

/// Keeps the button on its entity from reacting for two seconds.
class ButtonDisabledTimer final : public Component {
public:
    static void Describe(Schema<ButtonDisabledTimer>& type);
    void DisableTimer();

private:
    void OnStarted() override;
    void OnDeactivated() override;
    Routine Lock();
    void Unlock();

    Ref<Button> button;
    bool locked = false;
};

/// Despite its name, deactivates the listed entities a second after it is created.
class EnableCanvasAfterTime final : public Component {
public:
    std::vector<Ref<Entity>> canvasList;

    static void Describe(Schema<EnableCanvasAfterTime>& type);

private:
    void OnCreated() override;
    Routine DeactivateLater();
};

/// Lets a designer event destroy this entity.
class DestroyCanvas final : public Component {
public:
    static void Describe(Schema<DestroyCanvas>& type);
    void DestroyObject();
};
