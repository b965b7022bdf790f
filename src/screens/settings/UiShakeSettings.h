#pragma once

#include "engine/assets/Asset.h"

/// The player's choice of whether hits shake the screen, shared by the settings screen and whatever shakes.
class UiShakeSettings final : public Asset {
public:
    bool enableShakeEffect = true;

    static void Describe(Schema<UiShakeSettings>& type) {
        type.Field("enableShakeEffect", &UiShakeSettings::enableShakeEffect);
    }
};
