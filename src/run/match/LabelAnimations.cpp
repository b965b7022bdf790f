#include "run/match/LabelAnimations.h"

#include "engine/animation/Tween.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"

std::string NumberAnimation::TextOf(double value) const {
    // Written out in full, anything larger would not fit a label at a size that can be read.
    constexpr double longestPlainNumber = 1e15;
    return FormatValue(value, format == "0.##" && std::abs(value) >= longestPlainNumber ? "0.###E+0" : format);
}

Routine AnimateTextNumberChange(Ref<Label> label, NumberAnimation animation) {
    for (double elapsed = 0; animation.start != animation.end && elapsed < animation.duration;) {
        elapsed += Time::Delta();
        const double t = Clamp(elapsed / animation.duration, 0.0, 1.0);
        // Whole steps, but none beyond the end: 3 to 3.5 would otherwise show 4 for a frame.
        const auto [low, high] = std::minmax(animation.start, animation.end);
        std::string text =
            animation.TextOf(Clamp(std::nearbyint(std::lerp(animation.start, animation.end, t)), low, high));
        if (animation.tick && text != label->Text()) animation.tick(static_cast<float>(0.5 + 0.5 * t));
        label->SetText(std::move(text));
        co_await NextFrame();
    }
    label->SetText(animation.TextOf(animation.end));
}

Routine AnimateTextChange(Ref<Label> label, std::string newText) {
    label->SetText(std::move(newText));
    Tweens::Complete(label->GetTransform());
    co_await Tweens::PunchScale(label->GetTransform(), Vec3(0.3f), 0.3f, 10, 1);
}
