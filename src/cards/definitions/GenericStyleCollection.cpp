/*
 * Registers the parts of a slot's look, and the handle through which a list refers to them. Lists
 * that derive from `StyledList`, such as `CardDefinitionList`, take that field in through `Base`.
 */
#include "cards/definitions/GenericStyleCollection.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"

void GenericStyleCollection::Describe(Schema<GenericStyleCollection>& type) {
    type.Field("baseSlotSprite", &GenericStyleCollection::baseSlotSprite);
    type.Field("activeSprite", &GenericStyleCollection::activeSprite);
    type.Field("activeMaterial", &GenericStyleCollection::activeMaterial);
    type.Field("hoverSprite", &GenericStyleCollection::hoverSprite);
    type.Field("hoverMaterial", &GenericStyleCollection::hoverMaterial);
}

void StyledList::Describe(Schema<StyledList>& type) {
    type.Field("genericStyleCollection", &StyledList::genericStyleCollection);
}
