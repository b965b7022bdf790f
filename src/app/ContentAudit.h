#pragma once

#include <set>
#include <string>
#include <vector>

class Content;
class Object;
struct TypeInfo;

/// What a run can come across: everything that the scene leads to by way of authored fields.
struct ReachableContent {
    std::set<const Object*> Assets;
    std::set<const TypeInfo*> Kinds;

    /// Of the content that the running application has loaded.
    static ReachableContent Find();
};

/// Loads the content with every check that authoring calls for, and returns the mistakes. Beyond those that would break
/// the game, these are cards, blinds and the like that can never be offered, and unlocks that can never be earned.
[[nodiscard]] std::vector<std::string> AuditContent(const Content& content);
