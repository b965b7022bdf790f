/*
 * Describes the saved form of a hand with its level, where only the hand is required.
 */
#include "run/HandCriteriaLevel.h"

#include "cards/hands/HandCriteria.h"

void HandCriteriaLevel::Describe(Schema<HandCriteriaLevel>& type) {
    type.Field("Criteria", &HandCriteriaLevel::Criteria).Required();
    type.Field("Level", &HandCriteriaLevel::Level);
    type.Positional();
}
