#pragma once

#include "engine/scene/Component.h"
#include "screens/menus/MenuEntry.h"

/// Shows and hides authored menus as a stack, so that there is always a way back.
class GenericMenuManager final : public Component {
public:
    int StartingMenuIndex = 0;
    std::vector<MenuEntry> Menus;
    bool HideAllMenusAtStart = true;

    static void Describe(Schema<GenericMenuManager>& type);

    /// Null when none has been shown.
    const MenuEntry* CurrentVisibleMenu() const { return MenuStack.empty() ? nullptr : MenuStack.back(); }
    std::string CurrentMenuName() const { return MenuStack.empty() ? "None" : MenuStack.back()->name; }

    void ShowMenuByIndex(int index) { DoShowMenuByIndex(index, false); }
    /// Hides the current menu at once, and shows the new one even if it is the same.
    void ForceShowMenuByIndex(int index) { DoShowMenuByIndex(index, true); }
    void ShowMenuByName(std::string_view name);
    void NextMenu() { ShowNeighbour(1); }
    void PreviousMenu() { ShowNeighbour(-1); }
    void Back() { StartRoutine(BackMenuRoutine(false)); }
    /// Leaves the back stack as it is.
    void HideAllMenus();

private:
    void OnCreated() override;
    void DoShowMenuByIndex(int index, bool force);
    void ShowNeighbour(int direction);
    Routine ShowMenuRoutine(const MenuEntry* menu, bool force);
    Routine BackMenuRoutine(bool force);
    Routine HideCurrentMenu(bool force);

    /// Points into `Menus`; the top is at the back.
    std::vector<const MenuEntry*> MenuStack;
};
