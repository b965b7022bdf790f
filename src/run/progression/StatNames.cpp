/*
 * Gives the schema a name for each statistic in the four enumerations. The strings are separate
 * from the C++ identifiers, so renaming an enumerator leaves its schema name as it was. A new
 * enumerator needs its own line here, since nothing derives the list from the declaration.
 */
#include "run/progression/StatNames.h"

void Describe(Schema<RunIntStats>& type) {
    using enum RunIntStats;
    type.Enumerator("CardsPlayed", CardsPlayed);
    type.Enumerator("CardsDiscarded", CardsDiscarded);
    type.Enumerator("CardsSold", CardsSold);
    type.Enumerator("CardsPurchased", CardsPurchased);
    type.Enumerator("JokersSold", JokersSold);
    type.Enumerator("JokersPurchased", JokersPurchased);
    type.Enumerator("ConsumablesSold", ConsumablesSold);
    type.Enumerator("ConsumablesPurchased", ConsumablesPurchased);
    type.Enumerator("ShopRerolls", ShopRerolls);
    type.Enumerator("BoosterPacksPurchased", BoosterPacksPurchased);
    type.Enumerator("BlessingsPurchased", BlessingsPurchased);
    type.Enumerator("MoneyAccumulated", MoneyAccumulated);
    // This and the next entry have no lifetime statistic of the same number.
    type.Enumerator("CurrentGold", CurrentGold);
    type.Enumerator("NewDiscoveries", NewDiscoveries);
}

void Describe(Schema<RunFloatStats>& type) {
    using enum RunFloatStats;
    type.Enumerator("DamageDealt", DamageDealt);
    // The lifetime enumeration uses this same name, without the `Total` prefix, because the value
    // is a maximum and not a sum. The two stay apart because each belongs to its own enumeration.
    type.Enumerator("HighestDamageDealt", HighestDamageDealt);
}

void Describe(Schema<PlayerIntStats>& type) {
    using enum PlayerIntStats;
    type.Enumerator("TotalCardsPlayed", TotalCardsPlayed);
    type.Enumerator("TotalCardsDiscarded", TotalCardsDiscarded);
    type.Enumerator("TotalCardsSold", TotalCardsSold);
    type.Enumerator("TotalCardsPurchased", TotalCardsPurchased);
    type.Enumerator("TotalJokersSold", TotalJokersSold);
    type.Enumerator("TotalJokersPurchased", TotalJokersPurchased);
    type.Enumerator("TotalConsumablesSold", TotalConsumablesSold);
    type.Enumerator("TotalConsumablesPurchased", TotalConsumablesPurchased);
    type.Enumerator("TotalShopRerolls", TotalShopRerolls);
    type.Enumerator("TotalBoosterPacksPurchased", TotalBoosterPacksPurchased);
    type.Enumerator("TotalBlessingsPurchased", TotalBlessingsPurchased);
    type.Enumerator("TotalMoneyAccumulated", TotalMoneyAccumulated);
    // The one whole-number lifetime statistic here that no run statistic shares a number with.
    type.Enumerator("TotalWins", TotalWins);
}

void Describe(Schema<PlayerFloatStats>& type) {
    using enum PlayerFloatStats;
    type.Enumerator("TotalDamageDealt", TotalDamageDealt);
    type.Enumerator("HighestDamageDealt", HighestDamageDealt);
}
