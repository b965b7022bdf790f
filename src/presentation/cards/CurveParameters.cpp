/*
 * Pairs the asset's two curves, their influences and the card-count threshold with the names by
 * which the schema knows them.
 */
#include "presentation/cards/CurveParameters.h"

void CurveParameters::Describe(Schema<CurveParameters>& type) {
    type.Field("positioning", &CurveParameters::positioning);
    type.Field("positioningInfluence", &CurveParameters::positioningInfluence);
    type.Field("rotation", &CurveParameters::rotation);
    type.Field("rotationInfluence", &CurveParameters::rotationInfluence);
    type.Field("ignoreForCardCountBelow", &CurveParameters::ignoreForCardCountBelow);
}
