/*
 * Adds the tooltip component types to the registry in one call; a type missing from the list is
 * not registered here.
 */
#include "screens/tooltips/RegisterTooltips.h"

#include "screens/tooltips/BasicTooltip.h"
#include "screens/tooltips/MobileTooltipHandler.h"
#include "screens/tooltips/TagTooltip.h"
#include "screens/tooltips/Tooltip.h"
#include "screens/tooltips/TooltipClampToWholeCanvas.h"

void RegisterTooltips(TypeRegistry& types) {
    types.Add<Tooltip, TooltipTag, TagTooltip, BasicTooltip, MobileTooltipHandler, TooltipClampToWholeCanvas>();
}
