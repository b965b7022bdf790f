#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/localization/LocalizedString.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
void Describe(Schema<TextAlign>& type);

/// Shows rich text in its rectangle: kerned, wrapped, aligned and shrunk to fit. Setting a text costs nothing until it
/// is drawn or measured.
class Label final : public Graphic {
public:
    static void Describe(Schema<Label>& type);

    const std::string& Text() const;
    void SetText(std::string_view value);

    float FontSize() const { return style.Size; }
    void SetFontSize(float size);

    /// The size that the text is drawn at, after shrinking.
    float EffectiveSize() const;
    /// Whether the text sticks out of the rectangle even at its least size.
    bool Overflows() const;

    /// The characters without the tags, blanks included.
    int CharacterCount() const;
    /// Moves one character's quad from where it was laid out, until the text changes.
    void SetCharacterOffset(int index, Vec2 offset);
    Vec2 CharacterOffset(int index) const;

private:
    TextStyle style;
};
