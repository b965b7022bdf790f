// The screens that a run can do without.

#include "autoplay/Player.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Toggle.h"
#include "run/storage/GameSaveData.h"

bool Player::Show(const std::string& screen) {
    if (!settings.OnScreen || !shownScreens.insert(screen).second) return false;
    device.Wait(1.5);
    settings.OnScreen(screen);
    return true;
}

void Player::Visit(const Ref<Entity>& opener, const std::string& screen) {
    device.Tap(opener);
    Show(screen);
    if (const Ref<Entity> shelves = Scene::FindByPath("CollectionScreen/Shelves"); shelves->ActiveInHierarchy())
        for (const Ref<Toggle>& shelf : shelves->GetComponentsInChildren<Toggle>()) {
            device.Tap(shelf->GetEntity());
            Show(screen + '-' + shelf->ObjectName());
        }
    if (!device.CloseScreen()) throw Fault(Format("dead end: there is no way back from {0}", screen));
    device.Wait(1);
}

void Player::TourMenus() {
    if (started) {
        if (Game().ReadSavedRun().IsInGame && Show("title-with-run"))
            Visit(Scene::FindByPath("TitleScreen/Continue"), "saved-run");
        return;
    }
    if (!Show("title")) return;
    Visit(Device::FindControl("Credits"), "credits");
    Visit(Device::FindControl("Dungeon"), "dungeon");
    Visit(Device::FindControl("Collection"), "collection");
    Visit(Device::FindControl("Settings"), "settings");
}

// Well into the run, when there is something to see.
void Player::TourMatch() {
    if (Game().Ante < 2 || !Show("match-begun")) return;
    Visit(Device::FindControl("InfoButton"), "run-information");
    Visit(Scene::FindByPath("MatchScreen/DeckButton"), "deck-viewer");
    Visit(Device::FindControl("SettingsButton"), "settings-in-run");
}
