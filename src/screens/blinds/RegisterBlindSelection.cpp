/*
 * Adds the four component kinds of the blind selection to the registry, so that content can name
 * them.
 */
#include "screens/blinds/RegisterBlindSelection.h"

#include "screens/blinds/GambitDisplay.h"
#include "screens/blinds/MatchOptionEntry.h"
#include "screens/blinds/MatchSelectMenu.h"
#include "screens/blinds/ShowBlindUIVisual.h"

void RegisterBlindSelection(TypeRegistry& types) {
    types.Add<GambitDisplay, MatchOptionEntry, MatchSelectMenu, ShowBlindUIVisual>();
}
