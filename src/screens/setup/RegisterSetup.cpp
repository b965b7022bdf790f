/*
 * Adds the setup screens' types to the type registry in two calls, first those for choosing a
 * deck, then the saved run and dungeon ones.
 */
#include "screens/setup/RegisterSetup.h"

#include "screens/setup/DeckCardParts.h"
#include "screens/setup/DeckSelectMenu.h"
#include "screens/setup/DungeonModeScreen.h"
#include "screens/setup/DungeonPerkUIEntry.h"
#include "screens/setup/SavedGameDisplay.h"

void RegisterSetup(TypeRegistry& types) {
    types.Add<DeckSelectMenu, DeckSelectEntry, DifficultySelectEntry, HPDecks, DescriptionDecks>();
    types.Add<SavedGameDisplay, DungeonModeScreen, DungeonPerkUIEntry>();
}
