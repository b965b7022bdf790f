// The screens that a run can do without.

#include "autoplay/Player.h"

bool Player::Show(const std::string& screen) {
    if (!settings.OnScreen || !shownScreens.insert(screen).second) return false;
    device.Wait(1.5);
    settings.OnScreen(screen);
    return true;
}

void Player::TourMenus() { Show("title"); }

void Player::TourMatch() {}
