#pragma once

#include "engine/core/Object.h"

class Sprite;

/// Content with a picture.
class IImage {
public:
    virtual ~IImage() = default;
    virtual Ref<Sprite> Image() const = 0;
};
