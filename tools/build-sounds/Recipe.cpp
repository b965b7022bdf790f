/*
 * Reads a sound recipe from YAML and refuses whatever does not fit, with the place of the mistake.
 * Recipe::Read takes the common fields first, because the length of a beat is needed to turn each
 * voice's notes into seconds. Both it and ReadVoice go through Fields, which remembers the names
 * asked for, so the check for unknown fields has to come last. The ranges enforced here are
 * preconditions of the synthesizer, which divides by several of these values without testing them.
 */
#include "Recipe.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <sstream>

#include <yaml-cpp/yaml.h>

namespace {

// Each entry lists ratio, level and fade, with a fade of 1 where it is left out. The pad's first
// two partials lie close together and beat: at 500 Hz they sound at 499 and 501 Hz, which swells
// twice a second. Voices keep spans into these vectors, so the table must stay alive and
// unchanged.
const std::map<std::string, std::vector<Partial>> Timbres{
    {"noise", {}},
    {"sine", {{1, 1}}},
    {"flute", {{1, 1}, {2, 0.22}, {3, 0.1}, {4, 0.02}}},
    {"horn", {{1, 1}, {2, 0.6}, {3, 0.35, 1.2}, {4, 0.18, 1.5}, {5, 0.08, 2}}},
    {"pad", {{0.998, 0.5}, {1.002, 0.6}, {2.003, 0.25}, {2.996, 0.1}}},
    {"harp", {{1, 1}, {2, 0.45, 1.7}, {3, 0.22, 2.6}, {4, 0.1, 4}, {5, 0.05, 6}}},
    {"wood", {{1, 1}, {3.9, 0.25, 4}, {9.2, 0.05, 9}}},
    {"bell", {{1, 1}, {2, 0.3, 1.4}, {2.76, 0.2, 2.2}, {5.4, 0.06, 4}}},
};

[[noreturn]] void Refuse(const YAML::Node& node, const std::string& whatIsWrong) {
    throw YAML::Exception(node.Mark(), whatIsWrong);
}

/// Reads a map's fields, and afterwards refuses those that nobody asked for.
class Fields {
public:
    explicit Fields(const YAML::Node& map) : node(map) {
        if (!node.IsMap()) Refuse(node, "expected a map");
    }

    YAML::Node Required(const std::string& name) {
        if (!Find(name)) Refuse(node, "missing field '" + name + "'");
        return node[name];
    }
    void Read(const std::string& name, bool& value) {
        if (Find(name)) value = node[name].as<bool>();
    }
    void Read(const std::string& name, double& value, double least, double most) {
        if (!Find(name)) return;
        value = node[name].as<double>();
        // Written as a test for what is allowed, so that a NaN, which fails both comparisons, is
        // refused too.
        if (value >= least && value <= most) return;
        Refuse(node[name], (std::ostringstream() << name << " must be from " << least << " to " << most).str());
    }
    void RefuseOthers() const {
        for (const auto& entry : node)
            if (known.find(" " + entry.first.Scalar() + " ") == known.npos)
                Refuse(entry.first, "unknown field '" + entry.first.Scalar() + "'; expected one of" + known);
    }

private:
    bool Find(const std::string& name) {
        // Names are recorded even when the field is absent, so they can be listed as choices. The
        // spaces on both sides make the search in RefuseOthers match whole names only.
        known += name + " ";
        return node[name].IsDefined();
    }

