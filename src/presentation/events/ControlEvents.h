#pragma once

#include "engine/scene/Component.h"
#include "engine/serialization/DesignerEvent.h"
#include "engine/ui/PointerEvents.h"

class Animator;
class Button;
class ScrollView;
class Toggle;

/// Locks and unlocks several buttons at once.
class InteractableButtonsList final : public Component {
public:
    std::vector<Ref<Button>> buttonsList;

    static void Describe(Schema<InteractableButtonsList>& type);
    void ChangeInteractableState(bool state);
};

/// Raises one event for on and another for off: on its first frame, and whenever the toggle changes.
class ToggleEvents final : public Component {
public:
    Ref<Toggle> toggle;
    DesignerEvent<> onToggleOn;
    DesignerEvent<> onToggleOff;

    static void Describe(Schema<ToggleEvents>& type);

private:
    void OnStarted() override;
    void Announce(bool isOn);
};

/// Tells when the toggle on its entity is locked and unlocked.
class ToggleInteractableEvents final : public Component {
public:
    DesignerEvent<> onInteractableTrue;
    DesignerEvent<> onInteractableFalse;

    static void Describe(Schema<ToggleInteractableEvents>& type);
    void Validate(ContentProblems& problems) const;
    void InvokeAppropriateEvent(bool isInteractable);

private:
    void OnCreated() override;
    void Tick() override;

    Ref<Toggle> toggle;
    bool previousState = false;
};

/// Keeps a chosen option from being tapped off, and plays "Selected" or "Normal" on its animator.
class ToggleLockOnSelected final : public Component {
public:
    void Validate(ContentProblems& problems) const;

private:
    void OnCreated() override;
    void OnActivated() override;
    void ShowState(bool isOn);

    Ref<Toggle> toggle;
    Ref<Animator> animator;
};

/// Lights a trail along a row of toggles, up to but not including the chosen one.
class ToggleSequenceActivator final : public Component {
public:
    std::vector<Ref<Toggle>> toggles;
    std::string targetChildName = "Highlight";

    static void Describe(Schema<ToggleSequenceActivator>& type);

private:
    void OnCreated() override;
    void OnStarted() override;
    void HighlightBefore(std::size_t chosen) const;
};

/// Lets an element that takes pointer events itself sit in a scroll view without blocking the scrolling.
class ForwardScrollToParent final : public Component, public IScrollHandler, public IDragHandler {
public:
    void OnScroll(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    void OnCreated() override;

    Ref<ScrollView> parentScroll;
};
