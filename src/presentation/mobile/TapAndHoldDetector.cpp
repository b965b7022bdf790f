/*
 * Sorts each press into a quick tap, a long press or neither. OnPointerDown records the pointer,
 * place and time, Tick fires the long press once the threshold has passed, and OnPointerUp decides
 * on the tap. Moving too far or leaving the object clears pressing, which rules out a long press
 * that has not fired yet.
 */
#include "presentation/mobile/TapAndHoldDetector.h"

#include "engine/core/Time.h"

void TapAndHoldDetector::Describe(Schema<TapAndHoldDetector>& type) {
    type.Field("longPressThreshold", &TapAndHoldDetector::longPressThreshold);
    type.Field("maxQuickTapTime", &TapAndHoldDetector::maxQuickTapTime);
    type.Field("moveTolerance", &TapAndHoldDetector::moveTolerance);
    type.Field("suppressTapAfterLongPress", &TapAndHoldDetector::suppressTapAfterLongPress);
    type.Field("useUnscaledTime", &TapAndHoldDetector::useUnscaledTime);
    type.Field("OnQuickTap", &TapAndHoldDetector::OnQuickTap);
    type.Field("OnLongPress", &TapAndHoldDetector::OnLongPress);
    type.Field("OnLongPressReleased", &TapAndHoldDetector::OnLongPressReleased);
}

double TapAndHoldDetector::Now() const { return useUnscaledTime ? Time::RealNow() : Time::Now(); }

void TapAndHoldDetector::OnPointerDown(PointerEvent& event) {
    // A second finger takes over, and the first one's release will go unheard.
    if (std::exchange(longPressFired, false)) OnLongPressReleased.Invoke();
    pressing = true;
    activePointerId = event.PointerId;
    startPos = event.Position;
    startTime = Now();
}

void TapAndHoldDetector::OnDrag(PointerEvent& event) {
    if (event.PointerId == activePointerId && glm::distance(event.Position, startPos) > moveTolerance) pressing = false;
}

void TapAndHoldDetector::OnPointerExit(PointerEvent& event) {
    if (event.PointerId == activePointerId) pressing = false;
}

void TapAndHoldDetector::Tick() {
    // Once longPressFired is set, a finger that stays down raises nothing more until it is
    // released.
    if (!pressing || longPressFired || Now() - startTime < longPressThreshold) return;
    longPressFired = true;
    OnLongPress.Invoke();
}

void TapAndHoldDetector::OnPointerUp(PointerEvent& event) {
    if (event.PointerId != activePointerId) return;
    // With the defaults the limit is 0.5 seconds, so a release after 0.3 is quick and one after
    // 0.7 is not.
    const bool wasQuick = Now() - startTime <= (maxQuickTapTime > 0 ? maxQuickTapTime : longPressThreshold);
    // After a long press, a tap needs suppression off and a quick tap limit that reaches past the
    // long press.
    const bool isTap = wasQuick && (longPressFired ? !suppressTapAfterLongPress : pressing);
    pressing = false;
    activePointerId = NoPointer;

    // The release is told even if the finger strayed after the long press. The state is reset
    // before either event, so a handler finds the detector idle.
    if (std::exchange(longPressFired, false)) OnLongPressReleased.Invoke();
    if (isTap) OnQuickTap.Invoke();
}
