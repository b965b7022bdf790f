/*
 * Moves between menus by running their hide and show steps as routines around a back stack.
 * Requests by index, name or neighbour end in DoShowMenuByIndex, which starts ShowMenuRoutine;
 * Back uses its own routine. The stack holds pointers into Menus, so that vector must not be
 * resized or reordered once a menu has been shown.
 */
#include "screens/menus/GenericMenuManager.h"

#include "utilities/Utils.h"

void GenericMenuManager::Describe(Schema<GenericMenuManager>& type) {
    type.Field("StartingMenuIndex", &GenericMenuManager::StartingMenuIndex);
    type.Field("Menus", &GenericMenuManager::Menus);
    type.Field("HideAllMenusAtStart", &GenericMenuManager::HideAllMenusAtStart);
    type.Operation("ShowMenuByIndex", &GenericMenuManager::ShowMenuByIndex);
    type.Operation("ForceShowMenuByIndex", &GenericMenuManager::ForceShowMenuByIndex);
    type.Operation("ShowMenuByName", &GenericMenuManager::ShowMenuByName);
    type.Operation("NextMenu", &GenericMenuManager::NextMenu);
    type.Operation("PreviousMenu", &GenericMenuManager::PreviousMenu);
    type.Operation("Back", &GenericMenuManager::Back);
    type.Operation("HideAllMenus", &GenericMenuManager::HideAllMenus);
}

void GenericMenuManager::ShowMenuByName(std::string_view name) {
    // When two menus share a name, the first one is found.
    const auto menu = std::ranges::find(Menus, name, &MenuEntry::name);
    if (menu == Menus.end()) Log::Error("{0} can't find menu with name {1}", ObjectName(), name);
    else ShowMenuByIndex(static_cast<int>(menu - Menus.begin()));
}

void GenericMenuManager::HideAllMenus() {
    for (const MenuEntry& menu : Menus) menu.ForceHideMenu();
}

void GenericMenuManager::OnCreated() {
    if (HideAllMenusAtStart) HideAllMenus();
    // Comes after the hiding, which would otherwise undo it. A starting index out of bounds shows
    // no menu and logs no error.
    if (Utils::BoundsCheck(Menus, StartingMenuIndex)) ShowMenuByIndex(StartingMenuIndex);
}

void GenericMenuManager::DoShowMenuByIndex(int index, bool force) {
    if (!Utils::BoundsCheck(Menus, index)) return Log::Error("No menu with index {0}", index);

    const MenuEntry* menu = &Menus[index];
    if (!force && menu == CurrentVisibleMenu()) Log::Info("Menu: {0} is already showing", menu->name);
    else StartRoutine(ShowMenuRoutine(menu, force));
}

void GenericMenuManager::ShowNeighbour(int direction) {
    if (MenuStack.empty()) return Log::Error("{0} can't find index of current menu", ObjectName());
    // The pointer's distance from the start of Menus is its index. From menu 0 of 3, PreviousMenu
    // passes -1 to WrapIndex; from menu 2, NextMenu passes 3.
    const int index = static_cast<int>(MenuStack.back() - Menus.data());
    ShowMenuByIndex(Utils::WrapIndex(index + direction, static_cast<int>(Menus.size())));
}

Routine GenericMenuManager::ShowMenuRoutine(const MenuEntry* menu, bool force) {
    // The stack is changed after this wait, so until then CurrentVisibleMenu still returns the
    // menu being hidden. The search below also has to come after it, as another routine may change
    // the stack meanwhile.
    if (!MenuStack.empty()) co_await HideCurrentMenu(force);

    if (const auto place = std::ranges::find(MenuStack, menu); place != MenuStack.end()) {
        Log::Info("New menu already in back stack. Went back {0} times", MenuStack.end() - place - 1);
        // Reopening a stacked menu goes back to it instead of adding it twice. With A, B, C on the
        // stack, showing A erases B and C and logs 3 - 0 - 1 = 2 steps back.
        MenuStack.erase(place + 1, MenuStack.end());
    } else {
        MenuStack.push_back(menu);
    }
    Log::Info("Showing menu: {0}", menu->name);
    co_await menu->ShowMenu();
}

Routine GenericMenuManager::BackMenuRoutine(bool force) {
    if (MenuStack.size() >= 2) co_await HideCurrentMenu(force);
    // Tested after the wait too: a second `Back` may have got there first, and the last menu must stay.
    if (MenuStack.size() < 2) {
        Log::Info("No Menu to go back to");
        co_return;
    }
    MenuStack.pop_back();
    Log::Info("Back to menu: {0}", CurrentMenuName());
    co_await MenuStack.back()->ShowMenu();
}

Routine GenericMenuManager::HideCurrentMenu(bool force) {
    const MenuEntry& menu = *MenuStack.back();
    Log::Info(force ? "Force Hiding menu: {0}" : "Hiding menu: {0}", menu.name);
    if (force) menu.ForceHideMenu();
    else if (menu.waitForHideToFinishBeforeShowing) co_await menu.HideMenu();
    else StartRoutine(menu.HideMenu());
}
