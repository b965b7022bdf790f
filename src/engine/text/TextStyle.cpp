/*
 * Registers the text style's fields with the schema and reports authored values that cannot be
 * used, going on after the first problem.
 */
#include "engine/text/TextStyle.h"

#include "engine/text/Font.h"

void TextStyle::Describe(Schema<TextStyle>& type) {
    type.Field("Font", &TextStyle::Font);
    type.Field("Size", &TextStyle::Size);
    type.Field("MinSize", &TextStyle::MinSize);
    type.Field("Wrap", &TextStyle::Wrap);
    type.Field("LineSpacing", &TextStyle::LineSpacing);
    type.Field("Color", &TextStyle::Color);
    type.Field("Outline", &TextStyle::Outline);
    type.Field("Shadow", &TextStyle::Shadow);
    type.Field("OutlineColor", &TextStyle::OutlineColor);
}

void TextStyle::Validate(ContentProblems& problems) const {
    // Inside the class plain `Font` is the member string, so the type needs the leading `::`.
    if (!::Font::FindFile(Font)) problems.Report("unknown font '" + Font + "'");
    if (Size <= 0 || MinSize <= 0) problems.Report("a text's Size and MinSize must be above 0");
}
