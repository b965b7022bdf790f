/*
 * Numbers the statistics of a run and of the profile in matching pairs. Reordering the lines is
 * harmless, but changing a number alters both the meaning of saved data and the pairing.
 */
#pragma once

#include "engine/serialization/Schema.h"

// Saves hold these numbers. A run statistic feeds the lifetime statistic of the same number, where there is one.

enum class RunIntStats {
    CardsPlayed = 0,
    CardsDiscarded = 1,
    CardsSold = 2,
    CardsPurchased = 3,
    JokersSold = 4,
    JokersPurchased = 5,
    ConsumablesSold = 6,
    ConsumablesPurchased = 7,
    ShopRerolls = 8,
    BoosterPacksPurchased = 9,
    BlessingsPurchased = 10,
    MoneyAccumulated = 11,
    // From 100 on there is no lifetime partner, so these stay with the run.
    CurrentGold = 100,
    NewDiscoveries = 101,
};

enum class RunFloatStats {
    DamageDealt = 0,
    HighestDamageDealt = 1,
};

enum class PlayerIntStats {
    TotalCardsPlayed = 0,
    TotalCardsDiscarded = 1,
    TotalCardsSold = 2,
    TotalCardsPurchased = 3,
    TotalJokersSold = 4,
    TotalJokersPurchased = 5,
    TotalConsumablesSold = 6,
    TotalConsumablesPurchased = 7,
    TotalShopRerolls = 8,
    TotalBoosterPacksPurchased = 9,
    TotalBlessingsPurchased = 10,
    TotalMoneyAccumulated = 11,
    // Set far from the paired numbers, so new pairs can continue from 12 without meeting it.
    TotalWins = 1000,
};

enum class PlayerFloatStats {
    TotalDamageDealt = 0,
    HighestDamageDealt = 1,
};

void Describe(Schema<RunIntStats>& type);
void Describe(Schema<RunFloatStats>& type);
void Describe(Schema<PlayerIntStats>& type);
void Describe(Schema<PlayerFloatStats>& type);
