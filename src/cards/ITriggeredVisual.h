#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/routines/Routine.h"

class AudioClip;

/// Something that lights up, with a popup and a sound, to show where a change of the score came from.
class ITriggeredVisual {
public:
    virtual ~ITriggeredVisual() = default;
    /// The all-zero colour stands for white, and no sound for the usual one.
    virtual Routine OnTrigger(std::string text, Color color, Ref<AudioClip> audio) = 0;
};

/// The colours of the popups that announce a change of the score and of the multiplier.
inline constexpr Color ScorePopupColor{119.0f / 255, 1, 254.0f / 255, 1};
inline constexpr Color MultiplierPopupColor = Color::Red();

/// The colour a popup is shown in: one that is all but zero in every channel stands for white.
inline Color PopupColorOf(Color color) {
    const float length = color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a;
    return length < 1e-10f ? Color::White() : color;
}
