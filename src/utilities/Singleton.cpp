/*
 * Clears the shared quitting flag at start and has the application's quitting event set it.
 */
#include "utilities/Singleton.h"

#include "engine/Application.h"

namespace Quorvel::Utilkit {

void ApplicationIsQuitting::RunOnStart() {
    SetIsQuitting(false);
    Application::Current().OnQuitting.Add({}, [] { SetIsQuitting(true); });
}

} // namespace Quorvel::Utilkit
