#pragma once

#include <functional>
#include <string>

#include "engine/routines/Routine.h"

class Label;

/// A number that counts from one value to another, in whole steps until it arrives.
struct NumberAnimation {
    double start = 0;
    double end = 0;
    double duration = 0.5;
    std::string format = "0.##";
    /// Hears of every change of the shown number, with a pitch that rises along the way. May be empty.
    std::function<void(float pitch)> tick;

    std::string TextOf(double value) const;
};

Routine AnimateTextNumberChange(Ref<Label> label, NumberAnimation animation);
/// Sets the text and punches the label.
Routine AnimateTextChange(Ref<Label> label, std::string newText);
