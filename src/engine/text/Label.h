#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/localization/LocalizedString.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"

class TextLayout;
enum class LayoutAlign;

/// Shows rich text in its rectangle: kerned, wrapped, aligned and shrunk to fit. Setting a text costs nothing until it
/// is drawn or measured.
class Label final : public Graphic {
public:
    Label();
    ~Label() override;

    static void Describe(Schema<Label>& type);
    bool ReadContent(const DataNode& node, ContentReader& reader);

    const std::string& Text() const;
    void SetText(std::string_view value);

    const TextStyle& Style() const { return style; }
    /// The size that the text is drawn at, after shrinking.
    float EffectiveSize() const;
    /// Whether the text sticks out of the rectangle even at its least size.
    bool Overflows() const;

    /// The characters without the tags, blanks included.
    int CharacterCount() const;
    /// Moves one character's quad from where it was laid out, until the text changes.
    void SetCharacterOffset(int index, Vec2 offset);
    Vec2 CharacterOffset(int index) const;

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Draw(DrawList& list, const Mat4& toWorld, Color tint) override;

private:
    struct Geometry;

    void ApplyStyle(const DataNode& node, ContentReader& reader);
    void Invalidate();
    TextLayout& Shaped() const;
    TextLayout& Fitted() const;
    void BuildGeometry(const Rect& rect, Color tint);

    std::string styleName;
    TextStyle style;
    LayoutAlign align;
    // The key gives way to its text when that is first asked for.
    mutable LocalizedString key;
    mutable std::string text;
    std::vector<Vec2> offsets;

    mutable std::unique_ptr<TextLayout> layout;
    std::unique_ptr<Geometry> geometry;
};
