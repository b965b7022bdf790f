#pragma once

#include "engine/localization/LocalizedString.h"
#include "engine/scene/Component.h"
#include "engine/serialization/DesignerEvent.h"
#include "engine/ui/PointerEvents.h"

/// Beside a control: a tap on it while it cannot be used raises `OnRefused`, so that the screen can say why instead of
/// saying nothing.
class RefusedTap final : public Component, public IClickHandler {
public:
    DesignerEvent<> OnRefused;
    /// Shown, when set, in the notice of `Warnings`, or else of the nearest one above.
    LocalizedString Message;
    Ref<class WarningManager> Warnings;

    static void Describe(Schema<RefusedTap>& type);

    void OnPointerClick(PointerEvent& event) override;
};
