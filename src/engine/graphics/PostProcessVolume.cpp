/*
 * Keeps a list of the active volumes and folds their effects into one group of settings. Volumes
 * enter and leave the list as they are activated and deactivated, and each request for the
 * settings starts from the defaults and walks the list anew.
 */
#include "engine/graphics/PostProcessVolume.h"

#include "engine/core/Services.h"

namespace {

struct ActiveVolumes {
    std::vector<Ref<PostProcessVolume>> list;
};

} // namespace

void VolumeEffect::Describe(Schema<VolumeEffect>& type) {
    type.Field("Active", &VolumeEffect::Active);
    type.Field("Intensity", &VolumeEffect::Intensity);
}

void Bloom::Describe(Schema<Bloom>& type) {
    type.Base<VolumeEffect>();
    type.Field("Threshold", &Bloom::Threshold);
}

void Bloom::ApplyTo(PostProcessSettings& settings) const {
    // The value reached so far is handed in as the fallback, so an effect that sets just one of
    // the two leaves the other as earlier volumes made it.
    settings.BloomIntensity = Intensity.Or(settings.BloomIntensity);
    settings.BloomThreshold = Threshold.Or(settings.BloomThreshold);
}

void Vignette::Describe(Schema<Vignette>& type) {
    type.Base<VolumeEffect>();
    type.Field("Center", &Vignette::Center);
}

void Vignette::ApplyTo(PostProcessSettings& settings) const {
    settings.VignetteIntensity = Intensity.Or(settings.VignetteIntensity);
    settings.VignetteCenter = Center.Or(settings.VignetteCenter);
}

void ChromaticAberration::ApplyTo(PostProcessSettings& settings) const {
    settings.Aberration = Intensity.Or(settings.Aberration);
}

void LensDistortion::Describe(Schema<LensDistortion>& type) {
    type.Base<VolumeEffect>();
    type.Field("Center", &LensDistortion::Center);
}

void LensDistortion::ApplyTo(PostProcessSettings& settings) const {
    settings.Distortion = Intensity.Or(settings.Distortion);
    settings.DistortionCenter = Center.Or(settings.DistortionCenter);
}

void VolumeProfile::Describe(Schema<VolumeProfile>& type) { type.Field("Effects", &VolumeProfile::Effects); }

void PostProcessVolume::Describe(Schema<PostProcessVolume>& type) {
    type.Field("Profile", &PostProcessVolume::Profile).Required();
}

PostProcessSettings PostProcessVolume::CurrentSettings() {
    PostProcessSettings settings;
    // The list is in order of activation, so where two volumes set the same value, the one
    // activated later wins.
    for (const Ref<PostProcessVolume>& volume : Service<ActiveVolumes>().list) {
        if (!volume || !volume->Profile) continue;
        for (const Inline<VolumeEffect>& effect : volume->Profile->Effects)
            if (effect && effect->Active) effect->ApplyTo(settings);
    }
    return settings;
}

void PostProcessVolume::OnActivated() { Service<ActiveVolumes>().list.emplace_back(this); }

void PostProcessVolume::OnDeactivated() {
    // Looks the service up and allows for null, in which case there is no list to leave.
    if (ActiveVolumes* volumes = FindService<ActiveVolumes>()) std::erase(volumes->list, Ref<PostProcessVolume>(this));
}
