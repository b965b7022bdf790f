#pragma once

#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/serialization/DesignerEvent.h"

/// One step of showing or hiding a menu: a wait, then an event.
struct DelayedEvent {
    float Delay = 0;
    bool Realtime = false;
    DesignerEvent<> Event;

    static void Describe(Schema<DelayedEvent>& type);
};

/// How one menu comes and goes.
struct MenuEntry {
    std::string name;
    std::vector<DelayedEvent> AnimateShow;
    std::vector<DelayedEvent> AnimateHide;
    DesignerEvent<> ForceHide;
    bool waitForHideToFinishBeforeShowing = true;

    static void Describe(Schema<MenuEntry>& type);

    Routine ShowMenu() const;
    Routine HideMenu() const;
    void ForceHideMenu() const { ForceHide.Invoke(); }
    std::string ToString() const { return name; }
};
