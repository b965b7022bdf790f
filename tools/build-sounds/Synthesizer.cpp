/*
 * Renders a recipe into 16-bit samples. Synthesize makes one buffer per channel, long enough for
 * the last release and the reverb, and Play adds every note to it. A note starts as a curve of
 * pitches, becomes a tone or filtered noise, and is then shaped by its envelope and shared between
 * the channels. Reverb, looping or trimming, and scaling follow in that order, each working on the
 * result of the one before. A single random generator with its default seed runs through all
 * voices, so the order of the voices affects their noise.
 */
#include "Synthesizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace {

using Signal = std::vector<float>;
using std::numbers::pi;

// Below half the sample rate, 22050 Hz, beyond which a partial would fold back as a false tone and
// the tangent in Noise would break down.
constexpr double HighestFrequency = 16000;
constexpr double VibratoRate = 5;
constexpr double ReverbTail = 3;

std::size_t Frames(double seconds) { return static_cast<std::size_t>(std::lround(seconds * SampleRate)); }
double Seconds(std::size_t frames) { return static_cast<double>(frames) / SampleRate; }

/// A sine from a table; `turns` is not negative.
float Sine(double turns) {
    constexpr std::size_t steps = 1 << 14;
    static const Signal table = [] {
        Signal values(steps);
        for (std::size_t i = 0; i < steps; ++i) values[i] = static_cast<float>(std::sin(2 * pi * i / steps));
        return values;
    }();
    // The remainder drops whole turns: 1.25 turns is step 20480, which becomes 4096, a quarter of
    // the table, where the sine is 1.
    return table[static_cast<std::int64_t>(turns * steps) % steps];
}

// Rises from 0 to 1 with no slope at either end, so that fades do not click. Callers pass no
// negative values.
double SmoothStep(double t) { return t >= 1 ? 1 : t * t * (3 - 2 * t); }

/// What a level is multiplied by at each sample.
double DecayStep(const Voice& voice, double fade) {
    // Decay is the time in which a level falls to about 37 percent when the fade is 1; a fade of 2
    // halves that time.
    return voice.Decay > 0 ? std::exp(-fade / (voice.Decay * SampleRate)) : 1;
}

/// The note's frequency at each of its samples, in turns per sample.
std::vector<double> PitchCurve(const Voice& voice, const Note& note) {
    std::vector<double> pitch(Frames(note.Length + voice.Release), note.Frequency / SampleRate);
    if (voice.Glide == 0 && voice.Vibrato == 0) return pitch;
    for (std::size_t i = 0; i < pitch.size(); ++i) {
        // The glide is spread over the note and its release, so a Glide of 12 has added 6
        // semitones halfway through. Vibrato swings by its own number of semitones to either side.
        const double semitones = voice.Glide * i / pitch.size() + voice.Vibrato * Sine(Seconds(i) * VibratoRate);
        pitch[i] *= std::exp2(semitones / 12);
    }
    return pitch;
}

Signal Tone(const Voice& voice, const std::vector<double>& pitch) {
    Signal signal(pitch.size());
    for (const Partial& partial : voice.Timbre) {
        // Looks at both ends of the curve because a glide may go up or down. A flute note of 6000
        // Hz loses its third partial, which would be at 18000. The curve is never empty, since
        // Recipe::Read keeps Release at 0.002 seconds or more.
        if (std::max(pitch.front(), pitch.back()) * partial.Ratio * SampleRate > HighestFrequency) continue;
        const double decay = DecayStep(voice, partial.Fade);
        double level = partial.Level;
        double phase = 0;
        for (std::size_t i = 0; i < signal.size() && level > 1e-5; ++i, level *= decay) {
            signal[i] += static_cast<float>(level) * Sine(phase);
            // The phase is summed up rather than computed from the time, so a changing pitch bends
            // the wave without a jump.
            phase += pitch[i] * partial.Ratio;
        }
    }
    return signal;
}

/// White noise through a state-variable band-pass filter, about as loud as a tone whatever the band.
Signal Noise(const Voice& voice, const std::vector<double>& pitch, std::minstd_rand& random) {
    Signal signal(pitch.size());
    const double damping = 1 / voice.Focus;
    const double decay = DecayStep(voice, 1);
    double level = 1;
    double bandState = 0;
    double lowState = 0;
    for (std::size_t i = 0; i < signal.size(); ++i, level *= decay) {
        const double g = std::tan(pi * std::min(pitch[i], HighestFrequency / SampleRate));
        const double white = 2.0 * random() / std::minstd_rand::max() - 1;
        // Uses both states from the previous sample, so it must come before they are updated.
        const double band = (bandState + g * (white - lowState)) / (1 + g * (g + damping));
        bandState = 2 * band - bandState;
        lowState += 2 * g * band;
        // The filtered noise has a power that grows with g / damping; this factor evens that out,
        // raising low pitches and lowering a high Focus.
        signal[i] = static_cast<float>(band * level * std::sqrt(damping / g));
    }
    return signal;
}

