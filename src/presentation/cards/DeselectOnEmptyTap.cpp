#include "presentation/cards/DeselectOnEmptyTap.h"

#include "cards/holders/HorizontalCardHolder.h"
#include "engine/ui/Control.h"
#include "presentation/cards/CardMovement.h"
#include "screens/tooltips/Tooltip.h"

void DeselectOnEmptyTap::Describe(Schema<DeselectOnEmptyTap>& type) { type.Field("Rows", &DeselectOnEmptyTap::Rows); }

void DeselectOnEmptyTap::OnPointerClick(PointerEvent& event) {
    if (event.Button != PointerButton::Left || !event.Hit) return;
    // A card is pressed rather than clicked, so its taps come up here too; and a tooltip is there to be read.
    for (Ref<Transform> at = event.Hit->GetTransform(); at && at != GetTransform(); at = at->Parent())
        if (at->GetComponent<CardMovement>() || at->GetComponent<Control>() || at->GetComponent<Tooltip>()) return;
    for (const Ref<HorizontalCardHolder>& row : Rows)
        if (row) row->DeselectAll();
}
