#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

class HorizontalCardHolder;

/// Put on an entity that all the screens lie under: a tap that reaches it, on nothing that answers touches, puts down
/// the selected cards of its rows, and with them the buttons that they float.
class DeselectOnEmptyTap final : public Component, public IClickHandler {
public:
    std::vector<Ref<HorizontalCardHolder>> Rows;

    static void Describe(Schema<DeselectOnEmptyTap>& type);

    void OnPointerClick(PointerEvent& event) override;
};
