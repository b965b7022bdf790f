#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"

class GameManager;

inline bool IsBlankText(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

/// Content that explains itself. A dynamic description depends on the state of the run.
class IDescription {
public:
    virtual ~IDescription() = default;
    virtual bool HasDescription() const { return IsDynamic() || !IsBlankText(Description()); }
    virtual std::string Description() const { return {}; }
    virtual std::string GetDynamicDescription(const Ref<GameManager>&) const { return Description(); }
    virtual bool IsDynamic() const { return false; }
};
