/*
 * Compares a label's text with that of the frame before and drives an animator flag, zero events
 * and a pulse from the difference. Only the exact text "0" counts as zero, so "00" or "0.0" does
 * not.
 */
#include "presentation/widgets/TextChangeAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/text/Label.h"
#include "screens/menus/UIScalePulse.h"

void TextChangeAnimator::Describe(Schema<TextChangeAnimator>& type) {
    type.Field("textMesh", &TextChangeAnimator::textMesh).Required();
    type.Field("animator", &TextChangeAnimator::animator);
    type.Field("stopDelay", &TextChangeAnimator::stopDelay);
    type.Field("hideIfZero", &TextChangeAnimator::hideIfZero);
    type.Field("onZeroValue", &TextChangeAnimator::onZeroValue);
    type.Field("onNonZeroValue", &TextChangeAnimator::onNonZeroValue);
}

void TextChangeAnimator::OnStarted() {
    previousText = textMesh->Text();
    scalePulse = textMesh->GetComponent<UIScalePulse>();
    CheckZero();
}

void TextChangeAnimator::Tick() {
    if (hideIfZero) ShowUnlessZero();
    if (textMesh->Text() != previousText) {
        previousText = textMesh->Text();
        timeSinceLastChange = 0;
        SetChanging(true);
        CheckZero();
    } else if (isChanging) {
        // With a stopDelay of 0.2 and frames of 0.125 seconds, the first unchanged frame keeps the
        // flag up and the second, at 0.25, lowers it.
        timeSinceLastChange += Time::Delta();
        SetChanging(timeSinceLastChange < stopDelay);
    }
}

void TextChangeAnimator::ShowUnlessZero() {
    const bool shown = textMesh->Text() != "0";
    textMesh->SetEnabled(shown);
    // pulseCalled holds whether the label was shown last frame, so the pulse plays once per
    // return.
    if (shown && !pulseCalled && scalePulse) scalePulse->PlayScale();
    pulseCalled = shown;
}

void TextChangeAnimator::CheckZero() {
    // Reads previousText, so callers store the new text first. As wasZero starts false, a label
    // that begins at "0" raises onZeroValue, and one that begins at another number raises nothing.
    const bool isZero = previousText == "0";
    if (hideIfZero && std::exchange(wasZero, isZero) != isZero) (isZero ? onZeroValue : onNonZeroValue).Invoke();
}

void TextChangeAnimator::SetChanging(bool changing) {
    if (std::exchange(isChanging, changing) != changing && animator) animator->SetBool("isChanging", changing);
}
