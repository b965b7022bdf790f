/*
 * Animates float properties of image materials with routines. Dissolve works on a private copy of
 * its image's material and raises `_Dissolve` frame by frame. MaterialPropertiesEvents writes to
 * the materials its images already carry: SetBool sets a property to 1 or 0, and may also start a
 * timed switch back and a run along a curve.
 */
#include "presentation/effects/MaterialEffects.h"

#include "engine/core/Time.h"
#include "engine/graphics/Material.h"
#include "engine/ui/Image.h"

void Dissolve::Describe(Schema<Dissolve>& type) {
    type.Field("image", &Dissolve::image).Required();
    type.Field("valueStart", &Dissolve::valueStart);
    type.Field("valueEnd", &Dissolve::valueEnd);
    type.Field("dissolveSpeed", &Dissolve::dissolveSpeed);
    type.Field("dissolveWait", &Dissolve::dissolveWait);
    type.Operation("MakeDissolvePack", &Dissolve::MakeDissolvePack);
    type.Operation("ResetMaterial", &Dissolve::ResetMaterial);
}

void Dissolve::OnStarted() {
    // Without a copy, everything sharing this material would dissolve too. The copy must be in
    // place before ResetMaterial, which writes to it.
    image->SetMaterial(image->GetMaterial()->Copy());
    dissolveMaterial = image->GetMaterial();
    ResetMaterial();
}

void Dissolve::MakeDissolvePack() { StartRoutine(Burn()); }

void Dissolve::ResetMaterial() { SetValue(valueStart); }

void Dissolve::SetValue(float value) {
    // Recorded even when there is no material, as Burn's loop counts on this value to end.
    dissolveValue = value;
    if (dissolveMaterial) dissolveMaterial->SetFloat("_Dissolve", value);
}

Routine Dissolve::Burn() {
    // Burning goes on from the current value, so after a full burn another does nothing until
    // ResetMaterial. The loop ends on the first value at or above valueEnd, which may lie a little
    // past it.
    while (dissolveValue < valueEnd) {
        SetValue(dissolveValue + Time::Delta() * dissolveSpeed);
        co_await NextFrame();
    }
    co_await WaitSeconds(dissolveWait);
}

void MaterialPropertiesEvents::Describe(Schema<MaterialPropertiesEvents>& type) {
    type.Field("targetRenderer", &MaterialPropertiesEvents::targetRenderer);
    type.Field("propertyName", &MaterialPropertiesEvents::propertyName);
    type.Field("useResetTimerToOut", &MaterialPropertiesEvents::useResetTimerToOut);
    type.Field("timeout", &MaterialPropertiesEvents::timeout);
    type.Field("propertyTimeName", &MaterialPropertiesEvents::propertyTimeName);
    type.Field("useCurveTimer", &MaterialPropertiesEvents::useCurveTimer);
    type.Field("curveDuration", &MaterialPropertiesEvents::curveDuration);
    type.Field("ValueLimit", &MaterialPropertiesEvents::ValueLimit);
    type.Field("curve", &MaterialPropertiesEvents::curve);
    type.Operation("SetBool", &MaterialPropertiesEvents::SetBool);
}

void MaterialPropertiesEvents::SetBool(bool value) {
    currentvalue = value;
    if (targetRenderer.empty() || propertyName.empty()) return;
    SetOnAll(propertyName, value ? 1 : 0);
    if (useResetTimerToOut) StartRoutine(SwitchBackLater());
    // Only switching on starts the curve; switching off lets a running one finish. The old run is
    // stopped first so that two do not write the same property.
    if (useCurveTimer && value) {
        curveRoutine.Stop();
        curveRoutine = StartRoutine(RunCurve());
    }
}

void MaterialPropertiesEvents::SetOnAll(const std::string& property, float value) const {
    for (const Ref<Image>& target : targetRenderer)
        if (target && target->GetMaterial()) target->GetMaterial()->SetFloat(property, value);
}

Routine MaterialPropertiesEvents::SwitchBackLater() {
    co_await WaitSeconds(timeout);
    // Cleared before SetBool, which would otherwise start another timer and keep flipping the
    // value.
    useResetTimerToOut = false;
    SetBool(!currentvalue);
}

Routine MaterialPropertiesEvents::RunCurve() {
    for (float elapsed = 0; elapsed < curveDuration;) {
        elapsed += Time::Delta();
        // Time is advanced before the write, so the last pass evaluates the curve at exactly 1.
        // The curve's result is clamped too, so the value stays between the limits: with limits 2
        // and 4, a result of 0.5 gives 3. A duration of 0 skips the loop, and with it the
        // division.
        SetOnAll(propertyTimeName,
                 Lerp(ValueLimit.x, ValueLimit.y, Clamp01(curve.Evaluate(Clamp01(elapsed / curveDuration)))));
        co_await NextFrame();
    }
}
