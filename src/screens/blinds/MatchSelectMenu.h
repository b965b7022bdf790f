#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Animator;
class GameManager;
class MatchOptionEntry;
struct MatchSettings;

/// Shows the three blinds of the ante, and lets the player fight or skip the next one.
class MatchSelectMenu final : public Component {
public:
    Ref<class GameManager> GameManager;
    /// Small, big and boss, in that order.
    std::vector<Ref<class MatchOptionEntry>> MatchOptionEntry;

    static void Describe(Schema<MatchSelectMenu>& type);

    /// The entries share the matches with the run, so a rerolled boss is the one that is fought.
    void ShowUI(const std::vector<std::shared_ptr<MatchSettings>>& matchSettings);
    void HideUI();

private:
    void OnCreated() override;

    void ShowOption(int index, const std::shared_ptr<MatchSettings>& match);
    void RerollBoss();
    void ReplaceBackground();
    void RequestAnimation(std::string animationName, float delay);
    Routine PlayWithDelay(std::string animationName, float delay);

    Ref<Entity> ActiveObject;
    Ref<Animator> MatchAnimator;
    Ref<Entity> CurrentBackground;
    Ref<Transform> BackgroundParent;
    RoutineHandle pendingAnimation;
};
