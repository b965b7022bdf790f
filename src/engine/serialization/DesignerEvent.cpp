/*
 * Runs the bound calls in list order, skipping those whose target resolves to null.
 */
#include "engine/serialization/DesignerEvent.h"

void BoundCalls::InvokeCalls(void* eventArgument) const {
    if (Calls.empty()) return;
    // Loops over a copy, because an operation may change Calls and would otherwise invalidate the
    // iteration.
    for (const std::vector<Call> snapshot = Calls; const Call& call : snapshot) {
        Object* target = call.target.Get();
        if (!target) continue;
        // The offset counts from the start of the whole object.
        void* self = static_cast<std::byte*>(dynamic_cast<void*>(target)) + // NOLINT(bugprone-casting-through-void)
                     call.operation->offset;
        Guarded(target, [&] { call.operation->invoke(self, call.argument ? call.argument.data : eventArgument); });
    }
}
