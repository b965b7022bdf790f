/*
 * Adds the menu components to a type registry in one call; a new menu component must be listed
 * here.
 */
#include "screens/menus/RegisterMenus.h"

#include "screens/menus/BasicUIDisplayable.h"
#include "screens/menus/GenericMenuManager.h"
#include "screens/menus/MenuWidgets.h"
#include "screens/menus/UIScalePulse.h"

void RegisterMenus(TypeRegistry& types) {
    types.Add<GenericMenuManager, BasicUIDisplayable, ClickButton, CopyText, RunOncePerSession, QuitGame,
              UIScalePulse>();
}
