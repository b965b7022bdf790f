/*
 * Adds the card types to the type registry by calling one registration function per subfolder,
 * while Card, BoosterPack and CardManager are added directly.
 */
#include "cards/RegisterCards.h"

#include "cards/BoosterPack.h"
#include "cards/CardManager.h"
#include "cards/blinds/RegisterBlinds.h"
#include "cards/definitions/RegisterDefinitions.h"
#include "cards/effects/RegisterEffects.h"
#include "cards/hands/RegisterHands.h"
#include "cards/holders/RegisterHolders.h"
#include "cards/jokers/RegisterJokers.h"
#include "cards/modifiers/RegisterModifiers.h"
#include "cards/rules/RegisterRules.h"
#include "cards/spells/RegisterSpells.h"
#include "engine/serialization/Schema.h"

// A new type in a subfolder belongs in that folder's own function; this list changes for a new
// subfolder.
void RegisterCards(TypeRegistry& types) {
    RegisterBlinds(types);
    types.Add<Card, BoosterPack, CardManager>();
    RegisterDefinitions(types);
    RegisterHands(types);
    RegisterHolders(types);
    RegisterModifiers(types);
    RegisterEffects(types);
    RegisterJokers(types);
    RegisterSpells(types);
    RegisterRules(types);
}
