// Turns the recipes of one content file into WAV files: build-sounds FILE FOLDER

#include <filesystem>
#include <fstream>
#include <iostream>

#include <yaml-cpp/yaml.h>

#include "Synthesizer.h"
#include "engine/audio/WaveHeader.h"

namespace {

void WriteWave(const std::filesystem::path& path, const Recipe& recipe) {
    const std::vector<std::int16_t> samples = Synthesize(recipe);
    // The header needs the size in bytes: one second of stereo is 88200 samples, or 176400 bytes.
    const WaveHeader header = WaveHeader::For(recipe.Stereo ? 2 : 1, SampleRate, samples.size() * sizeof samples[0]);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(samples.data()), header.DataBytes);
    // A failed open or write leaves the stream in a failed state, so this one check covers all the
    // steps above.
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

/// Reports what `step` throws as a mistake in the file, and says whether it went well.
bool Attempt(const char* file, const auto& step) {
    try {
        step();
        return true;
    } catch (const YAML::Exception& error) {
        std::cerr << file << ':' << error.mark.line + 1 << ": " << error.msg << '\n';
    } catch (const std::exception& error) {
        std::cerr << file << ": " << error.what() << '\n';
    }
    return false;
}

} // namespace

int main(int count, char** arguments) {
    if (count != 3) {
        std::cerr << "usage: build-sounds FILE FOLDER\n";
        return 2;
    }
    const char* file = arguments[1];
    const std::filesystem::path folder = arguments[2];
    YAML::Node assets;
    // If loading fails, the node stays null, the loop below has nothing to visit and the program
    // returns 1.
    bool succeeded = Attempt(file, [&] { assets = YAML::LoadFile(file); });
    for (const auto& asset : assets) {
        if (asset.second.Tag() != "!AudioClip") continue;
        // The call stands on the right of &=, which does not short-circuit, so the remaining
        // sounds are still attempted after one has failed.
        succeeded &= Attempt(file, [&] {
            const YAML::Node recipe = asset.second["Recipe"];
            if (!recipe) throw YAML::Exception(asset.first.Mark(), "a sound needs a Recipe");
            // The recipe is read in full before WriteWave opens anything, so a mistake in it
            // leaves an existing file untouched.
            WriteWave(folder / (asset.first.Scalar() + ".wav"), Recipe::Read(recipe));
        });
    }
    return succeeded ? 0 : 1;
}
