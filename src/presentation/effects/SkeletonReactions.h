#pragma once

#include "engine/scene/Component.h"

class SkeletonView;

/// Plays an animation once when asked, and then goes back to idling.
class SkeletonClickAnimation final : public Component {
public:
    Ref<SkeletonView> skeletonView;
    std::string triggerAnimation = "click";
    std::string idleAnimation = "idle";
    bool loopIdle = true;

    static void Describe(Schema<SkeletonClickAnimation>& type);
    /// Ignored while it plays.
    void PlayClickAnimation();

private:
    bool IsPlaying() const;

    std::shared_ptr<struct TrackEntry> playing;
};

/// Plays one animation while the toggle on its entity is on, and another while it is off.
class SkeletonToggleAutoAnimator final : public Component {
public:
    Ref<SkeletonView> skeletonView;
    std::string onAnimation = "selected";
    std::string offAnimation = "normal";
    bool loop = true;

    static void Describe(Schema<SkeletonToggleAutoAnimator>& type);

private:
    void OnCreated() override;
    void OnStarted() override;
    void ShowState(bool isOn);

    Ref<class Toggle> toggle;
};
