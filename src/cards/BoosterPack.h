#pragma once

#include "cards/Card.h"
#include "cards/definitions/BoosterPackDefinition.h"

/// A sealed pack of cards, as it lies in the shop.
class BoosterPack final : public Card {
public:
    Ref<BoosterPackDefinition> Definition() const { return CardDefinition().As<BoosterPackDefinition>(); }
};
