#pragma once

#include "engine/scene/Component.h"

class Image;
class ITooltipTag;
class Label;

/// A chip with a tag's name on the tag's colour.
class TooltipTag final : public Component {
public:
    Ref<class Label> Label;
    Ref<Image> BGImage;

    static void Describe(Schema<TooltipTag>& type);

    void Show(const ITooltipTag& tag);
};

/// Explains one tag, under its chip.
class TagTooltip final : public Component {
public:
    Ref<TooltipTag> NameHeader;
    Ref<Label> DescriptionText;

    static void Describe(Schema<TagTooltip>& type);

    void SetTag(const Ref<ITooltipTag>& tag);
};
