#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Button.h"

class Card;

/// Something that can be done with a card. Its button, if it has one, shows exactly while somebody listens.
class CardAction {
public:
    explicit CardAction(const Ref<Button>& shownBy) : button(shownBy) {}

    /// Has a click on the button call `onClick`.
    template <class Owner>
    void Connect(Owner* owner, void (Owner::*onClick)()) {
        if (button) button->OnClick.Add(owner, onClick);
        RefreshButton();
    }

    template <class Owner, class Callback>
    void Add(Owner* owner, Callback callback) {
        subscribers.Add(owner, callback);
        RefreshButton();
    }

    template <class Method>
    void Remove(const Object* owner, Method method) {
        subscribers.Remove(owner, method);
        RefreshButton();
    }

    void Clear() {
        subscribers.Clear();
        RefreshButton();
    }

    void Invoke(const Ref<Card>& card) const { subscribers.Invoke(card); }

private:
    void RefreshButton() const {
        if (button) button->GetEntity()->SetActive(subscribers.HasListeners());
    }

    const Ref<Button>& button;
    Event<Ref<Card>> subscribers;
};
