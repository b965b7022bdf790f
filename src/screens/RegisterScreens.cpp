/*
 * Fills one type registry with the screens' component kinds by handing it to the register function
 * of each screen group in turn. DeveloperPanel has no such function and is added here directly.
 * The registry is passed by reference throughout, so the calls all add to the caller's own object
 * and nothing is returned.
 */
#include "screens/RegisterScreens.h"

#include "engine/serialization/Schema.h"
#include "screens/blinds/RegisterBlindSelection.h"
#include "screens/collections/RegisterCollections.h"
#include "screens/decks/RegisterDeckViewers.h"
#include "screens/developer/DeveloperPanel.h"
#include "screens/hud/RegisterHud.h"
#include "screens/info/RegisterInfoPanels.h"
#include "screens/menus/RegisterMenus.h"
#include "screens/notifications/RegisterNotifications.h"
#include "screens/packs/RegisterPacks.h"
#include "screens/rewards/RegisterRewards.h"
#include "screens/settings/RegisterSettings.h"
#include "screens/setup/RegisterSetup.h"
#include "screens/shop/RegisterShop.h"
#include "screens/tooltips/RegisterTooltips.h"

void RegisterScreens(TypeRegistry& types) {
    RegisterHud(types);
    RegisterMenus(types);
    RegisterBlindSelection(types);
    RegisterDeckViewers(types);
    RegisterInfoPanels(types);
    RegisterPacks(types);
    RegisterRewards(types);
    RegisterShop(types);
    RegisterSetup(types);
    RegisterCollections(types);
    RegisterSettings(types);
    RegisterNotifications(types);
    types.Add<DeveloperPanel>();
    RegisterTooltips(types);
}
