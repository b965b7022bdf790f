/*
 * Adds the two deck screens to the type registry it is given.
 */
#include "screens/decks/RegisterDeckViewers.h"

#include "screens/decks/DeckDisplayScreen.h"
#include "screens/decks/PopUpDeckScreen.h"

void RegisterDeckViewers(TypeRegistry& types) { types.Add<DeckDisplayScreen, PopUpDeckScreen>(); }
