#pragma once

#include <tuple>

#include "engine/core/Event.h"
#include "engine/serialization/Schema.h"

/// The calls that content has bound to a designer event.
class BoundCalls {
public:
    struct Call {
        Ref<Object> target;
        const OperationInfo* operation = nullptr;
        AnyValue argument; ///< When content gave none, the operation gets the event's own first argument.
    };

    std::vector<Call> Calls;

protected:
    void InvokeCalls(void* eventArgument) const;
};

/// An event whose first listeners are authored: `OnClick: [Menus.Back, Panel.SetActive(false)]`.
/// They run in list order, ahead of the listeners that code has added, and `Clear` leaves them alone.
template <class... Args>
class DesignerEvent : public BoundCalls, public Event<Args...> {
public:
    void Invoke(Args... args) const {
        if constexpr (sizeof...(Args) == 0) InvokeCalls(nullptr);
        else InvokeCalls(const_cast<void*>(static_cast<const void*>(&std::get<0>(std::tie(args...)))));
        Event<Args...>::Invoke(args...);
    }
};