void Play(const Voice& voice, std::vector<Signal>& channels, std::minstd_rand& random) {
    // Cosine and sine keep the total power equal while panning: -1 is all left, 0 gives each side
    // about 0.71, and 1 is all right. With one channel the angle is 0, so the share is 1 and Pan
    // has no effect.
    const double angle = channels.size() == 1 ? 0 : (voice.Pan + 1) * pi / 4;
    const std::array shares{std::cos(angle), std::sin(angle)};
    for (const Note& note : voice.Notes) {
        const std::vector<double> pitch = PitchCurve(voice, note);
        const Signal signal = voice.Timbre.empty() ? Noise(voice, pitch, random) : Tone(voice, pitch);
        const std::size_t start = Frames(note.Start);
        for (std::size_t i = 0; i < signal.size(); ++i) {
            // The second factor counts what is left of the signal, so the fade-out takes up the
            // release that PitchCurve added after the note's length.
            const double envelope =
                SmoothStep(Seconds(i) / voice.Attack) * SmoothStep(Seconds(signal.size() - i) / voice.Release);
            // There is no bounds check here; the buffers from Synthesize reach past the end of
            // every voice and its release.
            for (std::size_t c = 0; c < channels.size(); ++c)
                channels[c][start + i] += static_cast<float>(signal[i] * envelope * voice.Level * shares[c]);
        }
    }
}

/// A stone hall: damped echoes side by side, then smeared. `spread` detunes one ear's hall from the other's.
void AddReverb(Signal& signal, float amount, std::size_t spread) {
    // From 0.62 to 0.9 for amounts from 0 to 1. It has to stay below 1, or the echoes would never
    // die away.
    const float feedback = 0.62f + 0.28f * amount;
    Signal wet(signal.size());
    for (const std::size_t delay : {1213, 1381, 1511, 1657, 1823, 1979}) {
        Signal line(delay + spread);
        float damped = 0;
        for (std::size_t i = 0; i < signal.size(); ++i) {
            // The slot holds what was stored one line length ago, so it is read before it is
            // overwritten. The running average dulls the echo a little more on every pass.
            float& slot = line[i % line.size()];
            wet[i] += damped += (slot - damped) * 0.5f;
            slot = signal[i] + damped * feedback;
        }
    }
    // These run one after the other on the wet signal, unlike the echoes above, which each start
    // from the dry one.
    for (const std::size_t delay : {563, 353, 131}) {
        Signal line(delay + spread);
        for (std::size_t i = 0; i < wet.size(); ++i) {
            float& slot = line[i % line.size()];
            const float entering = wet[i] + slot * 0.6f;
            wet[i] = slot - entering * 0.6f;
            slot = entering;
        }
    }
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] += wet[i] * amount * 0.22f;
}

float PeakOf(const std::vector<Signal>& channels) {
    // Not zero, because Synthesize divides by the peak even when all is silent.
    float peak = 1e-9f;
    for (const Signal& signal : channels)
        for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

void WrapAround(std::vector<Signal>& channels, std::size_t length) {
    for (Signal& signal : channels) {
        // The remainder lets a tail longer than the loop wrap several times: with a length of 100,
        // sample 250 is added to sample 50. The length must not be 0.
        for (std::size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
        signal.resize(length);
    }
}

/// Cuts off what is too quiet to hear, and fades the last moment to nothing.
void TrimTail(std::vector<Signal>& channels) {
    // About 54 decibels below the loudest sample of all channels.
    const float audible = PeakOf(channels) * 0.002f;
    std::size_t length = 1;
    for (const Signal& signal : channels)
        for (std::size_t i = length; i < signal.size(); ++i)
            if (std::abs(signal[i]) > audible) length = i + 1;
    for (Signal& signal : channels) {
        signal.resize(length);
        for (std::size_t i = 0; i < length; ++i) signal[length - 1 - i] *= SmoothStep(Seconds(i) / 0.01);
    }
}

} // namespace

std::vector<std::int16_t> Synthesize(const Recipe& recipe) {
    double end = 0;
    for (const Voice& voice : recipe.Voices) end = std::max(end, voice.End + voice.Release);
    std::vector<Signal> channels(recipe.Stereo ? 2 : 1, Signal(Frames(end + ReverbTail)));

    std::minstd_rand random;
    for (const Voice& voice : recipe.Voices) Play(voice, channels, random);
    for (std::size_t c = 0; c < channels.size() && recipe.Reverb > 0; ++c)
        AddReverb(channels[c], static_cast<float>(recipe.Reverb), c * 23);
    // The reverb has to be in the signal by now, so that its echoes wrap around too. Only the
    // first voice is asked, as Recipe::Read makes all voices of a loop equally long.
    if (recipe.Loop) WrapAround(channels, std::max<std::size_t>(Frames(recipe.Voices[0].End), 1));
    else TrimTail(channels);

    // A Peak of -12 puts the loudest sample near 8231. One gain for all channels keeps their
    // balance, and as Peak is at most -1, nothing exceeds 16 bits.
    const double gain = 32767 * std::pow(10, recipe.Peak / 20) / PeakOf(channels);
    std::vector<std::int16_t> samples;
    for (std::size_t i = 0; i < channels[0].size(); ++i)
        for (const Signal& signal : channels)
            samples.push_back(static_cast<std::int16_t>(std::lround(signal[i] * gain)));
    return samples;
}
