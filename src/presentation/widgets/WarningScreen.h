#pragma once

#include "engine/scene/Component.h"
#include "engine/text/Label.h"

/// The root of a warning toast. It names the label that takes the message.
class WarningScreen final : public Component {
public:
    Ref<Label> descriptionText;

    static void Describe(Schema<WarningScreen>& type) {
        type.Field("descriptionText", &WarningScreen::descriptionText);
    }
};
