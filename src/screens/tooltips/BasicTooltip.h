#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

class Label;

/// Two texts that show while the pointer is over, or a finger is on, this entity.
class BasicTooltip final : public Component, public IHoverHandler {
public:
    Ref<Entity> TooltipActiveObject;
    Ref<Label> NameText;
    Ref<Label> DescriptionText;

    static void Describe(Schema<BasicTooltip>& type);

    void SetText(const std::string& name, const std::string& description);

    void OnPointerEnter(PointerEvent&) override { Show(true); }
    void OnPointerExit(PointerEvent&) override { Show(false); }

private:
    void OnCreated() override { Show(false); }
    void Show(bool shown);
};
