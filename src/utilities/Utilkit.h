#pragma once

/// The general-purpose utility library. The game uses it on nearly every line, so its names are in scope unqualified.
namespace Quorvel::Utilkit {
namespace ValueModification {}
using namespace ValueModification;
} // namespace Quorvel::Utilkit

using namespace Quorvel::Utilkit;
