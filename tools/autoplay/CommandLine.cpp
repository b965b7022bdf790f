/*
 * Turns the program's arguments into settings in one pass from left to right. Plain switches are
 * looked up in a table of flags, while other options take the argument after them and hand it to a
 * parser that checks its range. Whatever cannot be read ends the pass with an exception that
 * quotes the text or option. When an option is repeated, the last one wins.
 */
#include "autoplay/CommandLine.h"

#include <charconv>
#include <map>
#include <stdexcept>

#include "engine/core/Format.h"

// The values in parentheses are the defaults. This text is written by hand, so a new option or a
// changed default has to be entered here as well as in the code.
const char* const CommandLine::Usage = R"(usage: autoplay [OPTION]...
Plays the game with no window, by touch alone, each run on a new profile.

  --runs N          how many runs (1)
  --seed S          the seed of the first; each further run takes the next (1)
  --jobs N          how many runs to play side by side (1)
  --deck ID         the deck's id (the first on offer)
  --difficulty D    counted from 0 (0)
  --dungeon         play dungeon runs
  --perks none|all  the perks that the profile has bought (none)
  --unlocks none|all  the locked cards that the profile has earned, and those it has seen (none)
  --endless ANTES   go on for that many antes after a win (0)
  --no-shop         walk through every shop
  --step SECONDS    the length of a frame (0.25)
  --speed FACTOR    the game-speed setting (1)
  --monkey          make random taps, drags and holds at any moment
  --relaunch        quit or kill the game at random frames, and resume
  --trace           print each decision and each scored hand
  --report          print the figures that the game is balanced by
  --shots FOLDER    save a picture of each screen
  --size WxH        the size of the screen in pixels (1920x1080)
)";

namespace {

// The type of the bounds decides how the text is read: 0.001 and 1.0 read a double, 0.1f a float,
// and whole-number bounds an int.
template <class Number>
Number NumberFrom(std::string_view text, Number least, Number most = 1'000'000'000) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing stops at the first character that does not fit, so the end is checked too; otherwise
    // "12x" would pass as 12. Empty and overflowing texts set the error, and NaN fails the range
    // test.
    if (error == std::errc() && end == text.data() + text.size() && least <= number && number <= most) return number;
    throw std::invalid_argument(Format("'{0}' is not a number from {1} to {2}", text, least, most));
}

bool IsAll(std::string_view text) {
    if (text != "all" && text != "none") throw std::invalid_argument(Format("'{0}' is neither none nor all", text));
    return text == "all";
}

Vec2 SizeFrom(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        throw std::invalid_argument(Format("'{0}' is not a size such as 1600x720", text));
    // The split is at the first x, so in "1600x720x2" the height would be "720x2", which is
    // refused.
    return {NumberFrom(text.substr(0, cross), 240, 8192), NumberFrom(text.substr(cross + 1), 240, 8192)};
}

} // namespace

// Each argument is treated as an option, so the caller must leave out the program's name.
CommandLine CommandLine::Parse(std::span<char* const> arguments) {
    CommandLine line;
    RunSettings& run = line.Settings;
    // These pointers lead into the line being built, so setting a flag through the table fills in
    // the result directly.
    const std::map<std::string_view, bool*> switches{{"--dungeon", &run.Dungeon}, {"--no-shop", &run.NoShop},
                                                     {"--monkey", &run.Monkey},   {"--relaunch", &run.Relaunch},
                                                     {"--trace", &line.Trace},    {"--report", &line.Report}};

    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        // The name is kept apart because fetching a value moves the iterator on, and the error
        // must still name the option.
        const std::string_view option = *argument;
        // Each call uses up one argument, so a branch may call this only once. It takes the next
        // argument whatever it looks like: in "--runs --seed" the text "--seed" is read as the
        // number and refused.
        const auto value = [&]() -> std::string_view {
            if (++argument == arguments.end()) throw std::invalid_argument(Format("{0} needs a value", option));
            return *argument;
        };
        if (switches.contains(option)) *switches.at(option) = true;
        else if (option == "--runs") line.Runs = NumberFrom(value(), 1, 1'000'000);
        else if (option == "--seed") run.Seed = NumberFrom(value(), 0);
        else if (option == "--jobs") line.Jobs = NumberFrom(value(), 1, 256);
        else if (option == "--deck") run.Deck = NumberFrom(value(), 0);
        else if (option == "--difficulty") run.Difficulty = NumberFrom(value(), 0);
        else if (option == "--perks") run.AllPerks = IsAll(value());
        else if (option == "--unlocks") run.AllUnlocks = IsAll(value());
        else if (option == "--endless") run.EndlessAntes = NumberFrom(value(), 0);
        else if (option == "--step") run.Step = NumberFrom(value(), 0.001, 1.0);
        else if (option == "--speed") run.Speed = NumberFrom(value(), 0.1f, 10.0f);
        else if (option == "--shots") line.ShotsFolder = value();
        else if (option == "--size") run.ScreenSize = SizeFrom(value());
        else throw std::invalid_argument(Format("there is no option {0}", option));
    }
    return line;
}
