/*
 * Registers the general card row and its consumable and shop variants.
 */
#include "cards/holders/RegisterHolders.h"

#include "cards/holders/ConsumableCardHolder.h"
#include "cards/holders/ShopCardHolder.h"

void RegisterHolders(TypeRegistry& types) { types.Add<HorizontalCardHolder, ConsumableCardHolder, ShopCardHolder>(); }
