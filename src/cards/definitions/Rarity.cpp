/*
 * Binds a rarity's fields and picks its shown name, using the asset's name when `name` is empty.
 */
#include "cards/definitions/Rarity.h"

void Rarity::Describe(Schema<Rarity>& type) {
    type.Base<DataAssetWithID>();
    type.Field("name", &Rarity::name);
    type.Field("color", &Rarity::color);
    type.Property("Name", &Rarity::Name);
}

std::string Rarity::Name() const { return name.IsEmpty() ? ObjectName() : name.Text(); }
