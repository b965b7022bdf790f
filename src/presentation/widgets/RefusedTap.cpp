#include "presentation/widgets/RefusedTap.h"

#include "engine/ui/Control.h"

void RefusedTap::Describe(Schema<RefusedTap>& type) { type.Field("OnRefused", &RefusedTap::OnRefused); }

void RefusedTap::OnPointerClick(PointerEvent& event) {
    const Ref<Control> control = GetComponent<Control>();
    if (event.Button == PointerButton::Left && control && !control->IsUsable() && control->IsActiveAndEnabled())
        OnRefused.Invoke();
}
