#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

/// One character with what the tags around it say.
struct RichCharacter {
    char32_t Code = 0;
    /// None for the label's own.
    std::optional<Color> Tint;
    float Scale = 1;
    bool Bold = false;
    bool Italic = false;
};

/// Reads UTF-8 with the tags color, size, b, i and br. A closing tag that closes nothing is ignored, and anything else
/// between angle brackets is ordinary text. `<size=40>` is measured against `baseSize`.
std::vector<RichCharacter> ParseRichText(std::string_view text, float baseSize);
