/*
 * Writes a tag into its widgets: TagTooltip hands the tag to its chip for name and colour, and
 * sets the description itself.
 */
#include "screens/tooltips/TagTooltip.h"

#include "cards/definitions/ITooltipTag.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "utilities/UIUtils.h"

void TooltipTag::Describe(Schema<TooltipTag>& type) {
    type.Field("Label", &TooltipTag::Label);
    type.Field("BGImage", &TooltipTag::BGImage);
}

void TooltipTag::Show(const ITooltipTag& tag) {
    UIUtils::TrySetText(Label, tag.TooltipTagName());
    if (BGImage) BGImage->SetColor(tag.TooltipTagColor());
}

void TagTooltip::Describe(Schema<TagTooltip>& type) {
    type.Field("NameHeader", &TagTooltip::NameHeader);
    type.Field("DescriptionText", &TagTooltip::DescriptionText);
}

void TagTooltip::SetTag(const Ref<ITooltipTag>& tag) {
    // The previous text stays, so hiding the note is left to the caller, as in
    // MobileTooltipHandler::ShowTag.
    if (!tag) return;
    if (NameHeader) NameHeader->Show(*tag);
    UIUtils::TrySetText(DescriptionText, tag->TagDescription());
}