    // Being const, it is looked up without adding entries for absent names.
    const YAML::Node node;
    std::string known = " ";
};

std::span<const Partial> ReadTimbre(const YAML::Node& node) {
    if (const auto found = Timbres.find(node.Scalar()); found != Timbres.end()) return found->second;
    std::string choices;
    for (const auto& [name, partials] : Timbres) choices += " " + name;
    Refuse(node, "unknown wave '" + node.Scalar() + "'; expected one of" + choices);
}

/// Of a name such as "A4", "F#3" or "Bb2".
double FrequencyOf(const std::string& name) {
    // The position in the string is the semitone above C: D is 2, F is 5, A is 9.
    const int step = static_cast<int>(std::string_view("C D EF G A B").find(name[0]));
    // "A4" gives 9 + 48 = 57, the reference of 440 Hz. "Bb2" gives 11 - 1 + 24 = 34, which is 23
    // semitones lower, about 116.5 Hz. The form in ReadNotes guarantees a valid letter and a
    // single digit at the end.
    const int semitone = step + (name[1] == '#') - (name[1] == 'b') + 12 * (name.back() - '0');
    return 440 * std::exp2((semitone - 57) / 12.0);
}

void ReadNotes(const YAML::Node& node, double beat, Voice& voice) {
    // The first group is a note or a chord and stays unmatched for a rest; the second is the
    // length in beats. "C4+E4:2" is a chord of two beats, and "-" is a rest of one.
    static const std::regex form(R"((?:-|([A-G][#b]?\d(?:\+[A-G][#b]?\d)*))(?::(\d\d?(?:\.\d+)?))?)");
    std::istringstream words(node.as<std::string>());
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        std::smatch parts;
        if (!std::regex_match(word, parts, form)) Refuse(node, "'" + word + "' is not a note, a chord or a rest");
        const double length = beat * (parts[2].matched ? std::stod(parts[2]) : 1);
        // All notes of a chord start at the same time. For a rest the text is empty, so no note is
        // added and only the end moves on.
        std::istringstream chord(parts[1]);
        for (std::string name; std::getline(chord, name, '+');)
            voice.Notes.push_back({voice.End, length, FrequencyOf(name)});
        voice.End += length;
    }
    if (voice.Notes.empty()) Refuse(node, "a voice needs a note");
}

Voice ReadVoice(const YAML::Node& node, double beat) {
    Voice voice;
    Fields fields(node);
    voice.Timbre = ReadTimbre(fields.Required("Wave"));
    ReadNotes(fields.Required("Notes"), beat, voice);
    fields.Read("Level", voice.Level, 0.001, 10);
    // The lower limits of Attack, Release and Focus stay above zero because the synthesizer
    // divides by them. Decay has a limit too, but leaving it out keeps its 0, which means no
    // decay.
    fields.Read("Attack", voice.Attack, 0.0005, 10);
    fields.Read("Decay", voice.Decay, 0.001, 30);
    fields.Read("Release", voice.Release, 0.002, 10);
    fields.Read("Glide", voice.Glide, -48, 48);
    fields.Read("Vibrato", voice.Vibrato, 0, 2);
    fields.Read("Focus", voice.Focus, 0.3, 30);
    fields.Read("Pan", voice.Pan, -1, 1);
    fields.RefuseOthers();
    return voice;
}

} // namespace

Recipe Recipe::Read(const YAML::Node& node) {
    Recipe recipe;
    double beat = 0.1;
    Fields fields(node);
    fields.Read("Beat", beat, 0.001, 4);
    fields.Read("Peak", recipe.Peak, -60, -1);
    fields.Read("Reverb", recipe.Reverb, 0, 1);
    fields.Read("Loop", recipe.Loop);
    fields.Read("Stereo", recipe.Stereo);
    const YAML::Node voices = fields.Required("Voices");
    // An empty list is refused because Synthesize takes the length of a loop from the first voice.
    if (!voices.IsSequence() || voices.size() == 0) Refuse(voices, "expected a list of voices");
    for (const YAML::Node& voice : voices) {
        recipe.Voices.push_back(ReadVoice(voice, beat));
        // The ends are sums of rounded products, so they are compared with a tolerance, 0.001
        // seconds for a beat of 0.1.
        if (recipe.Loop && std::abs(recipe.Voices.back().End - recipe.Voices.front().End) > beat / 100)
            Refuse(voice, "the voices of a loop must be equally long");
    }
    fields.RefuseOthers();
    return recipe;
}
