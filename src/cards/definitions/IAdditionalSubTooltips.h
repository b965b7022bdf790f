#pragma once

#include <vector>

#include "cards/definitions/ITooltipTag.h"
#include "engine/core/Object.h"

/// Content whose description mentions things that need explaining, such as the modifier that a spell adds.
class IAdditionalSubTooltips {
public:
    virtual ~IAdditionalSubTooltips() = default;
    virtual std::vector<Ref<ITooltipTag>> GetAdditionalTooltipTags() const = 0;
};
