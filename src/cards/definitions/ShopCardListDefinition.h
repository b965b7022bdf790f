#pragma once

#include "engine/assets/Asset.h"

class CardDefinitionList;

/// The catalogue: every pool of cards that a run draws from.
class ShopCardListDefinition final : public Asset {
public:
    Ref<CardDefinitionList> PlayingCards;
    Ref<CardDefinitionList> Jokers;
    Ref<CardDefinitionList> BoosterPacks;
    Ref<CardDefinitionList> Consumables;
    Ref<CardDefinitionList> Blessings;

    static void Describe(Schema<ShopCardListDefinition>& type);
};
