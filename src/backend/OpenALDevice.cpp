/*
 * Plays clips through a fixed set of 32 OpenAL sources, either on the system's output or on a
 * loopback device whose sound is pulled as samples. `State` owns the device, its context, the
 * sources and the buffers, and both ways of opening pass it through `From`, which turns away one
 * without a context. `Start` claims a channel and stamps it with the caller's voice; `Adjust`,
 * `Stop` and `IsPlaying` later look the channel up by that number. Once a channel has gone to
 * another sound, its old voice is no longer found.
 */
#include "backend/OpenALDevice.h"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace {

struct Channel {
    ALuint source = 0;
    AudioDevice::Voice voice = 0;
    bool loops = false;

    // True in the playing state alone: a source that is paused, has run out or was never started
    // gives false.
    bool IsPlaying() const {
        ALint playing = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &playing);
        return playing == AL_PLAYING;
    }
};

/// On a machine without sound, the system's libraries would put a screenful of complaints before our one warning.
ALCdevice* OpenQuietly() {
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (errors >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(nowhere);
    close(errors);
    return device;
}

} // namespace

struct OpenALDevice::State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::array<Channel, 32> channels;
    std::map<std::string, ALuint> buffers;
    /// What was playing when the sound was paused.
    std::vector<ALuint> paused;
    bool isPaused = false;
    bool isLoopback = false;

    State(ALCdevice* opened, const ALCint* attributes)
        : device(opened), context(device ? alcCreateContext(device, attributes) : nullptr) {
        // Without a device there is no context either, and no AL call may be made; `From` sees the
        // null context and gives up.
        if (!context) return;
        alcMakeContextCurrent(context);
        for (Channel& channel : channels) alGenSources(1, &channel.source);
    }

    ~State() {
        // The order matters: sources go before buffers, since a buffer still attached to a source
        // cannot be deleted, and both need the context current. The context is then released and
        // destroyed before its device is closed.
        if (context) {
            for (const Channel& channel : channels) alDeleteSources(1, &channel.source);
            for (const auto& [name, buffer] : buffers) alDeleteBuffers(1, &buffer);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    // Loads a clip's samples on first use and keeps them in a buffer until the device closes.
    // Buffers are found by object name, so two clips of the same name share one.
    ALuint BufferOf(const AudioClip& clip) {
        const auto [place, isNew] = buffers.try_emplace(clip.ObjectName());
        if (!isNew) return place->second;
        const AudioSamples samples = clip.LoadSamples();
        alGenBuffers(1, &place->second);
        // The size is in bytes, two for each 16-bit value.
        alBufferData(place->second, samples.Channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                     samples.Values.data(), static_cast<ALsizei>(samples.Values.size() * 2), samples.Rate);
        return place->second;
    }

    const Channel* Find(Voice voice) const {
        const auto found = std::ranges::find(channels, voice, &Channel::voice);
        return found == channels.end() ? nullptr : &*found;
    }

    /// A silent one or, failing that, the oldest sound that is not a loop.
    Channel& Spare() {
        // Tuples compare from the left, and false comes before true. A silent channel (false,
        // false, 7) beats a playing one (true, false, 3), which beats a loop (true, true, 1). If
        // all 32 are loops, the one with the lowest voice is cut off.
        return *std::ranges::min_element(channels, {}, [](const Channel& channel) {
            const bool playing = channel.IsPlaying();
            return std::tuple(playing, playing && channel.loops, channel.voice);
        });
    }
};

OpenALDevice::OpenALDevice(std::unique_ptr<State> opened) : state(std::move(opened)) {}
// Defined here because `State` is incomplete in the header, and the pointer needs the whole type
// to delete it.
OpenALDevice::~OpenALDevice() = default;

std::shared_ptr<OpenALDevice> OpenALDevice::From(std::unique_ptr<State> opened) {
    if (opened->context) return std::shared_ptr<OpenALDevice>(new OpenALDevice(std::move(opened)));
    Log::Warning("There is no sound device; the game will be silent");
    return nullptr;
}

std::shared_ptr<OpenALDevice> OpenALDevice::Open() {
    // Nothing is placed in space, so headphones need no head simulation.
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    return From(std::make_unique<State>(OpenQuietly(), attributes));
}

std::shared_ptr<OpenALDevice> OpenALDevice::OpenLoopback() {
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, LoopbackRate, 0};
    // These attributes fix what `Render` receives: one float per frame at `LoopbackRate`.
    auto opened = std::make_unique<State>(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
    opened->isLoopback = true;
    return From(std::move(opened));
}

void OpenALDevice::Start(Voice voice, const AudioClip& clip, float gain, float pitch, bool loop) {
    Channel& channel = state->Spare();
    // The source is carried over; only the voice and the loop flag are new. From here on `Adjust`
    // below can find the channel by its voice.
    channel = {channel.source, voice, loop};
    // OpenAL refuses to change the buffer of a source that is playing or paused.
    alSourceStop(channel.source);
    alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(state->BufferOf(clip)));
    alSourcei(channel.source, AL_LOOPING, loop);
    Adjust(voice, gain, pitch);
    alSourcePlay(channel.source);
}

void OpenALDevice::Adjust(Voice voice, float gain, float pitch) {
    const Channel* channel = state->Find(voice);
    if (!channel) return;
    alSourcef(channel->source, AL_GAIN, gain);
    alSourcef(channel->source, AL_PITCH, pitch);
}

void OpenALDevice::Stop(Voice voice) {
    if (const Channel* channel = state->Find(voice)) alSourceStop(channel->source);
}

bool OpenALDevice::IsPlaying(Voice voice) const {
    const Channel* channel = state->Find(voice);
    return channel && channel->IsPlaying();
}

void OpenALDevice::SetPaused(bool paused) {
    // A repeated call must change nothing: a second pause would find no source playing, and a
    // second resume has none to wake.
    if (paused == std::exchange(state->isPaused, paused)) return;
    // Stopping the device as well spares its mixing thread, which would otherwise go on mixing silence.
    const bool canPauseDevice = !state->isLoopback && alcIsExtensionPresent(state->device, "ALC_SOFT_pause_device");
    if (paused) {
        for (const Channel& channel : state->channels)
            if (channel.IsPlaying()) state->paused.push_back(channel.source);
        for (const ALuint source : state->paused) alSourcePause(source);
        if (canPauseDevice) alcDevicePauseSOFT(state->device);
    } else {
        if (canPauseDevice) alcDeviceResumeSOFT(state->device);
        // The exchange empties the list, so the next pause starts afresh.
        for (const ALuint source : std::exchange(state->paused, {})) {
            // A sound started or stopped in the meantime is left as it is.
            ALint now = AL_STOPPED;
            alGetSourcei(source, AL_SOURCE_STATE, &now);
            if (now == AL_PAUSED) alSourcePlay(source);
        }
    }
}

std::vector<float> OpenALDevice::Render(int frames) {
    std::vector<float> samples(frames);
    alcRenderSamplesSOFT(state->device, samples.data(), frames);
    return samples;
}
