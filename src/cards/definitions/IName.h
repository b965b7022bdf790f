#pragma once

#include <string>

/// Content with a name that the player sees.
class IName {
public:
    virtual ~IName() = default;
    virtual std::string Name() const = 0;
};
