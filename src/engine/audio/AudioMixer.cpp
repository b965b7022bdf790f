/*
 * Turns the decibel levels of mixer groups into linear gains and lets callers change them by
 * parameter name. A group's gain includes those of its parents, so the parents must form a chain
 * that ends, which Validate checks.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Services.h"

void AudioMixerGroup::Describe(Schema<AudioMixerGroup>& type) {
    type.Field("Parent", &AudioMixerGroup::Parent);
    type.Field("Parameter", &AudioMixerGroup::Parameter);
    type.Field("Decibels", &AudioMixerGroup::Decibels);
}

void AudioMixerGroup::Validate(ContentProblems& problems) const {
    std::vector<const AudioMixerGroup*> seen;
    for (const AudioMixerGroup* group = this; group; group = group->Parent.Get()) {
        // Gain follows the same links by recursion and would not return from a circle.
        if (std::ranges::count(seen, group) > 0) return problems.Report("the group's parents form a circle");
        seen.push_back(group);
    }
}

// Factors multiply where decibels add: -20 gives 0.1, and under a parent at -20 the result is
// 0.01.
float AudioMixerGroup::Gain() const { return std::pow(10.0f, Decibels / 20) * (Parent ? Parent->Gain() : 1); }

void AudioMixer::Describe(Schema<AudioMixer>& type) { type.Field("Groups", &AudioMixer::Groups); }

bool AudioMixer::SetParameter(std::string_view name, float decibels) {
    AudioMixerGroup* group = GroupWith(name);
    if (!group) return false;
    group->Decibels = decibels;
    // Playing sounds were given their gain as a number, so they would keep the old level without
    // this.
    Service<AudioPlayer>().Refresh();
    return true;
}

std::optional<float> AudioMixer::GetParameter(std::string_view name) const {
    const AudioMixerGroup* group = GroupWith(name);
    // An empty result keeps an unknown parameter apart from a level of 0 decibels.
    return group ? std::optional(group->Decibels) : std::nullopt;
}

AudioMixerGroup* AudioMixer::GroupWith(std::string_view parameter) const {
    // Empty references are skipped, and the first group with the parameter wins.
    for (const Ref<AudioMixerGroup>& group : Groups)
        if (group && group->Parameter == parameter) return group.Get();
    return nullptr;
}
