#include "engine/core/Object.h"

#include <string_view>

void MissingObjectError::Throw(const char* accessor) {
    // The accessor's signature ends in "[T = Card]", and names the type even where it is incomplete.
    std::string_view type = accessor;
    if (const std::size_t start = type.rfind("[T = "); start != std::string_view::npos) {
        type.remove_prefix(start + 5);
        type.remove_suffix(1);
    }
    throw MissingObjectError("Used a " + std::string(type) + " that is missing or has been destroyed");
}

Object::Object() : lifeline(new Lifeline{.object = this, .handles = 1}) {}

Object::~Object() {
    lifeline->object = nullptr;
    lifeline->destroyed = true;
    if (--lifeline->handles == 0) delete lifeline;
}
