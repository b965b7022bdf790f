/*
 * Switches the tooltip's entity on or off, and does nothing when none is assigned.
 */
#include "screens/info/TooltipIcon.h"

#include "screens/tooltips/Tooltip.h"

void TooltipIcon::Describe(Schema<TooltipIcon>& type) { type.Field("tooltip", &TooltipIcon::tooltip); }

void TooltipIcon::ShowTooltip(bool shown) const {
    if (tooltip) tooltip->GetEntity()->SetActive(shown);
}
