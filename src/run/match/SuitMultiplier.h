#pragma once

#include "engine/core/Object.h"

class Suit;

/// How well a hand that scores in one suit alone does against this match's enemy.
struct SuitMultiplier {
    Ref<Suit> suit;
    float multiplier = 1;
};
