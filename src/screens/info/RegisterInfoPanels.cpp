/*
 * Adds the component types of the info panels to a type registry in a single call, so a new panel
 * component has to be listed here too.
 */
#include "screens/info/RegisterInfoPanels.h"

#include "screens/info/AbilityDisplay.h"
#include "screens/info/ActiveBlessingsInfo.h"
#include "screens/info/CriteriaTextVisibility.h"
#include "screens/info/CriteriaUIUpdater.h"
#include "screens/info/DisplayCurrentAbilities.h"
#include "screens/info/MatchInfoManager.h"

void RegisterInfoPanels(TypeRegistry& types) {
    types.Add<AbilityDisplay, ActiveBlessingEntry, ActiveBlessingsInfo, CriteriaTextVisibility, CriteriaUIEntry,
              CriteriaUIUpdater, DisplayCurrentAbilities, MatchInfoEntry, MatchInfoManager>();
}
