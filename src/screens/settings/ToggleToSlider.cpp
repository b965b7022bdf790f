/*
 * Switches a set of sliders between finalValue and the values they had before. UpdateValues picks
 * the direction, Mute records the values before pulling the sliders down, and Unmute writes them
 * back. A master toggle can extend the mute to the whole scene.
 */
#include "screens/settings/ToggleToSlider.h"

#include <limits>

#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "screens/settings/CheckingSlidersGroup.h"

namespace {

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The tolerance grows with the numbers: around 100 it is about 0.0001. Against a finalValue of
    // 0 the relative part can never match, so only 0 itself or a few of the smallest float steps
    // count as equal.
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

} // namespace

void ToggleToSlider::Describe(Schema<ToggleToSlider>& type) {
    type.Field("sliders", &ToggleToSlider::sliders);
    type.Field("finalValue", &ToggleToSlider::finalValue);
    type.Field("restoreValueIfMuted", &ToggleToSlider::restoreValueIfMuted);
    type.Field("isMaster", &ToggleToSlider::isMaster);
    type.Field("checkingSlidersGroup", &ToggleToSlider::checkingSlidersGroup);
    type.Operation("UpdateValues", &ToggleToSlider::UpdateValues);
    type.Operation("ApplyGlobalMute", &ToggleToSlider::ApplyGlobalMute);
    type.Operation("ForceAllToZero", &ToggleToSlider::ForceAllToZero);
}

void ToggleToSlider::OnCreated() {
    toggle = GetComponent<Toggle>();
    RememberValues();
}

void ToggleToSlider::UpdateValues() {
    // A slider may have been dragged or reset since it was muted.
    if (onMute && IsSomeSilent()) Unmute();
    else Mute();
}

void ToggleToSlider::Mute() {
    // This must be read before ForceAllToZero, after which the sliders stand at finalValue anyway.
    const bool someWasSilent = IsSomeSilent();
    RememberValues();
    ForceAllToZero();
    if (isMaster && someWasSilent) ApplyGlobalMute();
    onMute = true;
}

void ToggleToSlider::Unmute() {
    for (std::size_t i = 0; i < currents.size(); ++i)
        if (sliders[i]) sliders[i]->SetValue(currents[i]);
    onMute = false;
}

void ToggleToSlider::ApplyGlobalMute() {
    for (const Ref<ToggleToSlider>& mute : Scene::FindAll<ToggleToSlider>()) {
        mute->ForceAllToZero();
        // The flag makes the next UpdateValues of that toggle restore its sliders instead of
        // muting them again.
        mute->onMute = true;
    }
}

void ToggleToSlider::ForceAllToZero() {
    for (const Ref<Slider>& slider : sliders)
        if (slider) slider->SetValue(finalValue);
    if (checkingSlidersGroup) checkingSlidersGroup->RefreshAll();
}

void ToggleToSlider::RememberValues() {
    currents.clear();
    // An empty slider gets an entry too, so that currents[i] in Unmute belongs to sliders[i]. With
    // the defaults, sliders at 40 and 0 are remembered as 40 and 100.
    for (const Ref<Slider>& slider : sliders)
        currents.push_back(!slider || IsAtFinalValue(slider) ? restoreValueIfMuted : slider->Value());
}

bool ToggleToSlider::IsAtFinalValue(const Ref<Slider>& slider) const {
    return Approximately(slider->Value(), finalValue);
}

bool ToggleToSlider::IsSomeSilent() const {
    return std::ranges::any_of(sliders, [&](const Ref<Slider>& slider) { return slider && IsAtFinalValue(slider); });
}
