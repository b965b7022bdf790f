/*
 * Tests a list of conditions against the profile and raises events when the combined answer
 * changes. The test runs on activation and, with testInUpdate set, on every tick. The last answer
 * starts out unset, so the first test raises Locked or Unlocked whichever way it goes. The very
 * first unlock is remembered in the preferences.
 */
#include "screens/notifications/UIRequirementsLock.h"

#include <algorithm>

#include "cards/definitions/DeckDefinition.h"
#include "engine/Application.h"
#include "engine/storage/Preferences.h"
#include "run/progression/PlayerDataManager.h"

void DeckDifficultyBeaten::Describe(Schema<DeckDifficultyBeaten>& type) {
    type.Field("deck", &DeckDifficultyBeaten::deck).Required();
    type.Field("minBeatenDifficulty", &DeckDifficultyBeaten::minBeatenDifficulty);
}

bool DeckDifficultyBeaten::IsMet() const {
    return PlayerDataManager::Profile().GetHighestBeatenDifficulty(deck) >= minBeatenDifficulty;
}

void UIRequirementsLock::Describe(Schema<UIRequirementsLock>& type) {
    type.Field("Locked", &UIRequirementsLock::Locked);
    type.Field("Unlocked", &UIRequirementsLock::Unlocked);
    type.Field("FirstUnlocked", &UIRequirementsLock::FirstUnlocked);
    type.Field("Requirements", &UIRequirementsLock::Requirements);
    type.Field("testInUpdate", &UIRequirementsLock::testInUpdate);
}

void UIRequirementsLock::OnCreated() {
    // Built from the scene's and the entity's names, so renaming either lets FirstUnlocked fire
    // once more.
    firstUnlockKey =
        Format("UIRequirementsLock_{0}_{1}_FirstUnlocked", Application::Current().SceneName(), ObjectName());
    firstUnlockTriggered = Preferences::GetInt(firstUnlockKey) == 1;
}

void UIRequirementsLock::Tick() {
    if (testInUpdate) TestUnlock();
}

void UIRequirementsLock::TestUnlock() {
    // With no requirements, all_of is true and the lock opens.
    const bool isMet = std::ranges::all_of(Requirements, [](const auto& requirement) { return requirement->IsMet(); });
    if (std::exchange(unlocked, isMet) == isMet) return;
    if (!isMet) return Locked.Invoke();
    Unlocked.Invoke();
    if (std::exchange(firstUnlockTriggered, true)) return;
    FirstUnlocked.Invoke();
    Preferences::SetInt(firstUnlockKey, 1);
    Preferences::Save();
}
