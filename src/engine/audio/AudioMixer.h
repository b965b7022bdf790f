#pragma once

#include <optional>
#include <vector>

#include "engine/assets/Asset.h"

/// A bus that sounds play through. Its level is a named parameter of the mixer, and its parent's applies on top.
class AudioMixerGroup final : public Asset {
public:
    Ref<AudioMixerGroup> Parent;
    std::string Parameter;
    float Decibels = 0;

    static void Describe(Schema<AudioMixerGroup>& type);
    void Validate(ContentProblems& problems) const;

    /// The linear factor of this group and all above it.
    float Gain() const;
};

/// Sets and reads the levels of its groups by their parameters' names, in decibels.
class AudioMixer final : public Asset {
public:
    std::vector<Ref<AudioMixerGroup>> Groups;

    static void Describe(Schema<AudioMixer>& type);

    /// False when no group has that parameter.
    bool SetParameter(std::string_view name, float decibels);
    std::optional<float> GetParameter(std::string_view name) const;

private:
    AudioMixerGroup* GroupWith(std::string_view parameter) const;
};
