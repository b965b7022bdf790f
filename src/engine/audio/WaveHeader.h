/*
 * Lays out the first 44 bytes of a WAV file as a struct, with defaults for the fixed fields and
 * For() for those that depend on the sound.
 */
#pragma once

#include <array>
#include <bit>
#include <cstdint>

/// The start of a plain 16-bit WAV file, as the sound build writes it and the game reads it.
struct WaveHeader {
    std::array<char, 4> Riff{'R', 'I', 'F', 'F'};
    std::uint32_t RiffBytes = 0;
    std::array<char, 8> Wave{'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t FormatBytes = 16;
    std::uint16_t Encoding = 1;
    std::uint16_t Channels = 0;
    std::uint32_t Rate = 0;
    std::uint32_t BytesPerSecond = 0;
    std::uint16_t BytesPerFrame = 0;
    std::uint16_t Bits = 16;
    std::array<char, 4> Data{'d', 'a', 't', 'a'};
    std::uint32_t DataBytes = 0;

    static WaveHeader For(std::uint16_t channels, std::uint32_t rate, std::uint32_t dataBytes) {
        // The RIFF size leaves out the first 8 bytes of the file: 44 - 8 = 36.
        return {.RiffBytes = dataBytes + 36,
                .Channels = channels,
                .Rate = rate,
                .BytesPerSecond = rate * channels * 2,
                .BytesPerFrame = static_cast<std::uint16_t>(channels * 2),
                .DataBytes = dataBytes};
    }

    bool operator==(const WaveHeader&) const = default;
};

// Without padding and with little-endian numbers, the struct's memory matches the file byte for
// byte.
static_assert(sizeof(WaveHeader) == 44 && std::endian::native == std::endian::little);
