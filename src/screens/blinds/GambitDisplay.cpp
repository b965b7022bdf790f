/*
 * Shows a gambit's picture, cost and tooltip, and plays its reaction when it is triggered.
 * Initialize fills the icon or hides it, and OnTrigger later punches it and, given a text, waits
 * for ShowTextPopup.
 */
#include "screens/blinds/GambitDisplay.h"

#include "cards/definitions/GambitDefinition.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "screens/tooltips/Tooltip.h"
#include "utilities/UIUtils.h"

void GambitDisplay::Describe(Schema<GambitDisplay>& type) {
    type.Base<TooltipIcon>();
    type.Field("spriteImage", &GambitDisplay::spriteImage).Required();
    type.Field("costText", &GambitDisplay::costText);
    type.Field("shakeParent", &GambitDisplay::shakeParent);
    type.Field("TextPopupTemplate", &GambitDisplay::TextPopupTemplate).Required();
}

void GambitDisplay::Initialize(const Ref<GambitDefinition>& newGambit) {
    gambit = newGambit;
    SetVisible(static_cast<bool>(gambit));
    if (!gambit) return;
    spriteImage->SetSprite(gambit->Image());
    if (tooltip) tooltip->SetText(gambit->Name(), gambit->Description());
    // The cost label is optional in the content, so the first label among the children stands in
    // for it.
    if (!costText) costText = GetComponentInChildren<Label>();
    UIUtils::TrySetText(costText, gambit->cost);
}

Routine GambitDisplay::OnTrigger(std::string text, Color color, Ref<AudioClip>) {
    if (IsDestroyed()) co_return;
    if (shakeParent) {
        // A punch that is still running is ended first, so that quick triggers do not start from a
        // displaced position.
        Tweens::Complete(shakeParent);
        Tweens::PunchPosition(shakeParent, GetTransform()->Up() * 40.0f, 0.2f);
    }
    if (!text.empty()) co_await ShowTextPopup(std::move(text), PopupColorOf(color));
}

Routine GambitDisplay::ShowTextPopup(std::string text, Color color) {
    const Ref<Label> popup = Instantiate(TextPopupTemplate, GetTransform());
    popup->SetText(text);
    popup->SetColor(color);
    popup->GetEntity()->SetActive(true);
    co_await WaitSeconds(0.8);
    // The popup may have gone during the wait, so it is tested again. A caller that awaits this
    // routine goes on after 0.8 + 0.2 = 1 second.
    if (popup) Destroy(popup->GetEntity());
    co_await WaitSeconds(0.2);
}
