#pragma once

#include "engine/assets/Asset.h"
#include "engine/serialization/SerializableDictionary.h"

/// The recipe from which the art build composes the sprite of the same name. The game only checks it.
class Picture final : public Asset {
public:
    static void Describe(Schema<Picture>& type);
    void Validate(ContentProblems& problems) const;

private:
    std::string frame;
    std::string emblem;
    SerializableDictionary<std::string, Color> colors;
    SerializableDictionary<std::string, std::string> text;
};
