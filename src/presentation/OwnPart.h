#pragma once

#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/serialization/TypeInfo.h"

// Some scene helpers work on a part of their own entity (its toggle, its particle system). Content that leaves the
// part out is a mistake that the content check reports; should the part be missing all the same, the helper says so
// once and does nothing, and the game goes on.

/// Reports content in which `helper`'s entity has no `Part`, called `what` ("toggle").
template <class Part>
void RequireOwnPart(const Component& helper, std::string_view kind, std::string_view what, ContentProblems& problems) {
    if (!helper.GetComponent<Part>()) problems.Report(Format("{0} needs a {1} on its own entity", kind, what));
}

/// The `Part` of `helper`'s entity; without one, an error in the log, and none.
template <class Part>
Ref<Part> OwnPart(const Component& helper, std::string_view kind, std::string_view what) {
    const Ref<Part> part = helper.GetComponent<Part>();
    if (!part) Log::Error("{0} on {1} has no {2} on its own entity, and does nothing", kind, helper.ObjectName(), what);
    return part;
}
