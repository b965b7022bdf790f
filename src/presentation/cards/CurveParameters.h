#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Curve.h"

/// How a row fans its cards: a lift and an angle for each place, from 0 (first) to 1 (last).
class CurveParameters final : public Asset {
public:
    Curve positioning;
    float positioningInfluence = 0.1f;
    Curve rotation;
    float rotationInfluence = 10;
    /// A card with fewer neighbours than this lies flat.
    int ignoreForCardCountBelow = 5;

    static void Describe(Schema<CurveParameters>& type);
};
