/*
 * Adds the shared widgets' component types to the registry that the caller passes in.
 */
#include "presentation/widgets/RegisterWidgets.h"

#include "presentation/widgets/RefusedTap.h"
#include "presentation/widgets/ScreenFader.h"
#include "presentation/widgets/TemplateSpawner.h"
#include "presentation/widgets/TextChangeAnimator.h"
#include "presentation/widgets/UITextSpawner.h"
#include "presentation/widgets/WarningManager.h"
#include "presentation/widgets/WarningScreen.h"

// TemplateTextDisplay is listed beside TemplateSpawner, which looks for it on the copies it makes.
void RegisterWidgets(TypeRegistry& types) {
    types.Add<RefusedTap, WarningManager, WarningScreen>();
    types.Add<UITextSpawner, TemplateSpawner, TemplateTextDisplay, ScreenFader, TextChangeAnimator>();
}
