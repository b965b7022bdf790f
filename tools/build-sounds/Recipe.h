#pragma once

#include <span>
#include <vector>

namespace YAML {
class Node;
}

/// One sine wave of a timbre. `Fade` multiplies the speed at which the note dies away.
struct Partial {
    double Ratio = 1;
    double Level = 1;
    double Fade = 1;
};

/// Times are in seconds.
struct Note {
    double Start = 0;
    double Length = 0;
    double Frequency = 0;
};

/// One instrument and what it plays. docs/content.md describes the fields.
struct Voice {
    /// None for noise, which is filtered around the note's pitch.
    std::span<const Partial> Timbre;
    std::vector<Note> Notes;
    double Level = 1;
    double Attack = 0.004;
    double Decay = 0;
    double Release = 0.03;
    double Glide = 0;
    double Vibrato = 0;
    double Focus = 1;
    double Pan = 0;
    /// Where its last note or rest ends.
    double End = 0;
};

struct Recipe {
    std::vector<Voice> Voices;
    double Peak = -12;
    double Reverb = 0;
    bool Loop = false;
    bool Stereo = false;

    /// Throws `YAML::Exception`, marked with the place of the mistake.
    static Recipe Read(const YAML::Node& node);
};
