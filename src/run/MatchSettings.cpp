/*
 * Converts a match between live references and the ids that go into a save.
 */
#include "run/MatchSettings.h"

#include "cards/blinds/Ability.h"
#include "cards/blinds/Blind.h"
#include "cards/definitions/GambitDefinition.h"
#include "run/storage/SavedIds.h"

void MatchSettings::Serialized::Describe(Schema<Serialized>& type) {
    type.Field("BlindId", &Serialized::BlindId);
    type.Field("AbilityId", &Serialized::AbilityId);
    type.Field("GambitId", &Serialized::GambitId);
}

MatchSettings MatchSettings::From(const Serialized& saved) {
    // Filled by position, so the order must follow the fields: AbilityId becomes SkipTag. An id
    // that is not found leaves its reference empty, which RestoreMatches checks for the blind.
    return {FindSaved<Blind>(saved.BlindId), FindSaved<Ability>(saved.AbilityId),
            FindSaved<GambitDefinition>(saved.GambitId)};
}

MatchSettings::Serialized MatchSettings::Serialize() const {
    return {IdOrNone(blind), IdOrNone(SkipTag), IdOrNone(gambit)};
}
