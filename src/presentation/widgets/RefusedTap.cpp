/*
 * Answers a left click on a control that is active but not usable, first with a notice if one can
 * be shown and then with an event.
 */
#include "presentation/widgets/RefusedTap.h"

#include "engine/ui/Control.h"
#include "presentation/widgets/WarningManager.h"

void RefusedTap::Describe(Schema<RefusedTap>& type) {
    type.Field("OnRefused", &RefusedTap::OnRefused);
    type.Field("Message", &RefusedTap::Message);
    type.Field("Warnings", &RefusedTap::Warnings);
}

void RefusedTap::OnPointerClick(PointerEvent& event) {
    const Ref<Control> control = GetComponent<Control>();
    if (event.Button == PointerButton::Left && control && !control->IsUsable() && control->IsActiveAndEnabled()) {
        const Ref<WarningManager> warnings = Warnings ? Warnings : GetComponentInParent<WarningManager>();
        // The notice is optional: without a text or an active manager, OnRefused is still raised
        // below.
        if (!Message.IsEmpty() && warnings && warnings->IsActiveAndEnabled()) warnings->Message(Message.Text());
        OnRefused.Invoke();
    }
}
