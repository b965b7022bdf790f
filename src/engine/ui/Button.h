#pragma once

#include "engine/ui/Control.h"

/// A control that raises an event when it is tapped.
class Button final : public Control, public IClickHandler {
public:
    DesignerEvent<> OnClick;

    static void Describe(Schema<Button>& type);

    void OnPointerClick(PointerEvent& event) override;
};
