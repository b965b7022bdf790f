#pragma once

#include <string>
#include <string_view>

class Entity;

/// What came of following a path of entity names, such as "Shop/Reroll", from the entity where it is written.
struct EntityPath {
    Entity* Found = nullptr;
    std::string Problem;
    bool IsAmbiguous = false;

    static EntityPath Follow(const Entity& from, std::string_view path);
};
