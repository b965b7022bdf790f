/*
 * Plays random touches into the device. IsDue runs down a clock of simulated seconds, and Meddle
 * winds it up again and makes a burst of gestures, with frames passing in between. Queue keeps the
 * record of which fingers are down, which decides whether a gesture starts with a press. The
 * random draws come from one generator, so changing their number or order changes the whole burst
 * for a given seed.
 */
#include "autoplay/Monkey.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PointerEvents.h"

namespace {

using Kind = PointerInput::Kind;

constexpr float LongestPeace = 30;
constexpr int LongestBurst = 60;

} // namespace

// The player's own generator starts from the plain seed. Its complement gives the monkey other
// numbers that are just as repeatable.
Monkey::Monkey(Device& phone, const RunSettings& runSettings, int& inputCount)
    : device(phone), settings(runSettings), inputs(inputCount), random(~static_cast<std::uint64_t>(runSettings.Seed)) {}

// The clock starts at 0, so the first call is already due. It stands still while the monkey is
// switched off.
bool Monkey::IsDue() { return settings.Monkey && (secondsLeft -= settings.Step) < 0; }

void Monkey::Meddle() {
    secondsLeft = random.Range(0.0f, LongestPeace);
    // An exception thrown from a frame, such as a relaunch, can cut a burst short and leave its
    // fingers on record.
    fingers = {};
    // The upper bound of a whole-number range is left out, as the index in PickPixel needs, so a
    // burst has 1 to 59 gestures.
    for (int left = random.Range(1, LongestBurst); left > 0; --left) Gesture();
    for (int finger = 0; finger < std::ssize(fingers); ++finger)
        if (fingers[finger]) Queue(Kind::Release, finger, *fingers[finger]);
    // What it has set going must have shown itself before the player looks.
    device.Wait(2);
}

void Monkey::Gesture() {
    ++inputs;
    const int finger = random.Range(0, 4) == 0 ? 1 : 0;
    if (!fingers[finger]) Queue(Kind::Press, finger, PickPixel());

    // Of the 20 kinds, 0 to 4 hold the finger down for a while, and 0 to 2 drag it as well. Kind 1
    // ends in a Leave, and 0 and 10 leave the finger down. The other kinds from 5 up are quick
    // taps.
    const int kind = random.Range(0, 20);
    if (kind < 5) Pause(1);
    if (kind < 3) {
        Queue(Kind::Move, finger, PickPixel());
        Pause(0.3f);
    }
    // Some fingers stay down while the other acts, and some touches are taken away by the system.
    if (kind % 10 != 0) Queue(kind == 1 ? Kind::Leave : Kind::Release, finger, *fingers[finger]);
    if (random.Range(0, 4) > 0) Pause(0.5f);
}

Vec2 Monkey::PickPixel() {
    if (random.Range(0, 8) > 0) {
        std::vector<Ref<IPressHandler>> targets = Scene::FindAll<IPressHandler>();
        while (!targets.empty()) {
            // Swapping the pick to the back and popping it tries the targets in random order, none
            // twice. When none can be touched, the pixel below is used.
            std::swap(targets.back(), targets[random.Range(0, static_cast<int>(targets.size()))]);
            if (const auto pixel = PointerDriver::FindTouchPoint(targets.back().As<Component>()->GetEntity()))
                return *pixel;
            targets.pop_back();
        }
    }
    // The order in which arguments are evaluated is not fixed, so x is drawn first to keep a
    // seed's pixel the same with each compiler.
    const float x = random.Value();
    return Screen::Size() * Vec2(x, random.Value());
}

void Monkey::Queue(Kind kind, int finger, Vec2 pixel) {
    // The pixel has to be a copy: callers pass the value stored in this very entry, which a
    // release clears before the next line uses it.
    fingers[finger] = kind == Kind::Press || kind == Kind::Move ? std::optional(pixel) : std::nullopt;
    Input::Current().Queue({.What = kind, .PointerId = finger, .Position = pixel});
}

void Monkey::Pause(float longestSeconds) {
    // At least one frame passes. With 0.05 seconds drawn and a step of 0.02, the count goes 0.05,
    // 0.03, 0.01 and gives three.
    for (double left = random.Range(0.0f, longestSeconds); left >= 0; left -= settings.Step) device.Step();
}
