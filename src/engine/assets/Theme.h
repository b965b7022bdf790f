#pragma once

#include <optional>

#include "engine/assets/Asset.h"
#include "engine/serialization/SerializableDictionary.h"
#include "engine/text/TextStyle.h"

/// The named colours and text styles that content and rich text use. It is read before all other content.
class Theme final : public Asset {
public:
    SerializableDictionary<std::string, Color> Colors;
    SerializableDictionary<std::string, TextStyle> TextStyles;

    static void Describe(Schema<Theme>& type);

    /// A colour of the asset called "Theme" by its name, or a "#rrggbb[aa]" code.
    static std::optional<Color> FindColor(std::string_view nameOrCode);
};
