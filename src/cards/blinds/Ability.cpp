/*
 * Describes an ability to the schema: its ID base, its authored texts, its sprite and its ante
 * range.
 */
#include "cards/blinds/Ability.h"

#include "engine/graphics/Sprite.h"

void Ability::Describe(Schema<Ability>& type) {
    type.Base<DataAssetWithID>();
    DescribeName(type);
    DescribeDescription(type);
    type.Field("Sprite", &Ability::Sprite);
    type.Field("MinimumAnte", &Ability::MinimumAnte);
    type.Field("MaximumAnte", &Ability::MaximumAnte);
}
