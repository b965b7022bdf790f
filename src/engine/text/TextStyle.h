#pragma once

#include <string>

#include "engine/serialization/Schema.h"

/// How a label's letters look. The theme names a few, and a label starts from one of them.
struct TextStyle {
    /// A file in the folder "fonts", without its ending.
    std::string Font = "Lato-Semibold";
    float Size = 32;
    /// A text that does not fit its rectangle shrinks, but no further than this.
    float MinSize = 30;
    bool Wrap = true;
    /// The distance between baselines, in sizes.
    float LineSpacing = 1.25f;
    struct Color Color = ::Color::White();
    /// The width of the outline and the drop of the shadow, in sizes. Both are drawn in `OutlineColor`.
    float Outline = 0;
    float Shadow = 0;
    struct Color OutlineColor = ::Color::Black();

    static void Describe(Schema<TextStyle>& type);
    void Validate(ContentProblems& problems) const;
};
