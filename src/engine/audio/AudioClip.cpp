/*
 * Reads a sound's content entry, plays it, and loads its samples from the wave file named after
 * it. The content supplies only the mixer group; the samples come from the file, which is checked
 * against its own header before use.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/WaveHeader.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/serialization/ContentReader.h"

void AudioClip::Describe(Schema<AudioClip>& type) {
    type.Field("Group", &AudioClip::Group);
    type.Operation("Play", &AudioClip::Play);
}

bool AudioClip::ReadContent(const DataNode& node, ContentReader& reader) {
    // The recipe itself has been checked by the build step that turned it into samples.
    if (node.Find("Recipe") && !Resources::FindFile(FileName()))
        reader.Report(node, "the build made no samples for this sound; recipes belong in content/sounds");
    // Recipe is accepted but not read, as it concerns only the build.
    for (const DataNode& field : node.children) {
        if (field.key == "Group") reader.Read(field, Group);
        else if (field.key != "Recipe")
            reader.Report(field, "unknown field '" + field.key + "'; expected Group, Recipe");
    }
    // Tells the loader that the fields are dealt with; its ordinary reading would report Recipe as
    // unknown.
    return true;
}

// Empty settings leave the group to the player, which falls back on the clip's own.
void AudioClip::Play() { Service<AudioPlayer>().Play(*this, {}); }

AudioSamples AudioClip::LoadSamples() const {
    const std::string file = Resources::LoadText(FileName()).value_or("");
    WaveHeader header;
    // Copied rather than cast, since the text buffer promises no alignment for a header.
    if (file.size() > sizeof header) std::memcpy(&header, file.data(), sizeof header);
    // Builds the header that a file of this size should have and compares the two, so a file cut
    // short is refused.
    if ((header.Channels != 1 && header.Channels != 2) ||
        header != WaveHeader::For(header.Channels, header.Rate, file.size() - sizeof header)) {
        Log::Error("The sound file {0} is missing or damaged", FileName());
        return {};
    }
    AudioSamples samples{static_cast<int>(header.Rate), header.Channels};
    // Two bytes make a sample: 1000 bytes give 500 values, or 250 per channel in stereo.
    samples.Values.resize(header.DataBytes / 2);
    std::copy_n(file.data() + sizeof header, samples.Values.size() * 2, reinterpret_cast<char*>(samples.Values.data()));
    return samples;
}
