/*
 * Adds the types of the card collection and of the generic collection, with their slots and lists,
 * to the given registry.
 */
#include "screens/collections/RegisterCollections.h"

#include "screens/collections/GenericCollectionDisplay.h"
#include "screens/collections/GenericCollectionEntry.h"
#include "screens/collections/GenericDisplayableList.h"
#include "screens/collections/JokerCollection.h"

void RegisterCollections(TypeRegistry& types) {
    types.Add<JokerCollection, CardStyleReceiver>();
    types.Add<GenericCollectionDisplay, GenericCollectionEntry, GenericDisplayableList>();
}
