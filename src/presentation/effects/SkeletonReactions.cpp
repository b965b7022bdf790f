/*
 * Drives a skeleton's animation from two kinds of input. A click operation plays one animation
 * without looping and chains the idle one to its completion, while the toggle component picks
 * between two animations by the toggle's state. Both do nothing while the view or its Data is
 * absent.
 */
#include "presentation/effects/SkeletonReactions.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/ui/Toggle.h"

void SkeletonClickAnimation::Describe(Schema<SkeletonClickAnimation>& type) {
    type.Field("skeletonView", &SkeletonClickAnimation::skeletonView);
    type.Field("triggerAnimation", &SkeletonClickAnimation::triggerAnimation);
    type.Field("idleAnimation", &SkeletonClickAnimation::idleAnimation);
    type.Field("loopIdle", &SkeletonClickAnimation::loopIdle);
    type.Operation("PlayClickAnimation", &SkeletonClickAnimation::PlayClickAnimation);
}

// Asked of the entry, so that one which something else has replaced does not block every later click.
bool SkeletonClickAnimation::IsPlaying() const { return playing && !playing->Ended; }

void SkeletonClickAnimation::PlayClickAnimation() {
    if (!skeletonView || !skeletonView->Data || IsPlaying()) return;
    playing = skeletonView->SetAnimation(triggerAnimation, false);
    // Subscribed on this entry alone, so idling follows the triggered animation and the idle entry
    // brings no further callback.
    playing->Complete.Add(this, [this] { skeletonView->SetAnimation(idleAnimation, loopIdle); });
}

void SkeletonToggleAutoAnimator::Describe(Schema<SkeletonToggleAutoAnimator>& type) {
    type.Field("skeletonView", &SkeletonToggleAutoAnimator::skeletonView);
    type.Field("onAnimation", &SkeletonToggleAutoAnimator::onAnimation);
    type.Field("offAnimation", &SkeletonToggleAutoAnimator::offAnimation);
    type.Field("loop", &SkeletonToggleAutoAnimator::loop);
}

void SkeletonToggleAutoAnimator::OnCreated() {
    toggle = GetComponent<Toggle>();
    // A missing view is only logged here; ShowState then skips it.
    if (!skeletonView) Log::Warning("SkeletonView no asignado al SkeletonToggleAutoAnimator");
    toggle->OnValueChanged.Add(this, &SkeletonToggleAutoAnimator::ShowState);
}

// OnValueChanged reports changes, so the state the toggle begins with is shown here.
void SkeletonToggleAutoAnimator::OnStarted() { ShowState(toggle->IsOn()); }

void SkeletonToggleAutoAnimator::ShowState(bool isOn) {
    if (skeletonView && skeletonView->Data) skeletonView->SetAnimation(isOn ? onAnimation : offAnimation, loop);
}
