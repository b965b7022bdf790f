#pragma once

#include "engine/serialization/Schema.h"

class Ability;
class Blind;
class GambitDefinition;

/// One of the three matches of an ante: whom to fight, what skipping earns, and the gambit on offer.
struct MatchSettings {
    /// The saved form: ids, with -1 for none.
    struct Serialized {
        int BlindId = -1;
        int AbilityId = -1;
        int GambitId = -1;

        static void Describe(Schema<Serialized>& type);
    };

    Ref<Blind> blind;
    Ref<Ability> SkipTag{};
    Ref<GambitDefinition> gambit{};

    static MatchSettings From(const Serialized& saved);
    Serialized Serialize() const;
};
