#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/Asset.h"

class AudioMixerGroup;

/// Sixteen-bit samples, with the channels interleaved.
struct AudioSamples {
    int Rate = 44100;
    int Channels = 1;
    std::vector<std::int16_t> Values;
};

/// A sound. Content gives its recipe, which the build turns into "sounds/<name>.wav".
class AudioClip final : public Asset {
public:
    /// Where it plays, unless its source says otherwise.
    Ref<AudioMixerGroup> Group;

    static void Describe(Schema<AudioClip>& type);
    bool ReadContent(const DataNode& node, ContentReader& reader);

    /// Plays it once without a source, for designer events: `Click.Play`.
    void Play();

    /// Reads the file each time; the device keeps its own copy. Empty, after an error line, when the file is damaged.
    AudioSamples LoadSamples() const;

private:
    std::string FileName() const { return "sounds/" + ObjectName() + ".wav"; }
};
