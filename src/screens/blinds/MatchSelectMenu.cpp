/*
 * Runs the blind selection: ShowUI binds each entry to its match, offers the boss reroll if the
 * run allows it, swaps the background and asks for the entrance animation. Button presses go from
 * the entries back to the GameManager, which starts or skips the match. HideUI unhooks the buttons
 * and plays the exit. Both animations go through RequestAnimation, so at most one is pending.
 */
#include "screens/blinds/MatchSelectMenu.h"

#include "cards/blinds/Blind.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "run/GameManager.h"
#include "screens/blinds/MatchOptionEntry.h"
#include "utilities/Extensions.h"

namespace {

constexpr float AppearDelay = 2;

} // namespace

void MatchSelectMenu::Describe(Schema<MatchSelectMenu>& type) {
    type.Field("ActiveObject", &MatchSelectMenu::ActiveObject);
    type.Field("GameManager", &MatchSelectMenu::GameManager).Required();
    type.Field("MatchOptionEntry", &MatchSelectMenu::MatchOptionEntry).Required();
    type.Field("MatchAnimator", &MatchSelectMenu::MatchAnimator).Required();
    type.Field("BackgroundParent", &MatchSelectMenu::BackgroundParent);
}

void MatchSelectMenu::OnCreated() {
    // Content may leave ActiveObject out; ShowUI then uses the menu's own entity.
    if (!ActiveObject) ActiveObject = GetEntity();
}

void MatchSelectMenu::ShowUI(const std::vector<std::shared_ptr<MatchSettings>>& matchSettings) {
    GetEntity()->SetActive(true);
    ActiveObject->SetActive(true);
    // There must be at least as many matches as entries, because at() throws past the end.
    for (int i = 0; i < std::ssize(MatchOptionEntry); ++i) ShowOption(i, matchSettings.at(i));
    // Comes after the loop, because SetMatch inside ShowOption clears the reroll listener. The
    // boss is the last entry.
    if (GameManager->CanRerollBossBlinds) MatchOptionEntry.back()->EnableReroll([this] { RerollBoss(); });
    ReplaceBackground();
    RequestAnimation("Appear", AppearDelay);
}

void MatchSelectMenu::HideUI() {
    // Unhooked before the exit animation, so a press while it plays does nothing.
    for (const auto& entry : MatchOptionEntry) entry->ClearButtonListeners();
    if (GetEntity()->ActiveInHierarchy()) RequestAnimation("Disappear", 0);
}

void MatchSelectMenu::ShowOption(int index, const std::shared_ptr<MatchSettings>& match) {
    const auto entry = MatchOptionEntry[index];
    // The gambit toggle is read when Start is pressed, not now, so the player's latest choice
    // counts.
    entry->SetMatch(
        this, match, [this, entry] { GameManager->PlayNextMatch(entry->TakesGambit()); },
        [this] { GameManager->SkipBlind(); });

    // Skipped comes first, or a skipped blind below the current index would show as defeated. With
    // index 2 and blind 0 skipped, the entries read skipped, defeated, active.
    if (std::ranges::count(GameManager->SkippedBlinds, index) > 0) entry->SetSkipped();
    else if (index == GameManager->BlindSelectIndex) entry->SetActive();
    else if (index < GameManager->BlindSelectIndex) entry->SetDefeated();
    else entry->SetInactive();
}

void MatchSelectMenu::RerollBoss() {
    const auto& entry = MatchOptionEntry.back();
    std::vector<Ref<Blind>> others = GameManager->GetBossBlinds();
    // Leaving out the present blind makes sure that the pick differs from it. If no other remains,
    // the blind stays.
    std::erase(others, entry->MatchSettings()->blind);
    if (const Ref<Blind> pick = Extensions::ChooseRandom(others)) entry->ChangeBlind(pick);
}

void MatchSelectMenu::ReplaceBackground() {
    // The old background goes even when the new ante has no template, which leaves none.
    Destroy(std::exchange(CurrentBackground, nullptr));
    if (const Ref<Entity> background = GameManager->CurrentAnte().BlindSelectBackgroundTemplate)
        CurrentBackground = Instantiate(background, BackgroundParent);
}

// The newer request wins, or a late "Appear" would play over a match that has begun.
void MatchSelectMenu::RequestAnimation(std::string animationName, float delay) {
    pendingAnimation.Stop();
    pendingAnimation = StartRoutine(PlayWithDelay(std::move(animationName), delay));
}

// The name is taken by value so that the routine owns it during the wait; a reference could dangle
// by then.
Routine MatchSelectMenu::PlayWithDelay(std::string animationName, float delay) {
    co_await WaitSeconds(delay);
    MatchAnimator->Play(animationName);
}
