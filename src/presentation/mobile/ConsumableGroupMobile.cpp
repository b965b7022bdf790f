/*
 * Plays one named state on both animators, so that consumables and deck move together. Both
 * animators must be set and must know the states "Show", "Hide" and "Base".
 */
#include "presentation/mobile/ConsumableGroupMobile.h"

#include "engine/animation/Animator.h"

void ConsumableGroupMobile::Describe(Schema<ConsumableGroupMobile>& type) {
    type.Field("forceMobile", &ConsumableGroupMobile::forceMobile);
    type.Field("consumableAnimator", &ConsumableGroupMobile::consumableAnimator);
    type.Field("deckAnimator", &ConsumableGroupMobile::deckAnimator);
    type.Operation("Show", &ConsumableGroupMobile::Show);
    type.Operation("Hide", &ConsumableGroupMobile::Hide);
    type.Operation("Reset", &ConsumableGroupMobile::Reset);
}

void ConsumableGroupMobile::Play(std::string_view state) {
    // OnCreated sets isMobile, so forceMobile only matters before that.
    if (!UseMobileLogic()) return;
    consumableAnimator->Play(state);
    deckAnimator->Play(state);
}
