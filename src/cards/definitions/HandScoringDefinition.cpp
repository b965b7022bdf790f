/*
 * Binds the asset's one list, handCriteriaList, to its serialized name.
 */
#include "cards/definitions/HandScoringDefinition.h"

#include "cards/hands/HandCriteria.h"

void HandScoringDefinition::Describe(Schema<HandScoringDefinition>& type) {
    type.Field("handCriteriaList", &HandScoringDefinition::handCriteriaList);
}
