/*
 * Describes the theme's fields and finds colours: a "#" code needs no theme, while a name gives
 * nothing if the theme or its entry is missing.
 */
#include "engine/assets/Theme.h"

#include "engine/assets/Resources.h"

void Theme::Describe(Schema<Theme>& type) {
    type.Field("Colors", &Theme::Colors);
    type.Field("TextStyles", &Theme::TextStyles);
}

std::optional<Color> Theme::FindColor(std::string_view nameOrCode) {
    if (nameOrCode.starts_with('#')) return Color::FromHex(nameOrCode);
    const Ref<Theme> theme = Resources::Load<Theme>("Theme");
    const Color* color = theme ? theme->Colors.Find(nameOrCode) : nullptr;
    return color ? std::optional(*color) : std::nullopt;
}
