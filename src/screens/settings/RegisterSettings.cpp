/*
 * Adds the component types of the settings screen to a type registry in one call, including the
 * mute toggles and the bug report button.
 */
#include "screens/settings/RegisterSettings.h"

#include "screens/settings/AudioSlider.h"
#include "screens/settings/BugReportButton.h"
#include "screens/settings/CheckingSlidersGroup.h"
#include "screens/settings/ExtraSettings.h"
#include "screens/settings/SpeedSlider.h"
#include "screens/settings/ToggleToSlider.h"

void RegisterSettings(TypeRegistry& types) {
    types.Add<ExtraSettings, SpeedSlider, AudioSlider, ToggleToSlider, CheckingSlidersGroup, BugReportButton>();
}
