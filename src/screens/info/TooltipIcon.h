#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

class Tooltip;

/// An icon that shows its tooltip for as long as a finger or the mouse is on it.
class TooltipIcon : public Component, public IHoverHandler {
public:
    static void Describe(Schema<TooltipIcon>& type);

    void SetVisible(bool visible) { GetEntity()->SetActive(visible); }

    void OnPointerEnter(PointerEvent&) override { ShowTooltip(true); }
    void OnPointerExit(PointerEvent&) override { ShowTooltip(false); }

protected:
    /// May be empty where the text is in view anyway.
    Ref<Tooltip> tooltip;

private:
    // An icon that was hidden under a finger has heard no exit.
    void OnActivated() override { ShowTooltip(false); }
    void ShowTooltip(bool shown) const;
};
