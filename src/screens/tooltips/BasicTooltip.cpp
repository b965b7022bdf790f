/*
 * Fills the tooltip's two labels and switches its object on and off; changing the text leaves the
 * visibility as it was.
 */
#include "screens/tooltips/BasicTooltip.h"

#include "engine/text/Label.h"
#include "utilities/UIUtils.h"

void BasicTooltip::Describe(Schema<BasicTooltip>& type) {
    type.Field("TooltipActiveObject", &BasicTooltip::TooltipActiveObject);
    type.Field("NameText", &BasicTooltip::NameText);
    type.Field("DescriptionText", &BasicTooltip::DescriptionText);
}

void BasicTooltip::SetText(const std::string& name, const std::string& description) {
    UIUtils::TrySetText(NameText, name);
    UIUtils::TrySetText(DescriptionText, description);
}

void BasicTooltip::Show(bool shown) {
    // With no object set, pointer events have nothing to switch.
    if (TooltipActiveObject) TooltipActiveObject->SetActive(shown);
}
