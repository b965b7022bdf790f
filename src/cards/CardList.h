/*
 * Names the type of a list of cards without needing Card's full definition.
 */
#pragma once

#include <vector>

#include "engine/core/Object.h"

class Card;

using CardList = std::vector<Ref<Card>>;
