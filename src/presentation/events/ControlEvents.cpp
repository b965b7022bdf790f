/*
 * Connects buttons, toggles and scroll views to designer events, animations and each other. Three
 * of the toggle components listen to OnValueChanged and also read IsOn when they start or are
 * activated, because the event reports changes only. ToggleInteractableEvents compares the
 * interactable flag on each Tick instead. ForwardScrollToParent passes pointer events on to a
 * scroll view it looks up once, at creation.
 */
#include "presentation/events/ControlEvents.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "presentation/OwnPart.h"

namespace {

// Searches depth first: a child's whole subtree is tried before its next sibling, and the parent's
// own name isn't tested. An empty reference means nothing matched.
Ref<Entity> FindDescendant(const Transform& parent, std::string_view name) {
    for (const Transform* child : parent.Children()) {
        if (child->ObjectName() == name) return child->GetEntity();
        if (Ref<Entity> found = FindDescendant(*child, name)) return found;
    }
    return {};
}

} // namespace

void InteractableButtonsList::Describe(Schema<InteractableButtonsList>& type) {
    type.Field("buttonsList", &InteractableButtonsList::buttonsList);
    type.Operation("ChangeInteractableState", &InteractableButtonsList::ChangeInteractableState);
}

void InteractableButtonsList::ChangeInteractableState(bool state) {
    for (const Ref<Button>& button : buttonsList)
        if (button) button->SetInteractable(state);
}

void ToggleEvents::Describe(Schema<ToggleEvents>& type) {
    type.Field("toggle", &ToggleEvents::toggle).Required();
    type.Field("onToggleOn", &ToggleEvents::onToggleOn);
    type.Field("onToggleOff", &ToggleEvents::onToggleOff);
}

void ToggleEvents::OnStarted() {
    toggle->OnValueChanged.Add(this, &ToggleEvents::Announce);
    Announce(toggle->IsOn());
}

void ToggleEvents::Announce(bool isOn) { (isOn ? onToggleOn : onToggleOff).Invoke(); }

void ToggleInteractableEvents::Describe(Schema<ToggleInteractableEvents>& type) {
    type.Field("onInteractableTrue", &ToggleInteractableEvents::onInteractableTrue);
    type.Field("onInteractableFalse", &ToggleInteractableEvents::onInteractableFalse);
    type.Operation("InvokeAppropriateEvent", &ToggleInteractableEvents::InvokeAppropriateEvent);
}

void ToggleInteractableEvents::Validate(ContentProblems& problems) const {
    RequireOwnPart<Toggle>(*this, "ToggleInteractableEvents", "toggle", problems);
}

void ToggleInteractableEvents::InvokeAppropriateEvent(bool isInteractable) {
    (isInteractable ? onInteractableTrue : onInteractableFalse).Invoke();
}

void ToggleInteractableEvents::OnCreated() {
    toggle = OwnPart<Toggle>(*this, "ToggleInteractableEvents", "toggle");
    if (!toggle) return;
    previousState = toggle->Interactable();
    InvokeAppropriateEvent(previousState);
}

void ToggleInteractableEvents::Tick() {
    if (!toggle || toggle->Interactable() == previousState) return;
    // Stored before the event is raised, so a handler that changes the toggle's interactable state
    // is noticed on the next Tick.
    previousState = toggle->Interactable();
    InvokeAppropriateEvent(previousState);
}

void ToggleLockOnSelected::Validate(ContentProblems& problems) const {
    RequireOwnPart<Toggle>(*this, "ToggleLockOnSelected", "toggle", problems);
}

void ToggleLockOnSelected::OnCreated() {
    toggle = OwnPart<Toggle>(*this, "ToggleLockOnSelected", "toggle");
    animator = GetComponent<Animator>();
    if (toggle) toggle->OnValueChanged.Add(this, &ToggleLockOnSelected::ShowState);
}

// Brings the animator and the lock back in line with the toggle whenever this is activated.
void ToggleLockOnSelected::OnActivated() {
    if (toggle) ShowState(toggle->IsOn());
}

void ToggleLockOnSelected::ShowState(bool isOn) {
    if (animator) animator->Play(isOn ? "Selected" : "Normal");
    // The toggle that is on can't be tapped off; it takes input again once something else turns it
    // off.
    if (toggle) toggle->SetInteractable(!isOn);
}

void ToggleSequenceActivator::Describe(Schema<ToggleSequenceActivator>& type) {
    type.Field("toggles", &ToggleSequenceActivator::toggles);
    type.Field("targetChildName", &ToggleSequenceActivator::targetChildName);
}

void ToggleSequenceActivator::OnCreated() {
    // Found children are added after the toggles set in content, and the resulting order is the
    // order of the trail. The callbacks keep positions in it, so it must not change afterwards.
    std::ranges::copy(GetComponentsInChildren<Toggle>(), std::back_inserter(toggles));
    for (std::size_t i = 0; i < toggles.size(); ++i)
        toggles[i]->OnValueChanged.Add(this, [this, i](bool isOn) {
            // Switching off changes nothing, which leaves the trail standing until another toggle
            // comes on.
            if (isOn) HighlightBefore(i);
        });
}

void ToggleSequenceActivator::OnStarted() {
    const auto chosen = std::ranges::find_if(toggles, [](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
    // With no toggle on, the highlights are left as they are.
    if (chosen != toggles.end()) HighlightBefore(chosen - toggles.begin());
}

// With four toggles and chosen 2, the highlights of 0 and 1 are on and those of 2 and 3 off;
// chosen 0 turns them all off. A toggle without the named child is skipped.
void ToggleSequenceActivator::HighlightBefore(std::size_t chosen) const {
    for (std::size_t i = 0; i < toggles.size(); ++i)
        if (const Ref<Entity> highlight = FindDescendant(*toggles[i]->GetTransform(), targetChildName))
            highlight->SetActive(i < chosen);
}

void ForwardScrollToParent::OnCreated() { parentScroll = GetComponentInParent<ScrollView>(); }

void ForwardScrollToParent::OnScroll(PointerEvent& event) {
    if (parentScroll) parentScroll->OnScroll(event);
}

void ForwardScrollToParent::OnBeginDrag(PointerEvent& event) {
    if (parentScroll) parentScroll->OnBeginDrag(event);
}

void ForwardScrollToParent::OnDrag(PointerEvent& event) {
    if (parentScroll) parentScroll->OnDrag(event);
}

void ForwardScrollToParent::OnEndDrag(PointerEvent& event) {
    if (parentScroll) parentScroll->OnEndDrag(event);
}
