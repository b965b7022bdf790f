#pragma once

#include "engine/scene/Component.h"

class Card;
class ITooltipTag;
class TagTooltip;
class Tooltip;

/// Holds the two tooltips that all cards share: the shop's large one, and the note on a card's last described tag.
class MobileTooltipHandler final : public Component {
public:
    Ref<Tooltip> bigTooltip;
    /// Shown and hidden through its parent.
    Ref<TagTooltip> tagTooltip;

    static void Describe(Schema<MobileTooltipHandler>& type);

    /// The scene's handler, if it has one.
    static Ref<MobileTooltipHandler> Find();

    /// Hides the note for none.
    void ShowTag(const Ref<ITooltipTag>& tag);
};
