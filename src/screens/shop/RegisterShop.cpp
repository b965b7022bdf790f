/*
 * Adds the shop screen's component type to the type registry.
 */
#include "screens/shop/RegisterShop.h"

#include "screens/shop/ShopUI.h"

void RegisterShop(TypeRegistry& types) { types.Add<ShopUI>(); }
