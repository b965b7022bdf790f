/*
 * Binds an icon and its optional tooltip to an ability, and can be called again to show another
 * one or none.
 */
#include "screens/info/AbilityDisplay.h"

#include "cards/blinds/Ability.h"
#include "engine/ui/Image.h"
#include "screens/tooltips/Tooltip.h"

void AbilityDisplay::Describe(Schema<AbilityDisplay>& type) {
    type.Base<TooltipIcon>();
    type.Field("spriteImage", &AbilityDisplay::spriteImage).Required();
}

void AbilityDisplay::Initialize(const Ref<class Ability>& newAbility) {
    ability = newAbility;
    // Visibility is set before the early return, so that passing null still hides an icon shown
    // earlier.
    SetVisible(static_cast<bool>(ability));
    if (!ability) return;
    spriteImage->SetSprite(ability->Sprite);
    if (tooltip) tooltip->SetText(ability->Name(), ability->Description());
}
