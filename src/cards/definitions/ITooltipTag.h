#pragma once

#include <string>

#include "engine/core/Color.h"

/// Something that shows as a coloured chip in a tooltip, and may explain itself beside it.
class ITooltipTag {
public:
    virtual ~ITooltipTag() = default;
    virtual bool ShowTag() const = 0;
    virtual std::string TooltipTagName() const = 0;
    virtual Color TooltipTagColor() const = 0;
    virtual std::string TagDescription() const = 0;
};
