/*
 * Applies a speed to the global time scale, writes it into the label and divides the camera noise
 * gains by it.
 */
#include "screens/settings/SpeedSlider.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/text/Label.h"

void SpeedSlider::Describe(Schema<SpeedSlider>& type) {
    type.Field("format", &SpeedSlider::format);
    type.Field("text", &SpeedSlider::text);
    type.Field("virtualCamera", &SpeedSlider::virtualCamera);
    type.Operation("SetSpeed", &SpeedSlider::SetSpeed);
}

void SpeedSlider::OnCreated() {
    if (virtualCamera) perlin = virtualCamera->GetComponent<CameraNoise>();
    if (perlin) {
        currentAmplitude = perlin->AmplitudeGain;
        currentfrequency = perlin->FrequencyGain;
    }
    // The gains must be read before this call, which overwrites them.
    SetSpeed(Time::Scale());
}

void SpeedSlider::SetSpeed(float speed) {
    Time::SetScale(speed);
    Log::Info("Setting timescale to: {0}", Time::Scale());
    if (text) text->SetText(Format(format, speed));
    // At speed 2 a gain of 1 becomes 0.5. At 0 or below the gains keep their last values, which
    // avoids a division by zero.
    if (!perlin || speed <= 0) return;
    perlin->AmplitudeGain = currentAmplitude / speed;
    perlin->FrequencyGain = currentfrequency / speed;
}
