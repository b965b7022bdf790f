/*
 * Follows a path one name at a time. The first name is sought below the start and then around ever
 * higher ancestors, later names only below the entity found so far. Each search stops at the
 * shallowest level that has a match, and two matches on that level make the path ambiguous.
 */
#include "engine/assets/loading/EntityPath.h"

#include "engine/core/Format.h"
#include "engine/scene/Transform.h"

namespace {

using Level = std::vector<Transform*>;

/// The entities of that name on the first level that has any, from `level` downwards and leaving out `searched`.
Level Shallowest(Level level, std::string_view name, const Transform* searched) {
    Level matches;
    Level below;
    while (!level.empty() && matches.empty()) {
        for (Transform* transform : level) {
            // Skips the whole branch, as its children are not queued either.
            if (transform == searched) continue;
            if (transform->Owner().ObjectName() == name) matches.push_back(transform);
            below.insert(below.end(), transform->Children().begin(), transform->Children().end());
        }
        level.swap(below);
        below.clear();
    }
    return matches;
}

// Each round starts one ancestor higher and leaves out the branch just searched. From Reroll
// inside Shop, a name is sought in Reroll, then in Shop without Reroll, and so on up to the root.
Level Nearest(Transform* from, std::string_view name) {
    for (const Transform* searched = nullptr; from; searched = std::exchange(from, from->Parent().Get()))
        if (Level matches = Shallowest({from}, name, searched); !matches.empty()) return matches;
    return {};
}

Level Step(Transform& from, std::string_view name, bool isFirst) {
    // "self" and "parent" keep this meaning at every step, so an entity with such a name cannot be
    // reached by it.
    if (name == "self") return {&from};
    if (name == "parent") return from.Parent() ? Level{from.Parent().Get()} : Level{};
    return isFirst ? Nearest(&from, name) : Shallowest(from.Children(), name, nullptr);
}

} // namespace

EntityPath EntityPath::Follow(const Entity& from, std::string_view path) {
    Transform* at = from.GetTransform().Get();
    // "Shop/Reroll" has 11 letters and gives the starts 0, 5 and 12, which ends the loop. With
    // `<=`, the empty name after the slash in "Shop/" is still looked up instead of being ignored.
    for (std::size_t start = 0; start <= path.size();) {
        const std::string_view name = path.substr(start, path.find('/', start) - start);
        const Level matches = Step(*at, name, start == 0);
        if (matches.empty())
            return {.Problem = Format("no entity called \"{0}\" is {1} {2}", name,
                                      start == 0 ? "within reach of" : "under", at->Owner().Path())};
        if (matches.size() > 1)
            return {.Problem = Format("\"{0}\" could mean {1} or {2}", name, matches[0]->Owner().Path(),
                                      matches[1]->Owner().Path()),
                    .IsAmbiguous = true};
        at = matches.front();
        start += name.size() + 1;
    }
    return {.Found = &at->Owner()};
}
