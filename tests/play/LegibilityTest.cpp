#include <set>

#include <gmock/gmock.h>

#include "autoplay/PlayRun.h"
#include "engine/assets/Content.h"
#include "engine/core/Format.h"
#include "engine/core/Services.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Control.h"
#include "engine/ui/PanelTransition.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/ScrollView.h"
#include "presentation/cards/CardMovement.h"

namespace {

// A little under 120 and 30, for what is caught in the middle of a sway.
constexpr float SmallestTouch = 119;
constexpr float SmallestText = 29.5f;

using Complaints = std::set<std::string>;

float UnitsPerOwnUnit(const Component& component) {
    return component.GetTransform()->WorldScale().y * Screen::UnitsPerWorldUnit;
}

bool IsFadedOut(const Component& component) {
    for (Ref<Transform> at = component.GetTransform(); at; at = at->Parent())
        if (const Ref<CanvasGroup> group = at->GetComponent<CanvasGroup>(); group && group->Alpha < 0.5f) return true;
    return false;
}

bool IsOnScreen(const Component& component) {
    const Rect bounds = component.GetEntity()->GetRectTransform()->WorldBounds();
    const Rect screen = Screen::WorldBounds();
    return component.GetComponentInParent<ScrollView>() ||
           (screen.Contains(bounds.Min + 0.01f) && screen.Contains(bounds.Max - 0.01f));
}

/// Where a finger aims. Cards in a fanned row may overlap there; no other control may.
bool MiddleIsCovered(const Control& control) {
    if (control.GetComponent<CardMovement>()) return false;
    const Ref<Entity> hit = Service<CanvasSystem>().TopmostAt(PointerDriver::CenterOf(control.GetEntity()));
    for (Ref<Transform> at = hit ? hit->GetTransform() : nullptr; at; at = at->Parent()) {
        if (&at->Owner() == control.GetEntity().Get()) return false;
        if (at->GetComponent<Control>()) return true;
    }
    return true;
}

/// The screen that a control is part of: its ancestor just under the stage.
const Transform* ScreenOf(const Component& component) {
    Ref<Transform> at = component.GetTransform();
    while (at->Parent() && at->Parent()->ObjectName() != "Stage") at = at->Parent();
    return at.Get();
}

void CheckControls(Complaints& complaints) {
    std::vector<Ref<Control>> controls = Scene::FindAll<Control>();
    std::erase_if(controls, [](const Ref<Control>& control) { return !control->IsUsable() || IsFadedOut(*control); });

    // A screen may be covered as a whole, by one in front of it, but not in part.
    std::set<const Transform*> screensInFront;
    for (const Ref<Control>& control : controls)
        if (PointerDriver::CanTouch(control->GetEntity())) screensInFront.insert(ScreenOf(*control));

    for (const Ref<Control>& control : controls) {
        const std::string path = control->GetEntity()->Path();
        const Vec2 size = control->GetComponent<Graphic>()->TouchRect().Size() * UnitsPerOwnUnit(*control);
        if (std::min(size.x, size.y) < SmallestTouch)
            complaints.insert(Format("{0} takes touches over {1:0} x {2:0}", path, size.x, size.y));
        if (!IsOnScreen(*control)) complaints.insert(path + " is off the screen");
        else if (!screensInFront.contains(ScreenOf(*control)) || control->GetComponentInParent<ScrollView>()) continue;
        else if (!PointerDriver::CanTouch(control->GetEntity())) complaints.insert(path + " is covered");
        else if (MiddleIsCovered(*control)) complaints.insert(path + " is covered in the middle");
    }
}

void CheckLabels(Complaints& complaints) {
    for (const Ref<Label>& label : Scene::FindAll<Label>()) {
        if (!label->IsActiveAndEnabled() || label->Text().empty() || IsFadedOut(*label)) continue;
        // One that is still growing into place is judged when it has arrived.
        const Ref<PanelTransition> entrance = label->GetComponentInParent<PanelTransition>();
        if (entrance && entrance->IsMoving()) continue;

        const std::string path = label->GetEntity()->Path();
        const float size = label->EffectiveSize() * UnitsPerOwnUnit(*label);
        if (size < SmallestText) complaints.insert(Format("{0} is {1:0} high: {2}", path, size, label->Text()));
        if (label->Overflows()) complaints.insert(Format("{0} overflows: {1}", path, label->Text()));
    }
}

class OnEveryScreen : public testing::TestWithParam<RunSettings> {};

TEST_P(OnEveryScreen, ControlsCanBeTouchedAndTextCanBeRead) {
    Complaints complaints;
    std::set<std::string> seen;
    RunSettings settings = GetParam();
    settings.OnScreen = [&](const std::string& screen) {
        seen.insert(screen);
        CheckControls(complaints);
        CheckLabels(complaints);
    };
    EXPECT_EQ(PlayRun(Content::BesideExecutable(), settings).Fault, "");
    EXPECT_EQ(Join("\n", complaints), "");
    EXPECT_THAT(seen, testing::IsSupersetOf(
                          {"title", "settings", "collection", "blinds", "match", "rewards", "shop", "deck-viewer"}));
}

INSTANTIATE_TEST_SUITE_P(
    Legibility, OnEveryScreen,
    testing::Values(RunSettings{.Seed = 1, .AllUnlocks = true, .EndlessAntes = 3, .ScreenSize = {1600, 720}},
                    RunSettings{.Seed = 2, .Deck = 4, .Difficulty = 3, .ScreenSize = {1920, 1080}},
                    RunSettings{.Seed = 3, .Dungeon = true, .AllPerks = true, .ScreenSize = {1024, 768}}));

} // namespace
