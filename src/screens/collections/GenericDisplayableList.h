#pragma once

#include <vector>

#include "cards/definitions/GenericStyleCollection.h"
#include "cards/definitions/ICollectionDisplayable.h"
#include "utilities/ComponentWrapper.h"

/// Items of the collection that are not cards: decks, gambits or modifiers.
class GenericDisplayableList final : public StyledList {
public:
    std::vector<ComponentWrapper<ICollectionDisplayable>> Displayables;

    static void Describe(Schema<GenericDisplayableList>& type) {
        type.Base<StyledList>();
        type.Field("Displayables", &GenericDisplayableList::Displayables);
    }
};
