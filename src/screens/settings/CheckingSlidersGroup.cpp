/*
 * Shows a pair's checkmark while its slider stands within zeroThreshold of zero. Slider events
 * refresh one pair at a time while the component is active. RefreshAll catches up on activation
 * and one frame after the start, when a slider may have moved without an event.
 */
#include "screens/settings/CheckingSlidersGroup.h"

#include "engine/ui/Slider.h"

void CheckingSlidersGroup::SliderCheckmarkPair::Describe(Schema<SliderCheckmarkPair>& type) {
    type.Field("slider", &SliderCheckmarkPair::slider);
    type.Field("checkmark", &SliderCheckmarkPair::checkmark);
}

void CheckingSlidersGroup::Describe(Schema<CheckingSlidersGroup>& type) {
    type.Field("pairs", &CheckingSlidersGroup::pairs);
    type.Field("zeroThreshold", &CheckingSlidersGroup::zeroThreshold);
    type.Operation("RefreshAll", &CheckingSlidersGroup::RefreshAll);
}

void CheckingSlidersGroup::OnActivated() {
    // The handler holds its own copy of the pair, so later edits to the vector do not reach it
    // before the next activation.
    for (const SliderCheckmarkPair& pair : pairs)
        if (pair.slider) pair.slider->OnValueChanged.Add(this, [this, pair](float) { RefreshPair(pair); });
    RefreshAll();
}

void CheckingSlidersGroup::OnDeactivated() {
    for (const SliderCheckmarkPair& pair : pairs)
        if (pair.slider) pair.slider->OnValueChanged.RemoveAllOf(this);
}

// The sliders get their stored values on their own first frame, and without a word.
Routine CheckingSlidersGroup::RefreshNextFrame() {
    co_await NextFrame();
    RefreshAll();
}

void CheckingSlidersGroup::RefreshAll() const {
    for (const SliderCheckmarkPair& pair : pairs) RefreshPair(pair);
}

void CheckingSlidersGroup::RefreshPair(const SliderCheckmarkPair& pair) const {
    // At the default threshold, 0.00005 shows the mark and 0.01 hides it.
    if (pair.slider && pair.checkmark) pair.checkmark->SetActive(std::abs(pair.slider->Value()) <= zeroThreshold);
}
